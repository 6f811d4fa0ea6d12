#pragma once

#include <string_view>

#include "base/Money.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// " 21 ", " Win " and " Bonus " are the winning result texts.
bool IsWinningText(std::string_view text);

// What the settlement of a result asks of the table besides the label, the Log row and the
// custom bonuses.
struct ResultFacts {
    int Hand = 0;
    std::string_view Text;  // after the custom bonuses
    int SeatSplitCount = 0;
    bool FinalSettlement =
        false;  // the settlement after the dealer's play, not a bust or surrender during play
    bool UnpeekedHoleCard = false;
    bool Seat1DiscardedLast = false;  // the setting "Cards in Seat 1 discarded last" is on
    Money HandMainBet;                // the main bet taken before the settlement
    // Multiple Action: settled against a dealer hand that is not the round's last.
    bool DealerHandsToCome = false;
};

struct ResultPlan {
    Money RackToHand;            // " Win ": kinds 1 + 3 of the hand
    Money HandToRack;            // a lost hand of a seat that did not split; half of a surrender
    bool MergeWinnings = false;  // a seat that split two or three times keeps winnings as stakes
    bool Remove = false;         // the hand's cards go now; else they stay until the round-end sweep
};

// Whether the hand's cards are removed at its settlement rather than kept for the sweep.
bool RemoveAtSettlement(const ResultFacts& facts, const OptionFlags& options);

// The chip moves, the merge and keep-or-remove of one result. Hand 0 (the dealer) gets none of it.
ResultPlan PlanResult(const TableModel& table, const ResultFacts& facts, const OptionFlags& options);

}  // namespace ovanta
