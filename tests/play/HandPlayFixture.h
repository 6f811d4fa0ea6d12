#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/IndexCodes.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/StrategyTestSupport.h"
#include "layout/TableLayout.h"
#include "play/HandPlay.h"
#include "round/DealStep.h"
#include "support/RecordingTableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace ovanta::testing {

// Card codes of the first suit: 1 ace .. 13 king.
constexpr int kAce = 1;
constexpr int kTen = 10;

class NoLogStore : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

// A strategy that stands on hard 13 and up, hits 12 and below, splits eights, doubles 11 and never
// surrenders; hard 16 against a ten is the usual trap for a hit.
inline StrategyState SimpleStrategy() {
    StrategyState s;
    for (IndexTable& t : s.IndexTables)
        t.fill(kNeverAct);
    for (int row = 0; row < 10; ++row) {
        for (int total = 13; total <= 17; ++total)
            s.IndexTables[kHardStandKind][IndexCell(17 - total, row)] = kAlwaysAct;
        s.IndexTables[kSoftStandKind][IndexCell(2, row)] = kAlwaysAct;  // soft 18
        s.IndexTables[kSplitKind][IndexCell(11 - 8, row)] = kAlwaysAct;
        s.IndexTables[kSplitKind][IndexCell(0, row)] = kAlwaysAct;       // aces
        s.IndexTables[kHardDoubleKind][IndexCell(0, row)] = kAlwaysAct;  // 11
        for (int column = 6; column <= 8; ++column)
            s.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
    }
    return s;
}

// A table with the dealer's ten and seven and the user's hand at seat 3 (hand 18), a chosen shoe for
// the hits and the hand's play over it, headless.
struct HandPlayTable {
    static constexpr int kHand = 18;

    HandPlayTable() {
        layout.HandRoom.fill(8);
        host.HelperVisible = true;
        inputs.DecksInPlay = 6;
        player.Decks = 6;
        options.Set(Opt::WarningOnStrategyError);
        options.Set(Opt::DoubleOnAnyHard);
        options.Set(Opt::DoubleOnAnySoft);
        table.SeatKinds[kHand] = SeatKind::Human;
        table.Bets(2, kHand) = Money::FromWhole(10);
        table.Bankroll = Money::FromWhole(100);
    }

    // Dealer's cards at 0 and 1, the hand's at 180.., the shoe's next cards.
    void Deal(std::vector<int> hand, std::vector<int> shoe, std::vector<int> dealer = {kTen, 7}) {
        int pos = 300;
        CountContext k = Counting();
        for (std::size_t i = 0; i < dealer.size(); ++i) {
            PutCardInSlot(table, inputs, static_cast<int>(i), dealer[i], pos++);
            if (i == 0) ShowCard(table, k, 0, 1);
        }
        for (std::size_t i = 0; i < hand.size(); ++i) {
            const int slot = kHand * 10 + static_cast<int>(i);
            PutCardInSlot(table, inputs, slot, hand[i], pos++);
            ShowCard(table, k, slot, 1);
        }
        table.ShoeState.ShoeCards.assign(shoe.begin(), shoe.end());
        table.ShoeState.CardsDealt = 0;
        inputs.CardsDealt = 0;
    }

    CountContext Counting() { return {count, inputs, strategy, player}; }
    RoundContext Context() {
        return {table, Counting(), layout, view, waits, random, log, options, host, &steps};
    }

    HandPlay& Play() {
        if (!play) {
            round.emplace(Context());
            play.emplace(*round, steps, state, dealerError,
                         PlayCheckRecords{tallies, errors, checkState, 6, true});
        }
        return *play;
    }
    void Begin() { Play().BeginUserHand(kHand); }
    int Cards(int hand = kHand) const {
        int n = 0;
        while (n < 10 && table.HandCardValues[static_cast<std::size_t>(hand * 10 + n)] > 0)
            ++n;
        return n;
    }

    TableModel table;
    TableLayout layout;
    RecordingTableView view;
    ImmediateWaits waits;
    RandomEngine random{7};
    NoLogStore log;
    OptionFlags options;
    StrategyState strategy = SimpleStrategy();
    PlayerRecord player = TestPlayer();
    CountState count;
    CountInputs inputs;
    HandPlayState state;
    PendingDealerError dealerError;
    PlayCheckTallies tallies;
    ErrorTablesRecord errors;
    PlayCheckState checkState;
    // Answers the hand's questions from a queue (No when empty), writes every call as one line; the
    // hand's end hands back to nothing but its counts.
    TestRoundHost host;
    TestRoundSteps steps;
    std::optional<RoundContext> round;
    std::optional<HandPlay> play;
    int& playOuts = steps.PlayOuts;
    std::vector<std::string>& settled = steps.Settled;
};

}  // namespace ovanta::testing
