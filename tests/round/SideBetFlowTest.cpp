/*
 * Checks how side bets are settled right after the deal: the money they move, the sum written to
 * the hand's log record and the order in which results are shown. A SideBetTable places the cards,
 * a test then switches on the option and puts stakes in kinds 8 and 9, and Settle runs the
 * settlement on that table. The option and the stakes have to be set before Settle, which reads
 * both.
 */
#include <gtest/gtest.h>

#include "base/ImmediateWaits.h"
#include "base/Random.h"
#include "engine/LogStore.h"
#include "engine/OptionNumbers.h"
#include "engine/StrategyTestSupport.h"
#include "layout/TableLayout.h"
#include "round/BetAmounts.h"
#include "round/DealStep.h"
#include "round/SideBetFlow.h"
#include "support/RecordingTableView.h"
#include "support/TestRoundHost.h"
#include "support/TestRoundSteps.h"

namespace ovanta {
namespace {

// Reports success for every write and stores nothing, so the settlement can't fail because of the
// log. The row id that AppendRow could hand back is left untouched.
class NoLog : public LogStore {
  public:
    bool DeleteUserRows(std::int16_t) override { return true; }
    bool AppendRow(const LogRow&, std::int64_t*) override { return true; }
    std::string LastError() const override { return {}; }
};

// Owns all the parts a RoundContext needs, so they outlive the call in Settle and a test can read
// the changed table, bets and view afterwards.
struct SideBetTable {
    TableModel table;
    StrategyState strategy;
    PlayerRecord player = testing::TestPlayer();
    CountState count;
    CountInputs inputs;
    TableLayout layout;
    RecordingTableView view;
    ImmediateWaits waits;
    RandomEngine random{3};
    NoLog log;
    OptionFlags options;
    TestRoundHost host;
    TestRoundSteps steps;

    // The user plays hand 6, whose cards start at slot 60 (ten slots to a hand), and the dealer's
    // up card goes to slot 0. The bankroll of 100 doesn't include the stakes, which tests add
    // straight to the bets.
    SideBetTable(int code1, int code2, int up) {
        table.Bankroll = Money::FromWhole(100);
        table.UserSpots.First = 6;
        PutCardInSlot(table, inputs, 60, code1, 0);
        PutCardInSlot(table, inputs, 61, code2, 0);
        PutCardInSlot(table, inputs, 0, up, 0);
    }
    bool Settle() {
        RoundContext c{
            table, {count, inputs, strategy, player}, layout, view, waits, random, log, options, host,
            &steps};
        return SettleSideBetsAtDeal(c, 0);
    }
};

TEST(SideBetFlow, RingsAreSettledIntoTheBankrollAndTheLogRecord) {
    // A win returns the stake plus the payout: 100 + 10 + 10 = 120 at even money, and 100 + 10 +
    // 100 = 210 for the royal match. A loss leaves 100, as the stake had already left the
    // bankroll. The log holds twice the net result, so winning 10 gives 20 and losing 10 gives
    // -20; with both rings staked these cancel to 0. Code 16 is the 3 of the second suit, hence
    // not suited with 2.
    const struct {
        int option;
        int code1, code2, up;
        int second, first;  // stakes in kinds 8 and 9
        int bankroll;       // after
        std::int64_t logoverunder;
    } cases[] = {
        {Opt::OverUnder13, 10, 9, 5, 10, 0, 120, 20},   // 19 over: even money
        {Opt::OverUnder13, 2, 3, 5, 10, 0, 100, -20},   // 5 is under: the Over ring loses
        {Opt::OverUnder13, 10, 9, 5, 10, 10, 120, 0},   // both rings: their results add up
        {Opt::RoyalMatch, 12, 13, 5, 0, 10, 210, 200},  // king and queen suited: 11
        {Opt::RoyalMatch, 2, 16, 5, 0, 10, 100, -20},   // not suited
    };
    for (const auto& k : cases) {
        SideBetTable t(k.code1, k.code2, k.up);
        t.options.Set(k.option);
        SetBet(t.table.Bets, 8, 6, Money::FromWhole(k.second));
        SetBet(t.table.Bets, 9, 6, Money::FromWhole(k.first));
        EXPECT_TRUE(t.Settle());
        EXPECT_EQ(t.table.Bankroll, Money::FromWhole(k.bankroll)) << k.option << " " << k.code1;
        // Both rings end up empty whether they won or lost, so no stake can be settled a second
        // time.
        EXPECT_EQ(t.table.Bets(8, 6), Money());
        EXPECT_EQ(t.table.Bets(9, 6), Money());
        EXPECT_EQ(t.table.HandLogRecords[6].logoverunder, k.logoverunder) << k.option << " " << k.code1;
    }
}

// Each result is written beside its ring before its money moves; a won ring shows its payout and
// its word again before the payout is taken in.
TEST(SideBetFlow, EachRingShowsItsResultBesideIt) {
    SideBetTable t(10, 9, 5);
    t.options.Set(Opt::OverUnder13);
    SetBet(t.table.Bets, 8, 6, Money::FromWhole(10));
    SetBet(t.table.Bets, 9, 6, Money::FromWhole(10));
    EXPECT_TRUE(t.Settle());
    // The won ring goes through result and money twice, and the bankroll is drawn only once the
    // payout is taken in. The lost ring has no bankroll step, because its stake was never part of
    // the bankroll.
    const std::vector<std::string> expected = {"ShowSideBetResult 6 8 Win",
                                               "DrawHandMoney",
                                               "ShowSideBetResult 6 8 Win",
                                               "DrawHandMoney",
                                               "DrawBankroll",
                                               "ShowSideBetResult 6 9 Lose",
                                               "DrawHandMoney"};
    // Keeps just the three kinds of call under test, so other drawing can change freely. Arguments
    // are kept only for the results, where the ring and the outcome matter.
    std::vector<std::string> seen;
    for (const std::string& call : t.view.Calls())
        for (const char* kind : {"ShowSideBetResult", "DrawHandMoney", "DrawBankroll"})
            if (call.rfind(kind, 0) == 0) seen.push_back(call.rfind("ShowSide", 0) == 0 ? call : kind);
    EXPECT_EQ(seen, expected);
}

TEST(SideBetFlow, ComputerSeatsAreNotSettled) {
    SideBetTable t(10, 9, 5);
    t.options.Set(Opt::OverUnder13);
    // With the user moved to hand 12, the cards and the stake on hand 6 belong to someone else.
    // The settlement still reports success but leaves the stake where it is.
    t.table.UserSpots.First = 12;
    SetBet(t.table.Bets, 8, 6, Money::FromWhole(10));
    EXPECT_TRUE(t.Settle());
    EXPECT_EQ(t.table.Bets(8, 6), Money::FromWhole(10));
}

}  // namespace
}  // namespace ovanta
