/*
 * Plans the Bust Out settlement first and carries it out second. SettleBustOut only reads the
 * table and returns the payments, emptied bets and log amounts. ApplyBustOut then changes the bets
 * and the bankroll, so a caller can use the plan for the log in between.
 */
#include "play/BustOut.h"

#include "engine/LogEncoding.h"
#include "play/TurnHandOver.h"
#include "round/BetAmounts.h"
#include "round/TableModel.h"

namespace ovanta {

BustOutSettlement SettleBustOut(const TableModel& table, std::optional<int> firstDrawnValue) {
    BustOutSettlement out;
    for (int hand : {static_cast<int>(table.UserSpots.First), static_cast<int>(table.UserSpots.Second)}) {
        if (hand < kFirstSeatHand || hand > kLastSeatHand) continue;
        const Money stake = table.Bets(5, hand);
        if (stake <= Money()) continue;
        BustOutSpot spot;
        spot.Hand = hand;
        spot.Stake = stake;
        if (!firstDrawnValue) {
            spot.Paid = stake;
        } else if (*firstDrawnValue == 10) {
            // A stake of 10 pays 30, the stake with its win of 20, while the log gets only the
            // win, in doubled units.
            spot.Paid = 3 * stake;
            spot.logoverunder = DoubledMoney(2 * stake);
        } else {
            spot.logoverunder = -DoubledMoney(stake);
        }
        out.BankrollChange += spot.Paid;
        out.Changes.push_back({5, hand, stake, Money()});
        out.Spots.push_back(spot);
    }
    return out;
}

void ApplyBustOut(TableModel& table, const BustOutSettlement& settlement) {
    for (const BetChange& change : settlement.Changes)
        SetBet(table.Bets, change.Kind, change.Hand, change.After);
    for (const BustOutSpot& spot : settlement.Spots)
        PayIntoBankroll(table, spot.Hand, spot.Paid);
}

}  // namespace ovanta
