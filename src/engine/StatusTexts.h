#pragma once

namespace ovanta {

// The status box's call to bet: the betting phase, the start-up, the helper and the table's
// commands show it, and the status box itself recognises it.
inline constexpr const char* kPlaceYourBets = " Place your bets ";
// The sign of a paused table: the status box shows it for as long as the dealer waits.
inline constexpr const char* kGamePaused = " Game Paused ";

}  // namespace ovanta
