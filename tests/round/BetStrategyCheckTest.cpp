#include <gtest/gtest.h>

#include <algorithm>

#include "round/BetStrategyCheck.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

Money Whole(std::int64_t n) {
    return Money::FromWhole(n);
}

// A single strategy whose won table wants 4 units and lost table 2 units everywhere, row 5 of the
// won table 1003 (two hands of 3).
BetPlan SimplePlan() {
    BetPlan plan;
    plan.BetPlanFirst.assign(22, {});
    plan.BetPlanSecond.assign(22, {});
    for (auto& row : plan.BetPlanFirst)
        row.fill(4);
    for (auto& row : plan.BetPlanSecond)
        row.fill(2);
    plan.BetPlanFirst[5].fill(1003);
    plan.BetCountRangeStart = 0;
    plan.LastHandCodes[6] = -1;  // tie below the pivot: Lost
    plan.LastHandCodes[7] = 0;   // tie at or above: Won
    return plan;
}

TEST(BetSituation, PreviousBetAndNetRoundHalfToEven) {
    struct Case {
        Money previous, after;
        std::int64_t unit;
        std::int64_t prevUnits, net;
        int column;
    };
    const Case cases[] = {
        {Whole(120), Whole(182), 25, 5, 2, 5},            // 4.8 -> 5; +62 / 25 = 2.48 -> 2
        {Money(), Money(), 25, 1, 0, 1},                  // first deal: one unit
        {Whole(125), Whole(125), 50, 2, 0, 2},            // 2.5 -> 2
        {Whole(175), Whole(175), 50, 4, 0, 4},            // 3.5 -> 4
        {Whole(100), Whole(50), 20, 5, -2, 5},            // -50 / 20 = -2.5 -> -2
        {Whole(3000), Whole(6000), 10, 300, 300, 50},     // column held at 50
        {Money::FromCents(1050), Whole(10), 5, 2, 0, 2},  // 10.50 -> 10
        {Whole(40), Whole(80), 0, 40, 40, 40},            // no unit size: one money unit
    };
    for (const Case& c : cases) {
        BetSituation s;
        s.PreviousBets = c.previous;
        s.MoneyAfterHands = c.after;
        s.BetUnit = c.unit;
        const BetSituationValues v = ComputeSituation(BetPlan{}, s);
        EXPECT_EQ(v.PreviousUnits, c.prevUnits) << c.previous.ToDouble();
        EXPECT_EQ(v.Net, c.net) << c.previous.ToDouble();
        EXPECT_EQ(v.Column, c.column) << c.previous.ToDouble();
    }
}

TEST(BetSituation, PendingShuffleReadsCardPositionOne) {
    BetPlan plan;
    plan.BetMultiActive = -1;
    plan.BetSubByCard[1] = 2;
    plan.BetSubByCard[500] = 5;
    BetSituation s;
    s.CardsDealt = kShufflePendingCards;
    EXPECT_EQ(ComputeSituation(plan, s).Position, 1);
    EXPECT_EQ(ComputeSituation(plan, s).Sub, 2);
    s.CardsDealt = 9999;  // never past the position tables
    EXPECT_EQ(ComputeSituation(plan, s).Position, 500);
}

TEST(BetTableRow, RowsAtTheBounds) {
    const std::pair<std::int64_t, int> cases[] = {{-4, 0}, {-3, 1}, {0, 4}, {17, 21}, {18, 21}, {-100, 0}};
    for (const auto& [count, row] : cases)
        EXPECT_EQ(BetTableRow(count, -3), row) << count;
}

TEST(BetCell, DecodesHandsAndUnits) {
    struct Case {
        std::int64_t cell, units;
        int hands;
    };
    const Case cases[] = {{5, 5, 1},       {1000, 1000, 1}, {1001, 1, 2},
                          {2000, 1000, 2}, {2001, 1, 3},    {5003, 3, 3}};
    for (const Case& c : cases) {
        const CorrectBet bet = DecodeBetCell(c.cell);
        EXPECT_EQ(bet.Units, c.units) << c.cell;
        EXPECT_EQ(bet.Hands, c.hands) << c.cell;
    }
}

