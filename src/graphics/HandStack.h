#pragma once

#include <vector>

#include "base/Money.h"
#include "graphics/ChipSplit.h"

namespace ovanta {

// One chip of a bet stack: the chip face (DrawChip's stack index 0..6, 7 the half-dollar piece)
// and its layer (0 the top chip).
struct StackChip {
    int Face = 0;
    int Layer = 0;
    friend bool operator==(const StackChip&, const StackChip&) = default;
};

// The chips of a bet stack, bottom first. Below 2.50 the smallest chip is the half dollar even
// where $2.50 chips exist; amounts reach here as multiples of 0.50, and any remainder no chip fits
// ends the split with one smallest chip, so it always ends.
std::vector<StackChip> HandStackChips(Money amount, const ChipValues& values, bool twoFiftyChips);

}  // namespace ovanta
