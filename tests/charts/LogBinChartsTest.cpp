/*
 * Tests the bar charts that sort logged hands into bins by true count, running count or depth in
 * the shoe, and draw hands, money bet, money won or advantage for each bin. A hand's win is not
 * stored: it is the change in money since the row before, less any marker taken and less the side
 * bet's result. So rows that take no bin still matter, because they can move the base for the next
 * hand. The chart name alone picks both the bins and the measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ChartRows.h"
#include "charts/LogBinCharts.h"

namespace ovanta {
namespace {

using test::ChartColumns;
using test::ChartRow;
using ::testing::ElementsAre;
using ::testing::NanSensitiveDoubleNear;
using ::testing::Pointwise;

// A row counted at count c (stored c + 100 in both count columns) and at depth hand.
ChartRow At(int count, double bet, double money, double side = 0, int hand = 1) {
    // Gives both count columns the same value, so the true and running charts agree unless a test
    // changes one of them.
    ChartRow r;
    r.bet = bet;
    r.money = money;
    r.sideResult = side;
    r.countBefore = r.countWhole = count + 100;
    r.hand = hand;
    return r;
}

// Its stored counts of 0 would read as -100 and its depth as 0, so a chart that failed to leave
// this row out would show an extra bin.
ChartRow Checkpoint(double money) {
    ChartRow r;
    r.bj = 'C';
    r.bet = 0;
    r.money = money;
    r.countBefore = r.countWhole = 0;
    r.hand = 0;
    return r;
}

// The worked example: a checkpoint at 1000, then +1 bet 10 to 1010, +1 bet 20 to 990, -2 bet 10 to
// 1000 with the side bet won 5.
TEST(CountCharts, WorkedExampleInEveryVariant) {
    const LogChartColumns rows =
        ChartColumns({Checkpoint(1000), At(1, 10, 1010), At(1, 20, 990), At(-2, 10, 1000, 5)});
    struct Case {
        const char* measure;
        const char* format;
        std::vector<double> values;
    };
    // Values are listed by rising count, -2 before 1. Count 1 wins 10 and then loses 20, so -10 on
    // bets of 30, which is -1/3. Count -2 goes from 990 to 1000, but 5 of that is the side bet, so
    // it wins 5 on a bet of 10.
    const Case cases[] = {
        {"Hands Played", "0", {1, 2}},
        {"Dollars Bet (Initial)", "$0;[RED]-$0", {10, 30}},
        {"Dollars Won", "$0;[RED]-$0", {5, -10}},
        {"Advantage (IBA)", "0%;[RED]-0%", {0.5, -1.0 / 3}},
    };
    for (const char* source : {"True Count ", "Running Count "}) {
        for (const Case& c : cases) {
            const std::string name = std::string(source) + c.measure;
            ASSERT_TRUE(IsBinChart(name)) << name;
            const ChartData d = BuildBinChart(name, rows);
            EXPECT_EQ(d.Title, "     " + name);
            ASSERT_EQ(d.Series.size(), 1u);
            EXPECT_EQ(d.Series[0].Kind, SeriesKind::Bar);
            EXPECT_EQ(d.CategoryTitle, "Count") << name;
            EXPECT_EQ(d.ValueFormat, c.format) << name;
            EXPECT_FALSE(d.LegendShown);
            EXPECT_EQ(d.CategoryLabels, (std::vector<std::string>{"-2", "1"})) << name;
            EXPECT_THAT(test::Cells(d, 0), Pointwise(NanSensitiveDoubleNear(1e-12), c.values)) << name;
        }
    }
    // Both parts of the name are needed, and the measure must be spelt in full.
    EXPECT_FALSE(IsBinChart("True Count"));
    EXPECT_FALSE(IsBinChart("Deck Depth Hands"));
}

TEST(CountCharts, TrueAndRunningReadTheirOwnColumn) {
    std::vector<ChartRow> specs{At(-1, 10, 1000), At(0, 10, 1000), At(3, 10, 1000)};
    // Stored 105 is a running count of 5, while the same row's true count stays -1. In the running
    // chart the row therefore moves from the first bin to the last.
    specs[0].countWhole = 105;
    const LogChartColumns rows = ChartColumns(specs);
    EXPECT_EQ(BuildBinChart("True Count Hands Played", rows).CategoryLabels,
              (std::vector<std::string>{"-1", "0", "3"}));
    EXPECT_EQ(BuildBinChart("Running Count Hands Played", rows).CategoryLabels,
              (std::vector<std::string>{"0", "3", "5"}));
}

TEST(CountCharts, TheBaseOfTheResults) {
    struct Case {
        const char* what;
        std::vector<ChartRow> rows;
        double won;  // Dollars Won of count 0 (the one bin)
    };
    ChartRow markers = At(0, 10, 1110);
    markers.markers = 100;  // a marker of 100 taken before the hand, which won 10
    ChartRow emptyCheckpoint = Checkpoint(0);
    // In the first case the second checkpoint resets the base to 500; without it the last hand
    // would show 510 - 800 = -290. A checkpoint without money must not reset the base to 0, but as
    // the very first row it does leave the base at 0, so the next hand wins the whole 500. The
    // marker case gives 1110 - 1000 - 100 = 10, and the lost side bet 5 + 5 = 10.
    const Case cases[] = {
        {"a session at 500 after one that ended at 800",
         {Checkpoint(800), At(0, 10, 800), Checkpoint(500), At(0, 10, 510)},
         10},
        {"a checkpoint without money keeps the base", {At(0, 10, 800), emptyCheckpoint, At(0, 10, 790)}, -10},
        {"a first row without money starts at 0", {emptyCheckpoint, At(0, 10, 500)}, 500},
        {"a counted first row gives minus its side bet", {At(0, 10, 500, 4)}, -4},
        {"a marker changes nothing", {Checkpoint(1000), markers}, 10},
        {"a side bet lost on a won hand", {Checkpoint(1000), At(0, 10, 1005, -5)}, 10},
    };
    for (const Case& c : cases) {
        const ChartData d = BuildBinChart("True Count Dollars Won", ChartColumns(c.rows));
        ASSERT_EQ(d.Categories, 1) << c.what;
        // The single bin holds the sum of every counted hand in the case, so hands meant to add
        // nothing must come out as exactly 0.
        EXPECT_DOUBLE_EQ(*d.Series[0].Cells.back(), c.won) << c.what;
    }
}

TEST(CountCharts, OpeningRowsAndDamagedCountsTakeNoBin) {
    // A fresh bankroll's opening row: no bet, counts and depth left at the data base's 0.
    ChartRow opening = Checkpoint(300);
    // With 'N' in place of 'C' the letter no longer tells this row from a hand, yet it must still
    // take no bin and still set the base to 300.
    opening.bj = 'N';
    std::vector<ChartRow> specs{opening, At(2, 10, 310)};
    // 201 and -1 lie just outside the stored range, as counts of 101 and -101; the other two are
    // far out.
    for (std::int32_t stored : {5000, -300, 201, -1}) {
        ChartRow damaged = At(0, 10, 300);
        damaged.countBefore = damaged.countWhole = stored;
        specs.push_back(damaged);
    }
    specs.push_back(At(2, 10, 330));
    const LogChartColumns rows = ChartColumns(specs);
    const ChartData won = BuildBinChart("True Count Dollars Won", rows);
    EXPECT_EQ(won.CategoryLabels, std::vector<std::string>{"2"}) << "no phantom -100";
    // 10 from the opening row's base, then 30 after the damaged rows moved the base to 300.
    EXPECT_THAT(test::Cells(won, 0), ElementsAre(40));
    EXPECT_THAT(test::Cells(BuildBinChart("Running Count Hands Played", rows), 0), ElementsAre(2));

    // Unset cells: no bin, no crash.
    LogChartColumns unset = rows;
    unset.logcounttrue_before.assign(rows.Rows(), LogChartColumns::kNoNumber);
    // An emptied column is shorter than the others, so the chart must not index it by row without
    // a check.
    unset.logoverunder.clear();
    unset.currentmoney.assign(rows.Rows(), LogChartColumns::kNoValue);
    EXPECT_EQ(BuildBinChart("True Count Advantage (IBA)", unset).Categories, 0);
    EXPECT_EQ(BuildBinChart("True Count Hands Played", LogChartColumns{}).Categories, 0);
}

TEST(CountCharts, ZeroBetRowsCountAndLeaveTheAdvantageBlank) {
    // A zero-bet hand and a bet hand at count 1; a zero-bet hand alone at count 3 and depth 4.
    const LogChartColumns rows = ChartColumns(
        {Checkpoint(1000), At(1, 0, 1000), At(1, 10, 1010), At(3, 0, 1010, 0, 4), At(3, 0, 1010, 0, 4)});
    // Hands are counted whether or not they carry a bet: two at count 1 and two at count 3.
    EXPECT_THAT(test::Cells(BuildBinChart("True Count Hands Played", rows), 0), ElementsAre(2, 2));
    const ChartData advantage = BuildBinChart("True Count Advantage (IBA)", rows);
    EXPECT_EQ(advantage.CategoryLabels, (std::vector<std::string>{"1", "3"}));
    ASSERT_EQ(advantage.Series[0].Cells.size(), 2u);
    // 10 won on 10 bet; the zero-bet hand in the same bin adds to neither sum.
    EXPECT_DOUBLE_EQ(*advantage.Series[0].Cells[0], 1.0);
    // With no bet to divide by, the cell is left unwritten, but the bin and its label stay.
    EXPECT_FALSE(advantage.Series[0].Cells[1].has_value());
    const ChartData depth = BuildBinChart("Deck Depth Advantage (IBA)", rows);
    EXPECT_EQ(depth.CategoryLabels, (std::vector<std::string>{"1", "4"}));
    EXPECT_FALSE(depth.Series[0].Cells[1].has_value());
}

TEST(DepthCharts, RoundsOfTheShoe) {
    std::vector<ChartRow> specs;
    // Three shoes of twelve rounds each: every depth is met three times, which is the 3 expected
    // in each bin.
    for (int shoe = 0; shoe < 3; ++shoe)
        for (int round = 1; round <= 12; ++round)
            specs.push_back(At(0, 10, 1000, 0, round));
    ChartData d = BuildBinChart("Deck Depth Hands Played", ChartColumns(specs));
    EXPECT_EQ(d.CategoryTitle, "Depth");
    ASSERT_EQ(d.Categories, 12);
    EXPECT_EQ(d.CategoryLabels.front(), "1");
    EXPECT_EQ(d.CategoryLabels.back(), "12");
    EXPECT_THAT(test::Cells(d, 0), ::testing::Each(3.0)) << "several shoes add up";

    // Rounds 100, 101, 150 and a damaged 30000 fall in 100; a damaged -7 and a depth 0 hand.
    specs.clear();
    for (int round : {150, 100, -7, 101, 30000, 0})
        specs.push_back(At(0, 10, 1000, 0, round));
    d = BuildBinChart("Deck Depth Dollars Bet (Initial)", ChartColumns(specs));
    EXPECT_EQ(d.CategoryLabels, (std::vector<std::string>{"0", "100"}));
    // Bin 100 collects 150, 100, 101 and 30000 at 10 each. Of the rounds -7 and 0 only one is
    // drawn, so bin 0 holds 10, and no label is negative.
    EXPECT_THAT(test::Cells(d, 0), ElementsAre(10, 40));
}

}  // namespace
}  // namespace ovanta
