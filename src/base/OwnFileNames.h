#pragma once

#include <string_view>

namespace ovanta {

// True for the name (any letter case) of a record file the program writes in the data folder:
// the player files, the strategy, shuffle, script and betting files by number, the casino data
// bases. The start-up clean-up touches the leftovers of these names only, whatever else the
// folder holds.
bool IsOwnDataFileName(std::string_view name);

}  // namespace ovanta
