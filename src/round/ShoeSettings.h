#pragma once

#include <cstdint>
#include <span>

namespace ovanta {

// The settings the shuffle and the dealing of a card read.
struct ShoeSettings {
    int Decks = 6;
    int DealPercent = 75;
    bool RandomizePenetration = false;  // option 143
    int BurnCards = 0;                  // after each shuffle, 0..5
    int RoundsPerShoe = 0;              // 0: shuffle at the cut card
    double DealerDelay = 0;
    double PlayerDelay = 0;
    std::span<const std::int16_t> EditedOut;  // the deck editor's marks
    // The Over/Under strategy's starting count for these decks (both copies of the count).
    std::int16_t OverUnderStart = 0;
};

}  // namespace ovanta
