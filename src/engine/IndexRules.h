#pragma once

#include <cstdint>

namespace ovanta {

// Keeps an index within the player's floor and ceiling: below the floor the play is always made,
// above the ceiling never. A reversed index (act below the threshold) is judged the other way
// round: above the ceiling always, below the floor never. Codes, the special values and "no entry"
// pass unchanged.
std::int16_t ClampIndex(std::int16_t value, std::int16_t indexFloor, std::int16_t indexCeiling);

// Resolves the deck-dependent code *QC for the given number of decks.
std::int16_t ResolveDeckIndex(std::int16_t value, int decks);

}  // namespace ovanta
