#pragma once

#include "base/Money.h"
#include "round/BetsTable.h"

namespace ovanta {

// Bets and payouts stay multiples of 0.50: the smallest chip is half a dollar, and the chip split
// finds no chip for a smaller remainder.

// An amount exactly 0.25 from its nearest whole number (halves to even) loses 0.25 (3.75 becomes
// 3.50, 3.25 becomes 3.00); other amounts stay.
Money TrimToHalf(Money amount);
// The nearest multiple of 0.50; an amount exactly between two (a quarter) goes to the lower one,
// as TrimToHalf does (1.40 becomes 1.50, 0.75 becomes 0.50, 0.20 becomes 0).
Money RoundToHalfDollar(Money amount);
// Every amount put into the bets table passes here, so no cell ever holds a part of a half dollar.
// Returns the amount stored.
Money SetBet(BetsTable& bets, int kind, int hand, Money amount);

}  // namespace ovanta
