#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/StartupFileState.h"

namespace ovanta {

// Reads adjfile.bbb, ou.dat and PMask.dat (writing PMask.dat from `state` when it is empty) and
// gives an empty errs.dat a record for each of players 1 .. lastPlayerNumber. A missing or short
// file keeps the values in `state`; the messages say which files could not be used.
std::vector<std::string> LoadStartupFiles(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& programFolder, int lastPlayerNumber,
                                          StartupFileState& state);

}  // namespace ovanta
