#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "stats/DiyTable.h"

namespace ovanta {

// Every row of the Log in IDNL order, the columns the Do It Yourself walk reads and no other,
// through a read-only connection of its own. False with `error` when the log cannot be read.
bool ReadDiyRows(const std::filesystem::path& logFile, std::vector<DiyLogRow>& rows, std::string& error);

}  // namespace ovanta