TEST(CorrectBet, WinLossTieAndShuffleBet) {
    BetPlan plan = SimplePlan();
    plan.LastHandCodes[7] = 2;  // tie at or above the pivot: last bet
    BetSituationValues v;
    v.Count = 2;
    v.Column = 50;
    v.PreviousUnits = 60;

    v.Net = 1;
    EXPECT_EQ(CorrectBetFor(plan, v, false, 0, 1).Units, 4);
    v.Net = -3;
    EXPECT_EQ(CorrectBetFor(plan, v, false, 0, 1).Units, 2);
    v.Net = 0;  // push at or above the pivot: the previous bet again, even above 50 units
    EXPECT_EQ(CorrectBetFor(plan, v, false, 0, 1).Units, 60);
    v.Count = 0;  // below the pivot: "Lost"
    EXPECT_EQ(CorrectBetFor(plan, v, false, 0, 1).Units, 2);

    plan.ShuffleBetCode = 1005;
    const CorrectBet shuffle = CorrectBetFor(plan, v, true, 0, 1);
    EXPECT_EQ(shuffle.Hands, 2);
    EXPECT_EQ(shuffle.Units, 5);
    EXPECT_EQ(CorrectBetFor(plan, v, true, -1, 1).Hands, 0);  // sitting out wants no bet
}

// A push takes its status from the tie rule of the count's side of the pivot: a status of 1 or
// more (3, "Last Hand Status", from a file) reads the won table like a win.
TEST(CorrectBet, TieRuleCodesPickTheTable) {
    const struct {
        std::int16_t tie;
        std::int64_t units;
    } cases[] = {{-1, 2}, {0, 4}, {2, 60}, {3, 4}};
    for (const auto& c : cases) {
        BetPlan plan = SimplePlan();
        plan.LastHandCodes[7] = c.tie;
        BetSituationValues v;
        v.Net = 0;
        v.Count = 2;
        v.Column = 50;
        v.PreviousUnits = 60;
        EXPECT_EQ(CorrectBetFor(plan, v, false, 0, 1).Units, c.units) << "tie code " << c.tie;
    }
}

TEST(CorrectBet, TieRuleWonReadsTheWonTable) {
    BetPlan plan = SimplePlan();
    BetSituationValues v;
    v.Net = 0;
    v.Count = 3;  // at or above the pivot: "Won"
    EXPECT_EQ(CorrectBetFor(plan, v, false, 0, 1).Units, 4);
    v.Count = 4;  // row 5 of the won table
    const CorrectBet two = CorrectBetFor(plan, v, false, 0, 1);
    EXPECT_EQ(two.Hands, 2);
    EXPECT_EQ(two.Units, 3);
}

TEST(CompareBets, CountsSeatsAndDirection) {
    struct Case {
        CorrectBet correct;
        std::array<Money, 3> seats;
        bool wrong;
        BetDirection direction;
        bool forceShuffle;
    };
    const Case cases[] = {
        {{2, 1}, {Whole(20)}, false, BetDirection::Right, false},
        {{2, 1}, {Whole(10), Whole(10)}, true, BetDirection::TooLow, false},  // 20 / 1 hand is not too high
        {{2, 1}, {Whole(30)}, true, BetDirection::TooHigh, true},
        {{2, 1}, {Whole(10)}, true, BetDirection::TooLow, false},
        {{3, 2}, {Whole(30), Whole(30)}, false, BetDirection::Right, false},
        {{0, 0}, {Whole(10)}, true, BetDirection::Right, false},  // sitting out: any bet is wrong
        {{0, 0}, {}, false, BetDirection::Right, false},
    };
    for (const Case& c : cases) {
        const BetVerdict v = CompareBets(c.correct, 10, c.seats, true);
        EXPECT_EQ(v.Wrong, c.wrong);
        EXPECT_EQ(v.Direction, c.direction);
        EXPECT_EQ(v.ForceShuffle, c.forceShuffle);
    }
    // Three seats at a high limit stay exact.
    EXPECT_FALSE(
        CompareBets({40000, 3}, 1000, {Whole(40000000), Whole(40000000), Whole(40000000)}, false).Wrong);
}

TEST(SitOut, Transitions) {
    BetPlan plan;
    plan.RestartMode = -1;
    struct Case {
        std::int16_t state, startRule, startValue, stopRule, stopValue;
        std::int64_t rc, bc;
        int hands;
        std::int16_t next;
    };
    const Case cases[] = {
        {-1, 2, 3, 0, 0, 0, 0, 1, -1},                                  // "Hand #": 1 + 1 < 3
        {-1, 2, 3, 0, 0, 0, 0, 2, 0},   {-1, 3, 4, 0, 0, 4, 0, 0, 0},   // "RC>="
        {-1, 3, 4, 0, 0, 3, 9, 0, -1},  {-1, 4, 2, 0, 0, 9, 1, 0, -1},  // "TC>=" reads the bet count
        {-1, 1, 0, 0, 0, 0, 0, 0, 0},                                   // "Shuffle" lets the user in
        {0, 0, 0, 2, 5, 0, 0, 4, 1},                                    // stop "Hand #"
        {0, 0, 0, 3, -2, -2, 0, 0, -1},                                 // "RC<=": the leave state
        {0, 0, 0, 4, -1, 0, 0, 0, 0},   {0, 0, 0, 1, 0, -9, -9, 0, 0},  // stop "Shuffle" does nothing here
        {1, 1, 0, 3, 5, -9, -9, 0, 1},                                  // out until the shuffle
    };
    for (const Case& c : cases) {
        plan.StartRuleBySub[0] = c.startRule;
        plan.StartValueBySub[0] = c.startValue;
        plan.StopRuleBySub[0] = c.stopRule;
        plan.StopValueBySub[0] = c.stopValue;
        BetSituationValues v;
        v.RunningCount = c.rc;
        v.BetCount = c.bc;
        EXPECT_EQ(NextSitOutState(plan, v, c.state, c.hands), c.next)
            << c.state << " " << c.startRule << " " << c.stopRule;
    }
}

