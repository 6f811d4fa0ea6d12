#include <gtest/gtest.h>

#include <algorithm>

#include "engine/OptionNumbers.h"
#include "support/FullRoundHarness.h"

namespace ovanta {
namespace {

Money WholeDollars(std::int64_t n) {
    return Money::FromWhole(n);
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A plan that wants two units after a loss or on the first deal, four after a win.
BetPlan TwoUnitPlan() {
    BetPlan plan;
    plan.BetPlanFirst.assign(22, {});
    plan.BetPlanSecond.assign(22, {});
    for (auto& row : plan.BetPlanFirst)
        row.fill(4);
    for (auto& row : plan.BetPlanSecond)
        row.fill(2);
    plan.LastHandCodes[6] = plan.LastHandCodes[7] = -1;  // a push reads the lost table
    return plan;
}

// The user at seat 3 with a $10 unit under the two-unit plan; the table is open.
class DealChecks : public ::testing::Test {
  protected:
    DealChecks() {
        plan = TwoUnitPlan();
        h.Round.SetBetPlan(plan);
        h.Round.BetChecks().BetUnit = 10;
        h.Host.HelperVisible = true;
        h.Options.Set(Opt::WarningOnBettingError);
        h.Engine.OpenTable();
    }
    FullRoundHarness h;
    BetPlan plan;
};

TEST_F(DealChecks, WrongBetIsAdvisedAndCorrectedBeforeTheDeal) {
    h.Options.Set(Opt::AllowBetCorrection);
    h.SeatUser(3, WholeDollars(50));
    const int shoe = h.CardsInShoe();
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::BetCorrection);
    EXPECT_EQ(h.Host.Remarks, std::vector<std::string>{"You should have bet 20"});
    EXPECT_TRUE(Has(h.View.Calls(), "SetCaption pnlerr 0 \"$20\""));
    EXPECT_TRUE(Has(h.View.Calls(), "SetDealTools on"));  // the user deals again
    EXPECT_FALSE(h.Table.HandInProgress);
    EXPECT_EQ(h.CardsInShoe(), shoe);
    EXPECT_EQ(h.Engine.BetStats().Rounds, 0);      // stopped before the bookkeeping
    EXPECT_EQ(h.Tallies.SessionTallies[8][1], 1);  // too high

    // The corrected deal passes unchecked and is counted as a camouflage bet.
    h.Host.Remarks.clear();
    h.SetUserBet(3, WholeDollars(40));
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_TRUE(h.Host.Remarks.empty());
    EXPECT_EQ(h.Tallies.SessionTallies[14][0], 2);
    EXPECT_EQ(h.Tallies.SessionTallies[14][1], 1);
    EXPECT_FALSE(h.Table.BetCheck.CamouflageBet);
}

// A unit of $1 wanting one unit at a $5 table: the advice is the table minimum, not "$1".
TEST_F(DealChecks, AdviceIsNeverBelowTheTableMinimum) {
    h.Round.BetChecks().BetUnit = 1;
    h.Table.TableMinimum = WholeDollars(5);
    h.SeatUser(3, WholeDollars(50));
    h.Engine.DealRound();
    EXPECT_EQ(h.Host.Remarks, std::vector<std::string>{"You should have bet 5"});
    EXPECT_TRUE(Has(h.View.Calls(), "SetCaption pnlerr 0 \"$5\""));
}

TEST_F(DealChecks, RightBetDealsWithoutAdvice) {
    h.SeatUser(3, WholeDollars(20));
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_TRUE(h.Host.Remarks.empty());
    EXPECT_EQ(h.Tallies.SessionTotals[2], 1);
    EXPECT_EQ(h.Tallies.SessionTotals[3], 0);
}

TEST_F(DealChecks, ChecksStayOffInATournament) {
    h.Engine.Settings().Tournament = true;
    h.SeatUser(3, WholeDollars(50));
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_EQ(h.Tallies.SessionTotals[2], 0);
    EXPECT_EQ(h.Tallies.SessionTallies[14][0], 1);  // the deal still counts
}

// A raise with "Force shuffle on big raise" deals from a fresh shoe, and the next deal reads the
// strategy's bet for the first round after a shuffle.
TEST_F(DealChecks, ForcedShuffleOnRaiseThenTheShuffleBet) {
    h.Round.BetChecks().ForceShuffleOnRaise = true;
    h.SeatUser(3, WholeDollars(30));
    h.PlayRound();
    EXPECT_TRUE(Has(h.View.Calls(), "ShowStatus \" Shuffling \" 16777215"));
    EXPECT_LT(h.Table.ShoeState.CardsDealt, 20);  // only this round's cards are gone
    EXPECT_FALSE(h.Table.ShuffleRequested);

    h.Host.Remarks.clear();
    plan.ShuffleBetCode = 1005;  // two hands of five units
    h.BetAgain(3, WholeDollars(20));
    h.Engine.DealRound();
    EXPECT_EQ(h.Host.Remarks, std::vector<std::string>{"You should have bet two hands of 50"});
}

TEST_F(DealChecks, ShuffleLetsTheBackCounterWatchAgain) {
    plan.BackcountActive = -1;
    plan.BackcountState = 1;  // out until the shuffle
    plan.StartRuleBySub[0] = 3;
    plan.StartValueBySub[0] = 50;  // a running count never reached here
    h.Table.BetCheck.AfterShuffle = true;
    h.SeatUser(3, WholeDollars(20));
    h.Engine.DealRound();
    EXPECT_EQ(plan.BackcountState, -1);
    EXPECT_EQ(h.Host.Remarks, std::vector<std::string>{"You should have bet 0"});
}

TEST_F(DealChecks, OverUnderDecisionCheckedOnceTheBetsAreAccepted) {
    h.Options.Set(Opt::WarningOnBettingError, false);
    h.Options.Set(Opt::OverUnder13);
    h.Options.Set(75);  // its warning
    h.Round.OverUnderChecks().Thresholds = {2, -2};
    h.SeatUser(3, WholeDollars(20));
    h.Count.OverUnderTrueCount = 3;
    EXPECT_EQ(h.Engine.DealRound(), DealOutcome::Dealt);
    EXPECT_TRUE(Has(h.View.Calls(), "SetCaption pnlerr 0 \"Over\""));
    EXPECT_EQ(h.Tallies.SessionTallies[10][1], 1);
    EXPECT_EQ(h.Tallies.SessionTotals[1], 1);

    // Refused bets are not judged.
    h.SweepTableToTray();
    h.SetUserBet(3, Money());
    h.Engine.DealRound();
    EXPECT_EQ(h.Tallies.SessionTotals[0], 1);
}

}  // namespace
}  // namespace ovanta
