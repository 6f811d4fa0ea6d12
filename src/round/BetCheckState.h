#pragma once

#include <cstdint>

namespace ovanta {

// The betting-strategy check's own state between deals; it lives with the table so that the shoe's
// shuffle can mark it.
struct BetCheckState {
    bool AfterShuffle = false;  // set by every shuffle, taken by the next deal step
    bool CamouflageBet = false;
    bool AdvicePause = false;      // an advice is on show: the deal control and the keys wait
    std::int16_t BetAccuracy = 0;  // percent
};

}  // namespace ovanta