class BetCheckFlow : public ::testing::Test {
  protected:
    BetCheckFlow() {
        plan = SimplePlan();
        settings.BetUnit = 10;
        h.Host.HelperVisible = true;
        h.Table.ShoeState.CardsDealt = 40;
        h.Count.TrueCount = 0;  // below the pivot: a push reads the lost table
    }
    BetCheckEnd Run() { return RunBetStrategyCheck(h.Context, plan, tallies, state, settings); }

    RoundHarness h;
    BetPlan plan;
    PlayCheckTallies tallies;
    BetCheckState state;
    BetCheckSettings settings;
};

TEST_F(BetCheckFlow, RightBetCountsOnly) {
    h.SeatUser(1, Whole(20));  // first deal: lost table, 2 units of 10
    EXPECT_EQ(Run(), BetCheckEnd::Continue);
    EXPECT_EQ(tallies.SessionTotals[2], 1);
    EXPECT_EQ(tallies.SessionTotals[3], 0);
    EXPECT_EQ(tallies.SessionTallies[8][0], 1);
    EXPECT_TRUE(h.Host.Remarks.empty());
    EXPECT_FALSE(state.CamouflageBet);
}

TEST_F(BetCheckFlow, WrongBetAdvisesAndStopsForCorrection) {
    h.Options.Set(140);
    h.SeatUser(1, Whole(50));
    h.Table.LastBets[0] = Whole(20);
    h.Table.SeatMoneyAfterHand[0] = Whole(40);  // won: 4 units
    EXPECT_EQ(Run(), BetCheckEnd::EndDealStep);
    EXPECT_EQ(h.Host.Remarks, std::vector<std::string>{"You should have bet 40"});
    EXPECT_EQ(tallies.SessionTallies[8][1], 1);  // too high
    EXPECT_EQ(tallies.SessionTotals[3], 1);
    EXPECT_TRUE(state.CamouflageBet);
    EXPECT_EQ(state.BetAccuracy, 0);
    const auto captions = h.View.CallsOf("SetCaption");
    EXPECT_NE(std::find(captions.begin(), captions.end(), "SetCaption pnlerr 0 \"$40\""), captions.end());
    EXPECT_FALSE(h.View.CallsOf("DrawHandMoney").empty());
}

TEST_F(BetCheckFlow, RaiseWithForcedShuffleShufflesFirst) {
    settings.ForceShuffleOnRaise = true;
    h.SeatUser(1, Whole(30));
    EXPECT_EQ(Run(), BetCheckEnd::Continue);
    EXPECT_TRUE(h.Table.ShuffleRequested);
    EXPECT_EQ(h.Table.ShoeState.CardsDealt, Shoe::kForceShuffle);
}

TEST_F(BetCheckFlow, SittingOutWantsNoBetAndShowsZero) {
    plan.BackcountActive = -1;
    plan.BackcountState = -1;
    plan.StartRuleBySub[0] = 3;
    plan.StartValueBySub[0] = 5;  // running count 0 stays out
    h.SeatUser(1, Whole(20));
    Run();
    EXPECT_EQ(h.Host.Remarks, std::vector<std::string>{"You should have bet 0"});
    EXPECT_EQ(plan.BackcountState, -1);
}

TEST(BetCheckGate, RunsOnlyWithWarningAndNoMultipleAction) {
    OptionFlags options;
    EXPECT_FALSE(BetStrategyCheckRuns(options, false, false));
    options.Set(125);
    EXPECT_TRUE(BetStrategyCheckRuns(options, false, false));
    EXPECT_FALSE(BetStrategyCheckRuns(options, true, false));
    EXPECT_FALSE(BetStrategyCheckRuns(options, false, true));
    options.Set(38);
    EXPECT_FALSE(BetStrategyCheckRuns(options, false, false));
}

}  // namespace
}  // namespace ovanta
