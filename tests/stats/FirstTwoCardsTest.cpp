/*
 * Builds a small log in memory, runs it through the statistics query and checks the First Two
 * Cards grid cell by cell. Hands and Empty supply the accumulators, and Measure turns them into
 * tables for one named tool, so the same accumulators can be shown under many measures. Cells are
 * addressed as column, then row: column 0 holds the labels, columns 1 to 10 the dealer's card from
 * ace to ten, and column 11 the totals. A pair of n stands in row 30 + n and an ace with n in row
 * 20 + n.
 */
#include <gtest/gtest.h>

#include "StatsFixtures.h"
#include "stats/StatsTables.h"

namespace ovanta {
namespace {

using testing::Checkpoint;
using testing::Hand;
using testing::Opening;

// The result of ViewAfterTool is dereferenced without a check, so the tool must be a name that
// yields a view.
StatsTables Measure(const StatsAccumulators& a, std::string_view tool) {
    return BuildStatsTables(a, *ViewAfterTool(tool), {});
}

// A checkpoint and an opening row hold no played hand, so what the grids show for these
// accumulators is the form of an empty cell.
StatsAccumulators Empty() {
    return RunStatsQuery({{Checkpoint(0), Opening(500)}}, {}, 3);
}

// X,X against a 9 won $10, A,9 against a 2 won $15, 9,6 against a 9 lost $10, A,A against an ace
// pushed.
StatsAccumulators Hands() {
    // The results come from the steps between bankrolls: 1010 - 1000 = +10, 1025 - 1010 = +15,
    // 1015 - 1025 = -10, then 0. Moving or dropping a row changes the result of the hand after it.
    return RunStatsQuery(
        {{Opening(1000), Hand({.Bankroll = 1010, .Hands = "TTv9"}), Hand({.Bankroll = 1025, .Hands = "A9v2"}),
          Hand({.Bankroll = 1015, .Hands = "96v9"}), Hand({.Bankroll = 1015, .Hands = "AAvA"})}},
        {}, 3);
}

// Pins the layout that the other tests here rely on when they address a cell by number.
TEST(FirstTwoCards, TheFrame) {
    const StatsTables t = Measure(Empty(), "Number Dealt");
    const StatsGrid& g = t.G1;
    ASSERT_EQ(g.Rows, 42);
    ASSERT_EQ(g.Cols, 12);
    EXPECT_EQ(g.FixedRows, 2);
    EXPECT_EQ(t.pnlTable, "First Two Cards: Number Dealt");
    EXPECT_EQ(g.At(5, 0).Text, "Dealer Up Card");
    EXPECT_EQ(g.At(1, 1).Text, "Ace");
    EXPECT_EQ(g.At(10, 1).Text, "10");
    EXPECT_EQ(g.At(11, 1).Text, "Totals");
    EXPECT_EQ(g.At(0, 22).Text, "A,2");
    EXPECT_EQ(g.At(0, 30).Text, "A,X");
    EXPECT_EQ(g.At(0, 32).Text, "2,2");
    EXPECT_EQ(g.At(0, 40).Text, "X,X");
    EXPECT_EQ(g.At(0, 41).Text, "Tot");
    EXPECT_EQ(g.MergedRows, (std::vector<int>{0, 2, 3, 4, 20, 21}));
}

// Cell, total and grand total are listed apart because a measure may leave them empty in different
// ways: Advantage shows "-" in the cell and the totals but 0.00 in the corner.
TEST(FirstTwoCards, EmptyFormsOfEachMeasure) {
    struct Case {
        const char* tool;
        const char* cell;
        const char* total;
        const char* grand;
    };
    const StatsAccumulators a = Empty();
    for (const Case& c :
         {Case{"Number Dealt", "", "", ""}, Case{"Dollars Won/Lost", "", "", ""},
          Case{"Total Bet", "$0.00", "$0.00", "$0.00"}, Case{"Win Rate", "$0.00", "$0.00", "$0.00"},
          Case{"Won/Lost per Hand", "0.00", "", ""}, Case{"Advantage", "-", "-", "0.00"},
          Case{"Average Bet", "-", "-", "0.00"}, Case{"Percentage of Dealt Hands", ".000%", ".000%", ".0%"},
          Case{"Hands Won", "", "", ""}, Case{"Lost (excluding pushes)", "", "", ""}}) {
        const StatsGrid g = Measure(a, c.tool).G1;
        EXPECT_EQ(g.At(3, 10).Text, c.cell) << c.tool;
        EXPECT_EQ(g.At(3, 10).Back, kGreen) << c.tool;
        EXPECT_EQ(g.At(3, 41).Text, c.total) << c.tool;   // Tot row
        EXPECT_EQ(g.At(11, 10).Text, c.total) << c.tool;  // Totals column
        EXPECT_EQ(g.At(11, 41).Text, c.grand) << c.tool;
    }
}

TEST(FirstTwoCards, HandsLandInTheirRows) {
    const StatsGrid g = Measure(Hands(), "Number Dealt").G1;
    EXPECT_EQ(g.At(9, 40).Text, "1");  // X,X
    EXPECT_EQ(g.At(2, 29).Text, "1");  // A,9
    EXPECT_EQ(g.At(1, 31).Text, "1");  // A,A
    EXPECT_EQ(g.At(9, 15).Text, "1");  // hard 15
    EXPECT_EQ(g.At(11, 41).Text, "4");
    EXPECT_EQ(g.At(9, 41).Text, "2");
    // These two-card totals have no hand of their own in the grid. Their ten card columns all
    // carry one text, and the totals column points to the rows where such hands are counted.
    for (const int row : {2, 3, 4, 20, 21}) {
        for (int col = 1; col <= 10; ++col)
            EXPECT_EQ(g.At(col, row).Text, g.At(1, row).Text) << row;
        EXPECT_EQ(g.At(11, row).Text.substr(0, 4), "See ") << row;
    }
    EXPECT_EQ(g.At(1, 20).Text, "See A,9 and X,X");
}

// The 9,6 hand lost its whole $10 bet, hence -10 dollars and an advantage of -100.00. Hands Lost
// shows the same hand as the fraction 1.000, which stays green since it is a share and not a loss
// of money.
TEST(FirstTwoCards, ALosingCellIsRedUnderMoneyMeasuresAndGreenUnderFractions) {
    const StatsAccumulators a = Hands();
    for (const char* tool : {"Dollars Won/Lost", "Won/Lost per Hand", "Advantage"}) {
        const StatsCell cell = Measure(a, tool).G1.At(9, 15);
        EXPECT_EQ(cell.Back, kRed) << tool;
        EXPECT_EQ(cell.Fore, kYellow) << tool;
    }
    EXPECT_EQ(Measure(a, "Dollars Won/Lost").G1.At(9, 15).Text, "-10");
    EXPECT_EQ(Measure(a, "Advantage").G1.At(9, 15).Text, "-100.00");
    const StatsCell lost = Measure(a, "Hands Lost").G1.At(9, 15);
    EXPECT_EQ(lost.Text, "1.000");
    EXPECT_EQ(lost.Back, kGreen);
}

TEST(FirstTwoCards, WonLostPerHandTotalsDivideTheSums) {
    const StatsGrid g = Measure(Hands(), "Won/Lost per Hand").G1;
    EXPECT_EQ(g.At(9, 41).Text, "0.00");    // (+10 - 10) / 2 hands in the 9 column
    EXPECT_EQ(g.At(11, 41).Text, "3.750");  // $15 over 4 hands, three decimals
    EXPECT_EQ(g.At(2, 41).Text, "15.00");
}

// One hand of four gives 25.000%, and the two hands against a 9 give 50.000%. The corner cell uses
// one decimal where the others use three.
TEST(FirstTwoCards, PercentagesOfDealtHandsAddUpToTheGrandTotal) {
    const StatsGrid g = Measure(Hands(), "Percentage of Dealt Hands").G1;
    EXPECT_EQ(g.At(9, 40).Text, "25.000%");
    EXPECT_EQ(g.At(11, 41).Text, "100.0%");
    EXPECT_EQ(g.At(9, 41).Text, "50.000%");
}

// The win rate adds 10 + 15 - 10 + 0 = 15. A negative amount puts its sign before the dollar sign.
TEST(FirstTwoCards, TotalBetAndWinRateSumLikeDollars) {
    const StatsAccumulators a = Hands();
    EXPECT_EQ(Measure(a, "Total Bet").G1.At(11, 41).Text, "$40.00");
    EXPECT_EQ(Measure(a, "Win Rate").G1.At(11, 41).Text, "$15.00");
    EXPECT_EQ(Measure(a, "Win Rate").G1.At(9, 15).Text, "-$10.00");
}

// The build in the middle has its result thrown away. It is there to show that nothing is carried
// over from one measure to the next.
TEST(FirstTwoCards, AMeasureShownAgainIsUnchanged) {
    const StatsAccumulators a = Hands();
    const StatsTables first = Measure(a, "Advantage");
    Measure(a, "Hands Won");
    EXPECT_EQ(Measure(a, "Advantage").G1, first.G1);
}

}  // namespace
}  // namespace ovanta
