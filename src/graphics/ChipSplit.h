#pragma once

#include <array>
#include <vector>

#include "base/Money.h"

namespace ovanta {

// The seven chip denominations, index 0..6 = 1000, 500, 100, 25, 5, 1 and the smallest chip.
using ChipValues = std::array<Money, 7>;

// The smallest chip is 0.5, or 2.5 while "$2.50 chips exist" (option 153) is on.
ChipValues StandardChipValues(bool twoFiftyChips);

// Splits an amount into chips, largest first; returns the ChipValue index of every chip.
// A quarter remainder is dropped; any other remainder no chip fits is shown as one smallest chip,
// so the split always ends.
std::vector<int> SplitChips(Money amount, const ChipValues& values, bool twoFiftyChips);
int CountChips(Money amount, const ChipValues& values, bool twoFiftyChips);

// The bankroll stacks never show more than 18000.
Money CapBankroll(Money amount);

struct BankrollSplitInputs {
    Money Amount;
    Money TableMinimum;
    bool TwoFiftyChips = false;  // option 153
    bool TipChips = false;       // option 156
    bool SuperSevens = false;    // option 55
};

// Chip counts of the seven bankroll stacks (stack k holds ChipValue 6 - k): the capped amount
// split into chips, then larger chips changed down so that every denomination from 500 down to
// the first below the table minimum is held where the larger chips allow.
std::array<int, 7> BankrollStacks(const BankrollSplitInputs& in, const ChipValues& values);

}  // namespace ovanta
