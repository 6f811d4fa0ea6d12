#pragma once

namespace ovanta {

// The status box's call to bet: the betting phase, the start-up, the helper and the table's
// commands show it, and the status box itself recognises it.
inline constexpr const char* kPlaceYourBets = " Place your bets ";

}  // namespace ovanta
