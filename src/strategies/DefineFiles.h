#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/CountInferenceRecord.h"
#include "engine/PlayStrategyRecord.h"

namespace ovanta {

// A user strategy number is taken when USP<n>.dat or USC<n>.dat exists, in any letter case.
bool UserStrategyNumberTaken(const std::filesystem::path& dataFolder, int number);

// Writes record 1 of USP<n>.dat in the data folder, creating the file when it is new.
bool SaveUserStrategy(const std::filesystem::path& dataFolder, int number, const PlayStrategyRecord& record,
                      std::string& error);

// Record 1 of USC<n>.dat; false with a message when missing or shorter than a record.
bool ReadInferenceFile(const std::filesystem::path& dataFolder, int number, CountInferenceRecord& out,
                       std::string& error);
bool SaveInferenceFile(const std::filesystem::path& dataFolder, int number,
                       const CountInferenceRecord& record, std::string& error);

// The older version's strategy for the import: "US" + (spin + 7) + ".bin" in the typed folder
// (outer blanks trimmed, the file found whatever its case). Nothing with "Not found" when there
// is no such file, or a clear message when it holds no whole record. The reversed split indexes
// of the older coding are converted.
std::optional<PlayStrategyRecord> ReadImportSource(std::string_view folderText, int spinValue,
                                                   std::string& error);

inline constexpr std::string_view kImportNotFound = "Not found";

}  // namespace ovanta
