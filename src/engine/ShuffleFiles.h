#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ShuffleRecord.h"

namespace ovanta {

// "USH" + n + ".dat" in the data folder, found without regard to case.
std::filesystem::path ShuffleFilePath(const std::filesystem::path& folder, int number);

// Record 1 of a shuffle file: 6080 bytes as they are, an older 4696-byte file converted; nothing
// for a missing, short or odd-sized file.
// A file of another length is kept as "<name>.damaged-<stamp>" first; `damage` then gets the
// message that names the copy.
std::optional<ShuffleRecord> LoadShuffleFile(const std::filesystem::path& file,
                                             std::string* damage = nullptr);
// Writes through a temporary file and a rename, so a failed write leaves the old file whole.
bool SaveShuffleFile(const std::filesystem::path& file, const ShuffleRecord& shuffle);

struct ShuffleConversion {
    int Converted = 0;
    std::vector<std::string> Failed;   // file names left as they were
    std::vector<std::string> Damaged;  // messages naming the copy kept of each damaged file
};
// Rewrites every 4696-byte "USH*.dat" of the folder in the 6080-byte layout. A damaged file is kept
// aside and left out. The caller marks the conversion done only when nothing failed.
ShuffleConversion ConvertOldShuffleFiles(const std::filesystem::path& folder);

}  // namespace ovanta
