#pragma once

#include <string>
#include <vector>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/StrategyTestSupport.h"
#include "layout/TableLayout.h"
#include "play/PlayOut.h"
#include "round/BetAmounts.h"
#include "round/DealStep.h"
#include "round/HandLog.h"
#include "support/RecordingTableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace ovanta {

// The Log in memory; a write can be made to fail.
class MemoryLog : public LogStore {
  public:
    std::vector<LogRow> Rows;
    bool Fail = false;
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow& row, std::int64_t* idnl) override {
        if (Fail) return false;
        Rows.push_back(row);
        if (idnl) *idnl = static_cast<std::int64_t>(Rows.size()) + 40000;  // past 16 bits
        return true;
    }
    std::string LastError() const override { return Fail ? "disk full" : ""; }
};

// A table set up by hand: cards placed where a test wants them, the dealer's draws from a
// chosen shoe, a recording view, instant waits and an in-memory Log.
struct RoundFixture {
    TableModel table;
    StrategyState strategy;
    PlayerRecord player = testing::TestPlayer();
    CountState count;
    CountInputs inputs;
    TableLayout layout;
    RecordingTableView view;
    ImmediateWaits waits;
    RandomEngine random{11};
    MemoryLog log;
    OptionFlags options;
    RoundFlow flow;
    // A stand the play-out makes by itself re-enters it, as the hand's stand does; the round's end
    // is what the innermost play-out saw.
    TestRoundHost host;
    TestRoundSteps steps;
    PlayOutStop nested = PlayOutStop::Nested;

    RoundFixture() {
        options.Set(Opt::LogAllHands);
        table.Bankroll = Money::FromWhole(1000);
        table.HandInProgress = true;
        table.SetCurrentHand(5);
        table.UserSpots.First = 0;
        flow.Settle.PayoffDelay = 0;
        flow.Delays = {0, 0, 0};
        steps.OnFinishHand = [this] {
            const PlayOutStop stop = Play();
            if (stop != PlayOutStop::Nested) nested = stop;
        };
    }
    RoundFixture(const RoundFixture&) = delete;
    RoundFixture& operator=(const RoundFixture&) = delete;
    RoundContext Context() {
        return {table, {count, inputs, strategy, player}, layout, view, waits, random, log, options, host,
                &steps};
    }

    // Puts card code (1..52) face up (or down) into slot.
    void Place(int slot, int code, bool faceUp = true) {
        PutCardInSlot(table, inputs, slot, code, 0);
        CountContext counting{count, inputs, strategy, player};
        ShowCard(table, counting, slot, faceUp ? 1 : 0);
    }
    // A seated hand with its first two cards and a main bet.
    void Seat(int hand, std::int16_t kind, int bet, int code1, int code2) {
        table.SeatKinds[static_cast<std::size_t>(hand)] = kind;
        SetBet(table.Bets, 2, hand, Money::FromWhole(bet));
        Place(hand * 10, code1);
        Place(hand * 10 + 1, code2);
        if (kind == SeatKind::Human && table.UserSpots.First == 0)
            table.UserSpots.First = static_cast<std::int16_t>(hand);
    }
    void Dealer(int up, int hole) {
        Place(0, up);
        Place(1, hole, false);
    }
    // The shoe the dealer and the players draw from next.
    void Shoe(std::vector<std::int16_t> cards) {
        table.ShoeState.ShoeCards = std::move(cards);
        table.ShoeState.CardsDealt = 0;
    }
    PlayOutStop Play() {
        RoundContext c = Context();
        const PlayOutStop stop = PlayOutRound(c, flow);
        return stop == PlayOutStop::Nested ? nested : stop;
    }
    // The user stands: the hand action re-enters the play-out after the hand.
    PlayOutStop Stand() { return Play(); }
    int DealerCards() const {
        int n = 0;
        for (int s = 0; s < 10; ++s)
            n += table.HandCardCopy[static_cast<std::size_t>(s)] > 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> Results() const { return view.CallsOf("ShowResult"); }
    Money Bet(int kind, int hand) const { return table.Bets(kind, hand); }
};

}  // namespace ovanta
