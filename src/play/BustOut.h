#pragma once

#include <optional>
#include <vector>

#include "base/Money.h"
#include "play/HandSettlement.h"

namespace ovanta {

struct TableModel;

struct BustOutSpot {
    int Hand = 0;
    Money Stake;
    Money Paid;  // to Bankroll: 3 x stake on a dealer bust, the stake back when no card came
    std::int64_t logoverunder = 0;  // added to the hand's record; logsidebet becomes "B"
};

struct BustOutSettlement {
    std::vector<BustOutSpot> Spots;  // the user's first and second spot with a stake
    std::vector<BetChange> Changes;  // every settled stake leaves kind 5 empty
    Money BankrollChange;
};

// Settles the Bust Out stakes (kind 5 of the user's first and second spot) on the value of the
// dealer's first drawn card: a ten-value card busts the dealer and pays 2:1, any other loses. With
// no card drawn (nullopt) the stakes go back to the bankroll, so no stake is left for the insurance
// settlement to take. The caller clears the offer either way.
BustOutSettlement SettleBustOut(const TableModel& table, std::optional<int> firstDrawnValue);

void ApplyBustOut(TableModel& table, const BustOutSettlement& settlement);

}  // namespace ovanta
