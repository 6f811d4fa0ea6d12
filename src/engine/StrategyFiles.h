#pragma once

#include <filesystem>
#include <string>

#include "engine/PlayStrategyRecord.h"

namespace ovanta {

// Where strategy files are read. SiblingFolder holds the strategies of the sibling strategy
// generator (negative strategy numbers); empty = none. Files there are only read.
struct StrategyFolders {
    std::filesystem::path DataFolder;
    std::filesystem::path SiblingFolder;
};

// "USP" + n + ".dat" in folder, found in any case; the number is the only variable part of the name.
std::filesystem::path PlayStrategyPath(const std::filesystem::path& folder, int number);

// Reads record 1 of a strategy file without changing it. False with a message when the file is
// missing, unreadable or shorter than one record.
bool ReadPlayStrategyFile(const std::filesystem::path& path, PlayStrategyRecord& out, std::string& error);

// Reads "USP" + n + ".dat" of the data folder as it stands (no upgrade), for the strategy lists.
bool ReadPlayStrategy(const std::filesystem::path& dataFolder, int number, PlayStrategyRecord& out,
                      std::string& error);

// Brings an older record to version 3 (tags in tenths, insurance by decks) and marks the colour
// rule. True when anything changed.
bool UpgradePlayStrategy(PlayStrategyRecord& record);

// Rewrites record 1 of an existing strategy file.
bool WritePlayStrategyFile(const std::filesystem::path& path, const PlayStrategyRecord& record,
                           std::string& error);

}  // namespace ovanta
