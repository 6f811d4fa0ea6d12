#pragma once

#include <cstdint>

namespace ovanta {

// The table's pacing and shoe size for the run, derived from the PlayerRecord by
// ApplyTableSettings. Delays are seconds.
struct TableRunState {
    std::int16_t DecksInPlay = 0;
    float DealerDelay = 0;    // between dealer actions
    float PlayerDelay = 0;    // between the computer players' actions
    float BetInsureTime = 0;  // the betting and insurance windows and the round's step timer
    float PayoffDelay = 0;    // between payoff steps
};

}  // namespace ovanta
