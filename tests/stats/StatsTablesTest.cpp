/*
 * Checks how figures gathered from log rows become the cell texts and colours of the statistics
 * tables. Fixture rows go through RunStatsQuery into accumulators, and Build turns those into the
 * tables of one view: G1 is the main grid, GS the one for bankroll and bets. Cells are addressed
 * as At(column, row), with labels in column 0. The later tests take number formatting, view
 * changes and grid indexing on their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "StatsFixtures.h"
#include "base/Format.h"
#include "stats/StatsTables.h"

namespace ovanta {
namespace {

using testing::Checkpoint;
using testing::Hand;
using testing::HandSpec;
using testing::Opening;

// Goes through OpeningView, which replaces numbers such as 8 or 1000 with view 0. A test of an
// unusual view has to fill a StatsViewState itself.
StatsTables Build(const StatsAccumulators& a, std::int16_t view) {
    return BuildStatsTables(a, OpeningView(view), {});
}

// The opening row gives a bankroll of $500 but no hand, so averages and percentages have nothing
// to divide by.
StatsAccumulators Empty() {
    return RunStatsQuery({{Checkpoint(0), Opening(500)}}, {}, 3);
}

// A small log: a win, a loss with a lost side bet, an insured hand, a $5 and a $2.50 class.
StatsAccumulators Small() {
    // Bankroll is the amount after the hand, so a result is the difference from the row before.
    // OverUnder counts half dollars: the drop from 1010 to 995 is $10 lost on the hand and $5
    // (-10) on the side bet.
    return RunStatsQuery({{Opening(1000), Hand({.Bankroll = 1010}),
                           Hand({.Bankroll = 995, .stat = 'L', .side = '8', .OverUnder = -10}),
                           Hand({.Bankroll = 995, .Bet = 5, .ins = 'W', .stat = 'L'}),
                           Hand({.Bankroll = 995, .Bet = 5, .Hands = "AJv9", .bj = '3', .stat = 'P'})}},
                         {}, 3);
}

TEST(StatsTables, NoHandsShowZerosAndBlanks) {
    const StatsAccumulators a = Empty();
    const StatsTables dollars = Build(a, 0);
    ASSERT_EQ(dollars.G1.Rows, 13);
    ASSERT_EQ(dollars.G1.Cols, 9);
    for (int row = 1; row <= 12; ++row)
        for (int col = 1; col <= 8; ++col) {
            EXPECT_EQ(dollars.G1.At(col, row).Text, "$0");
            EXPECT_EQ(dollars.G1.At(col, row).Back, (row == 12 || col == 8) ? kYellow : kGreen);
        }
    EXPECT_EQ(dollars.GS.At(5, 1).Text, "$0");
    EXPECT_EQ(dollars.GS.At(5, 2).Text, "$0");
    EXPECT_EQ(dollars.GS.At(1, 1).Text, "$500");
    const StatsTables counts = Build(a, 1);
    EXPECT_EQ(counts.G1.At(3, 4).Text, "0");
    for (const std::int16_t view : {2, 3}) {
        const StatsTables pct = Build(a, view);
        // A percentage without hands is a single blank, neither an empty text nor 0%, which would
        // mean that hands were lost.
        EXPECT_EQ(pct.G1.At(1, 1).Text, " ");
        EXPECT_EQ(pct.G1.At(8, 12).Text, " ");
    }
}

TEST(StatsTables, ClassLabelsAndTheirRows) {
    const StatsTables t = Build(Small(), 0);
    // Classes are sorted by size, not by first appearance: the log bets $10 first, yet $5 takes
    // row 1.
    EXPECT_EQ(t.G1.At(0, 1).Text, "$5");
    EXPECT_EQ(t.G1.At(0, 2).Text, "$10");
    EXPECT_EQ(t.G1.At(0, 3).Text, "");  // no class: empty label, cells still filled
    EXPECT_EQ(t.G1.At(1, 3).Text, "$0");
    EXPECT_EQ(t.G1.At(0, 11).Text, "");  // row 11 only with ten classes
    EXPECT_EQ(t.G1.At(0, 12).Text, "Totals");
    EXPECT_EQ(t.pnlTable, "Dollars Won");

    StatsAccumulators halves = Empty();
    // Ten classes fill the table. They are in half dollars, so 5, 10 and 50 read $2.50, $5 and
    // $25, and row 11 is for bets above the tenth class.
    for (int k = 0; k < 10; ++k)
        halves.BetClasses[static_cast<std::size_t>(k)] = 5 * (k + 1);
    const StatsTables labels = Build(halves, 0);
    EXPECT_EQ(labels.G1.At(0, 1).Text, "$2.50");
    EXPECT_EQ(labels.G1.At(0, 2).Text, "$5");
    EXPECT_EQ(labels.G1.At(0, 11).Text, ">$25");
}

TEST(StatsTables, AllFollowsTheView) {
    const StatsAccumulators a = Small();
    // Dollars Won counts insurance and side bets in "All": +10 -10 (hand) -5 (side) +5 (insurance)
    // -5 (the insured hand).
    const StatsTables dollars = Build(a, 0);
    EXPECT_EQ(dollars.G1.At(8, 12).Text, "-$5");
    EXPECT_EQ(dollars.G1.At(8, 12).Back, kRed);
    EXPECT_EQ(dollars.G1.At(8, 12).Fore, kWhite);
    EXPECT_EQ(dollars.G1.At(6, 1).Text, "-$5");  // side bets, in the class of the side bet's size
    const StatsTables counts = Build(a, 1);
    EXPECT_EQ(counts.G1.At(8, 12).Text, "3");  // hands only
    EXPECT_EQ(counts.G1.At(4, 1).Text, "1");   // the insurance
    EXPECT_EQ(Build(a, 0).G1, dollars.G1);     // back to Dollars Won: unchanged
}

TEST(StatsTables, WinPercentages) {
    const StatsAccumulators a = Small();
    // $10 class: one win, one loss; $5 class: one loss, one blackjack pushed (in neither count).
    EXPECT_EQ(Build(a, 2).G1.At(1, 2).Text, "50.00%");
    EXPECT_EQ(Build(a, 3).G1.At(1, 2).Text, "50.00%");
    EXPECT_EQ(Build(a, 3).G1.At(1, 1).Text, "0.00%");
    EXPECT_EQ(Build(a, 2).G1.At(5, 1).Text, " ");  // the pushed blackjack
    EXPECT_EQ(Build(a, 2).G1.At(8, 12).Text, "33.33%");
}

TEST(StatsTables, BankrollAndBets) {
    const StatsTables t = Build(Small(), 0);
    // By column: opening, lowest, highest, last and average. The bets 10, 10, 5 and 5 average
    // 7.50, which is shown as $8.
    const char* bankroll[] = {"$1,000", "$995", "$1,010", "$995", "$999"};
    const char* bets[] = {"$10", "$5", "$10", "$5", "$8"};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(t.GS.At(c, 1).Text, bankroll[c - 1]) << c;
        EXPECT_EQ(t.GS.At(c, 2).Text, bets[c - 1]) << c;
    }
}

TEST(StatsTables, SummaryRowsAddUp) {
    const StatsTables t = Build(Small(), 4);
    ASSERT_EQ(t.G1.Cols, 8);
    EXPECT_EQ(t.G1.At(1, 12).Text, "4");
    EXPECT_EQ(t.G1.At(2, 2).Text, "50.00%");
    EXPECT_EQ(t.G1.At(3, 2).Text, "50.00%");
    EXPECT_EQ(t.G1.At(4, 1).Text, "100.00%");
    // One lost hand of $10 makes its own class in row 1: the money is -$10 and the result -10 / 10
    // = -100% of the bet.
    const StatsTables lost =
        Build(RunStatsQuery({{Opening(1000), Hand({.Bankroll = 990, .stat = 'L'})}}, {}, 3), 4);
    EXPECT_EQ(lost.G1.At(6, 1).Text, "-$10");
    EXPECT_EQ(lost.G1.At(7, 1).Text, "-100.00%");
    EXPECT_EQ(lost.G1.At(7, 1).Back, kRed);
    EXPECT_EQ(lost.G1.At(7, 1).Fore, kWhite);
    EXPECT_EQ(lost.G1.At(6, 12).Back, kRed);
    EXPECT_EQ(lost.G1.At(1, 12).Back, kYellow);
    // Counts and money show a zero here, while the ratios stay empty because there is no hand to
    // divide by.
    EXPECT_EQ(t.G1.At(1, 3).Text, "0");  // a class without hands
    EXPECT_EQ(t.G1.At(2, 3).Text, "");
    EXPECT_EQ(t.G1.At(5, 3).Text, "$0");
    EXPECT_EQ(t.G1.At(7, 3).Text, "");
    EXPECT_EQ(t.G1.At(1, 12).Back, kYellow);
    EXPECT_EQ(Build(Small(), 4).G1, t.G1);
}

TEST(StatsTables, StreaksWithAndWithoutFinishedStreaks) {
    const StatsTables none = Build(Empty(), 5);
    EXPECT_EQ(none.G1.At(1, 1).Text, "0");
    EXPECT_EQ(none.G1.At(2, 1).Text, "$0");
    EXPECT_EQ(none.G1.At(3, 1).Text, "");
    EXPECT_EQ(none.G1.At(8, 20).Text, "");
    const StatsTables some = Build(Small(), 5);
    // The one finished winning streak is a single hand, yet row 20 reads 100%: the column adds up
    // the shares of the rows above.
    EXPECT_EQ(some.G1.At(4, 20).Text, "100.00%");
    EXPECT_EQ(some.G1.At(8, 20).Text, "");  // the losing streak still runs
    EXPECT_EQ(some.G1.At(0, 20).Text, ">19");
}

TEST(StatsTables, CountViews) {
    const StatsAccumulators a =
        RunStatsQuery({{Opening(1000), Hand({.Bankroll = 990, .stat = 'L', .TrueCount = 30}),
                        Hand({.Bankroll = 1005,
                              .Hands = "ATv9",
                              .bj = '3',
                              .TrueCount = -30,
                              .RunningCount = 2,
                              .Round = 3})}},
                      {}, 3);
    const StatsTables tc = Build(a, 6);
    ASSERT_EQ(tc.G1.Rows, 52);
    EXPECT_EQ(tc.G1.TopRow, 20);
    // Counts from 24 down to -24 sit in row 26 - count: count 0 is row 26 and count 2 is row 24.
    // Rows 1 and 51 collect what lies beyond, here 30 and -30.
    EXPECT_EQ(tc.G1.At(0, 1).Text, ">24");
    EXPECT_EQ(tc.G1.At(0, 51).Text, "<-24");
    EXPECT_EQ(tc.G1.At(1, 1).Text, "1");
    EXPECT_EQ(tc.G1.At(7, 1).Text, "-$10");
    EXPECT_EQ(tc.G1.At(7, 1).Back, kRed);
    EXPECT_EQ(tc.G1.At(6, 1).Back, kGreen);
    EXPECT_EQ(tc.G1.At(5, 51).Text, "1.0");
    EXPECT_EQ(tc.G1.At(8, 51).Text, "150.00%");
    // A count without hands.
    EXPECT_EQ(tc.G1.At(1, 26).Text, "0");
    EXPECT_EQ(tc.G1.At(5, 26).Text, "");
    EXPECT_EQ(tc.G1.At(6, 26).Text, "");
    EXPECT_EQ(tc.G1.At(7, 26).Text, "$0");
    EXPECT_EQ(tc.G1.At(8, 26).Text, "");
    const StatsTables rc = Build(a, 9);
    EXPECT_EQ(rc.G1.At(1, 24).Text, "1");  // running count 2
    EXPECT_EQ(rc.pnlTable, "Running Count");

    const StatsTables depth = Build(a, 7);
    ASSERT_EQ(depth.G1.Rows, 71);
    EXPECT_EQ(depth.G1.At(1, 3).Text, "20.00");
    EXPECT_EQ(depth.G1.At(2, 3).Text, "6.41%");
    EXPECT_EQ(depth.G1.At(1, 2).Text, "0");
    EXPECT_EQ(depth.G1.At(2, 2).Text, "0");
    EXPECT_EQ(depth.G1.At(7, 2).Text, "$0");
    EXPECT_EQ(depth.G1.At(6, 2).Text, "");
}

TEST(StatsTables, ANonViewBuildsTheFrameOnly) {
    StatsViewState odd{55, 55, ""};
    const StatsTables t = BuildStatsTables(Small(), odd, {});
    EXPECT_EQ(t.G1.Rows, 8);
    EXPECT_EQ(t.G1.At(1, 1).Text, "");
    EXPECT_EQ(t.GS.At(1, 1).Text, "$1,000");
}

TEST(StatsTables, NumberPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // A # before the point drops a leading zero (.000%), a 0 keeps it ($0.00). A percent sign
    // multiplies by 100, so 0.0125 gives 1.250%. The minus goes in front of the dollar sign.
    for (const Case& c :
         {Case{0.0125, "#.000%", "1.250%"}, Case{0, "#.000%", ".000%"}, Case{1, "#.0%", "100.0%"},
          Case{0, "#.0%", ".0%"}, Case{0, "$###0.00", "$0.00"}, Case{-1234.5, "$###0.00", "-$1234.50"},
          Case{-0.5, "##0.00", "-0.50"}, Case{0.4567, "percent", "45.67%"}, Case{1.25, "#0.000", "1.250"},
          Case{-1234, "$####,##0", "-$1,234"}, Case{20, "###.#0", "20.00"}, Case{12.34, "#####.0", "12.3"},
          Case{1234567, "$#####,##0", "$1,234,567"}}) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " in " << c.pattern;
    }
}

TEST(StatsTables, dfdLimits) {
    struct Case {
        double value;
        bool wide;
        std::int16_t style;
        const char* text;
    };
    // Infinity and values that round to zero give an empty text. Normally 9,999,999 is still
    // written out and 1e7 gets an exponent; wide writes 1e7 in full but not 1e9. Styles move the
    // limit too: at 1e5, style 8 uses the exponent and style 12 does not.
    for (const Case& c :
         {Case{0, false, 0, ""}, Case{0.4, false, 0, ""}, Case{9999999, false, 0, "9,999,999"},
          Case{1e7, false, 0, "1.0000e7"}, Case{-1e7, false, 0, "-1.0000e7"},
          Case{1e7, true, 0, "10,000,000"}, Case{1e9, true, 0, "1.0000e9"}, Case{1e5, false, 8, "1.00e5"},
          Case{99999, false, 6, "99,999"}, Case{1e7, true, 11, "1.000e7"}, Case{1e5, false, 12, "100,000"},
          Case{std::numeric_limits<double>::infinity(), false, 0, ""}}) {
        EXPECT_EQ(dfd(c.value, c.wide, c.style), c.text) << c.value << " " << c.wide << " " << c.style;
    }
}

TEST(StatsViews, OpeningAndToolChanges) {
    // 1000 is the view that the Advantage tool sets below. Opening with it, or with 8, falls back
    // to view 0.
    EXPECT_EQ(OpeningView(1000).StatsView, 0);
    EXPECT_EQ(OpeningView(1000).ViewCaption, "Dollars Won");
    EXPECT_EQ(OpeningView(8).StatsView, 0);
    EXPECT_EQ(OpeningView(9).ViewCaption, "Running Count");
    const auto measure = ViewAfterTool("Advantage");
    ASSERT_TRUE(measure);
    EXPECT_EQ(measure->StatsView, 1000);
    EXPECT_EQ(measure->ViewCode, 308);
    EXPECT_EQ(ViewAfterTool("Deck Depth")->ViewCode, 7);
    EXPECT_FALSE(ViewAfterTool("Select"));
    EXPECT_EQ(ScopeCaption(4), "Selected: ALL Logs");
    EXPECT_EQ(ScopeCaption(3), "");
    EXPECT_EQ(ScopeToolName(2), "Current User");
    EXPECT_EQ(ScopeToolName(55), "");
}

TEST(StatsGrid, CellIndexIsColumnsTimesRowPlusColumn) {
    StatsGrid g;
    // Resize takes the rows first, while At and CellIndex take the column first. With 42 rows of
    // 12 columns, CellIndex(3, 2) is 12 * 2 + 3 = 27, and the last valid cell is At(11, 41).
    g.Resize(42, 12);
    EXPECT_EQ(g.CellIndex(3, 2), 27);
    EXPECT_THROW(g.At(12, 0), std::out_of_range);
    EXPECT_THROW(g.At(0, 42), std::out_of_range);
}

}  // namespace
}  // namespace ovanta
