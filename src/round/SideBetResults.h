#pragma once

#include <cstdint>

#include "base/Money.h"
#include "round/HandRules.h"
#include "round/OptionFlags.h"

namespace ovanta {

// The result of one side-bet ring at the deal.
struct RingResult {
    bool Settled = false;  // false: no stake, or no game for this ring (the stake stays)
    bool Won = false;
    Money Payout;               // what goes to Bankroll: the ring's amount after the win (stake x F)
    std::int64_t LogMoney = 0;  // signed result in doubled units
    char Code = 'N';            // logsidebet code of this ring
    int FactorHalves = 0;       // 2 x F of a win (Royal Match may pay 3.5)
};

// Both rings of one user seat hand. Every settled ring ends empty (kind 8 and 9 become 0);
// the caller adds Payout to Bankroll for each won ring.
struct SideBetResults {
    RingResult Second;  // kind 8: Over, Black
    RingResult First;   // kind 9: Under, Red, Royal Match, 21 Madness
    // Both rings' results add up, so the Log's readers see the hand's whole side-bet result.
    std::int64_t logoverunder = 0;
    char logsidebet = 'N';          // the first ring's code when it settled, else the second's
    bool ShowMadnessBonus = false;  // show First.FactorHalves / 2 followed by ":1 Bonus"
};

// The 21 Madness factor for a draw n of 0..295 (the whole part of 296 x Rnd).
int MadnessFactor(int n);

// Settles the side bets of a user seat hand from its first two cards and the dealer's up card.
// Super 7's (option 55) is not settled here.
SideBetResults SettleSideBets(Money secondStake, Money firstStake, std::int16_t code1, std::int16_t code2,
                              std::int16_t upCode, const OptionFlags& options, int madnessDraw);

}  // namespace ovanta
