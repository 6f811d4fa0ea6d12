#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Money.h"
#include "base/Random.h"
#include "play/DealerErrors.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;
class TableView;

// One cell of the bets table that a settlement changes.
struct BetChange {
    int Kind = 0;
    int Hand = 0;
    Money Before;
    Money After;
    friend bool operator==(const BetChange&, const BetChange&) = default;
};

// What the settlement of one dealer hand knows about the round.
struct DealerHandFacts {
    int DealerHandNumber = 1;  // 1..3
    int DealerTotal = 0;
    std::int16_t UpCardValue = 0;  // 1 = ace
    bool DealerHasBlackjack = false;
    bool DealerBlackjackCopy = false;  // the round had a dealer blackjack
    bool DealerMayHaveBlackjack = false;
    std::array<Money, 3> ActionBetAmounts{};  // the user's bet against each Multiple Action dealer hand
    std::array<bool, 7> SeatSurrendered{};    // seat - 1
    std::array<int, 8> SeatSplitCount{};      // by seat
    double DealerErrorRate = 0;
    bool ErrorPending = false;  // at most one simulated error at a time
};

// The outcome of settling one hand against a dealer hand. The caller applies it
// (ApplyHandSettlement), moves the chips, then calls the result settlement with ResultText.
struct HandSettlement {
    int Hand = 0;
    bool Settled = false;         // false: passed over, no result
    std::string_view ResultText;  // " Win ", " Bonus ", " Push ", " Lose ", " Bust ", " 21 "; empty: none
    bool RunSurrender = false;    // the caller settles the deferred surrender (after the money here)
    std::vector<BetChange> Changes;
    Money BankrollChange;  // a split hand's tip returned on a dealer blackjack
    Money PayoutChips;     // chips from the rack to the hand for " 21 " and " Bonus "
    Money InsuranceChips;  // insurance payout chips to the hand on a push
    std::optional<char> logbj;
    std::optional<char> logins;
    std::optional<PendingDealerError> NewError;
    int PlayerTotal = 0;       // lowered by one when a win is held back as a dealer error
    bool RedrawMoney = false;  // Multiple Action: the seat's first hand's money is redrawn
};

// Hand slots in settlement order: 47 down to 6.
std::vector<int> SettlementOrder();

// Settles hand slot `hand` against the dealer hand described by `facts`. Random numbers are drawn
// only where a simulated dealer error may happen.
HandSettlement SettleHand(const TableModel& table, int hand, const DealerHandFacts& facts,
                          const OptionFlags& options, RandomEngine& random);

// Writes the changes (through SetBet) and the bankroll change into the table.
void ApplyHandSettlement(TableModel& table, const HandSettlement& settlement);

// Flies the settlement's chips to the hand: the won insurance from its place, then the payout from
// the dealer's rack. Before the hand's money is redrawn.
void FlySettlementChips(TableView& view, const HandSettlement& settlement);

}  // namespace ovanta
