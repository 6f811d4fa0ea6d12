#pragma once

#include <string_view>

namespace ovanta {

// The status box's rule for the betting call: " Place your bets " is not shown in a tournament
// that has not started yet (its Go button still reads "Start") nor on the Ultra-Real table.
bool StatusSuppressed(std::string_view text, bool tournament, bool tournamentNotStarted, bool ultraReal);

}  // namespace ovanta
