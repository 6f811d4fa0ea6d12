#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/StartupFileState.h"

namespace ovanta {

class PlayerFile;

// Reads adjfile.bbb, ou.dat and PMask.dat (writing PMask.dat from `state` when it is empty) and
// gives an empty errs.dat a record for each of players 1 .. lastPlayerNumber. A missing or short
// file keeps the values in `state`; the messages say which files could not be used.
std::vector<std::string> LoadStartupFiles(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& programFolder, int lastPlayerNumber,
                                          StartupFileState& state);

// Shuffles kept in the older 80-step layout are rewritten in the current one, once per player file:
// the header's flag is set only after a pass in which no file failed. The messages name the files
// left as they were.
std::vector<std::string> ConvertOldShuffles(PlayerFile& players, const std::filesystem::path& dataFolder);

}  // namespace ovanta
