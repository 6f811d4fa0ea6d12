/*
 * Checks the charts that sum up or follow a log: sessions as high, low and close, running side bet
 * results, tournament seats as lines and as bars, and counts against the bankroll. Small helpers
 * make one kind of row each, ChartColumns joins them into log columns, and the expected cells are
 * worked out by hand. The tests also pin down which charts are thinned: side bets, tournament
 * lines and counts are, while sessions and the tournament summary keep their marks. Amounts near
 * the 64-bit limits are written straight into the columns, past the dollar-based helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "ChartRows.h"
#include "charts/LogSummaryCharts.h"

namespace ovanta {
namespace {

using test::ChartColumns;
using test::ChartRow;
using ::testing::ElementsAre;

// Sets what the sessions chart tells sessions apart by, the session number and the user, and
// leaves the other fields at their defaults.
ChartRow Row(char bj, double money, std::int32_t session = 1, std::int32_t user = 2) {
    ChartRow r;
    r.bj = bj;
    r.money = money;
    r.session = session;
    r.user = user;
    return r;
}

// high, low, close of every drawn session.
std::vector<std::vector<double>> Marks(const ChartData& d) {
    // Reads the cells without testing them, so the chart must have all three values written for
    // each category.
    std::vector<std::vector<double>> out;
    for (int c = 0; c < d.Categories; ++c)
        out.push_back({*d.Series[0].Cells[static_cast<std::size_t>(c)],
                       *d.Series[1].Cells[static_cast<std::size_t>(c)],
                       *d.Series[2].Cells[static_cast<std::size_t>(c)]});
    return out;
}

// A mark covers a run of neighbouring rows with the same user and session, tournament rows aside.
// The opening checkpoint counts towards high and low: in the first case 1000, 950, 900, 1200, 1100
// gives high 1200, low 900 and close 1100. A number that returns later, as in 5, 6, 5, starts a
// new mark.
TEST(SessionsChart, HighLowCloseOfEverySession) {
    using Marks_ = std::vector<std::vector<double>>;
    struct Case {
        const char* what;
        std::vector<ChartRow> rows;
        Marks_ marks;
    };
    const Case cases[] = {
        {"1000 to 1100 via 900 and 1200",
         {Row('C', 1000), Row('N', 950), Row('N', 900), Row('N', 1200), Row('N', 1100)},
         {{1200, 900, 1100}}},
        {"a checkpoint-only session, then another",
         {Row('C', 500, 1), Row('C', 700, 2), Row('N', 710, 2)},
         {{500, 500, 500}, {710, 700, 710}}},
        {"a last flat session is not drawn, the same in the middle is",
         {Row('C', 500, 1), Row('N', 500, 1), Row('C', 500, 2), Row('N', 510, 2), Row('C', 510, 3),
          Row('N', 510, 3)},
         {{500, 500, 500}, {510, 500, 510}}},
        {"checkpoints inside a session move nothing",
         {Row('C', 100, 1), Row('N', 120, 1), Row('C', 5000, 1), Row('C', 0, 1), Row('N', 90, 1)},
         {{120, 90, 90}}},
        {"tournament rows are left out, whatever their session",
         {Row('C', 100, 1), Row('X', 9000, 7), Row('N', 110, 1), Row('X', 1, 8), Row('N', 105, 1)},
         {{110, 100, 105}}},
        {"sessions 5, 6, 5",
         {Row('C', 100, 5), Row('N', 110, 5), Row('C', 200, 6), Row('N', 190, 6), Row('C', 300, 5),
          Row('N', 301, 5)},
         {{110, 100, 110}, {200, 190, 190}, {301, 300, 301}}},
        {"two players' sessions of one number are two marks",
         {Row('C', 100, 4, 2), Row('N', 110, 4, 2), Row('C', 500, 4, 3), Row('N', 450, 4, 3)},
         {{110, 100, 110}, {500, 450, 450}}},
        {"half dollars", {Row('C', 10.5), Row('N', 12)}, {{12, 10.5, 12}}},
        {"an empty scope", {}, {}},
        {"tournament rows only", {Row('X', 100), Row('X', 200, 2)}, {}},
    };
    for (const Case& c : cases) {
        const ChartData d = BuildSessionsChart(ChartColumns(c.rows));
        EXPECT_EQ(d.Kind, ChartKind::HighLowClose);
        EXPECT_FALSE(d.LegendShown);
        EXPECT_EQ(Marks(d), c.marks) << c.what;
    }
}

TEST(SessionsChart, NotThinnedAndSafeAtTheLimits) {
    std::vector<ChartRow> rows;
    for (int s = 0; s < 500; ++s) {
        rows.push_back(Row('C', 1000, s));
        // Sessions 0 to 498 gain between 1 and 7 dollars and session 499 gains nothing. As the
        // last and flat one it is dropped, leaving 499 marks, far above the 61 points of a thinned
        // chart.
        rows.push_back(Row('N', 1000 + (s == 499 ? 0 : 1 + s % 7), s));
    }
    EXPECT_EQ(BuildSessionsChart(ChartColumns(rows)).Categories, 499) << "the last one is flat";

    LogChartColumns extreme = ChartColumns({Row('C', 0), Row('N', 0), Row('N', 0)});
    // Money less markers leaves the 64-bit range in both directions. Wrapped around, the first row
    // would come out as -2 and the second as 2, near zero instead of near the limits.
    extreme.currentmoney = {std::numeric_limits<std::int64_t>::max(),
                            std::numeric_limits<std::int64_t>::min() + 1, LogChartColumns::kNoValue};
    extreme.logmarkers = {std::numeric_limits<std::int64_t>::min() + 1,
                          std::numeric_limits<std::int64_t>::max(), 0};
    const ChartData d = BuildSessionsChart(extreme);
    ASSERT_EQ(d.Categories, 1);
    // The columns hold doubled amounts, so the 64-bit maximum of about 9.2e18 stands for 4.6e18
    // dollars. The bound lies just below that, and a result held at the limit passes.
    EXPECT_GT(*d.Series[0].Cells[0], 4e18);
    EXPECT_LT(*d.Series[1].Cells[0], -4e18);
}

// The bet character picks the series the result is added to: '8' goes to the first and '9' to the
// second.
ChartRow Side(char bet, double result) {
    ChartRow r;
    r.side = bet;
    r.sideResult = result;
    return r;
}

// Cells hold running sums, so a row without a matching bet repeats the value before it. The 50 on
// the 'R' row reaches none of the three series; the total ends at 2.5 - 2.5 - 2.5 + 1 = -1.5.
TEST(SideBetsChart, RunningResults) {
    const ChartData d =
        BuildSideBetsChart(ChartColumns({Side('8', 2.5), Side('N', 0), Side('8', -2.5), Side('8', -2.5),
                                         Side('9', 1), Side('R', 50), Side('9', 0)}),
                           {});
    EXPECT_TRUE(d.LegendShown);
    EXPECT_EQ(d.Series[0].Name, "Over/Black");
    EXPECT_EQ(d.Series[1].Name, "Under/Red");
    EXPECT_EQ(d.Series[2].Name, "Total");
    EXPECT_THAT(test::Cells(d, 0), ElementsAre(2.5, 2.5, 0, -2.5, -2.5, -2.5, -2.5));
    EXPECT_THAT(test::Cells(d, 1), ElementsAre(0, 0, 0, 0, 1, 1, 1));
    EXPECT_THAT(test::Cells(d, 2), ElementsAre(2.5, 2.5, 0, -2.5, -1.5, -1.5, -1.5));
}

TEST(SideBetsChart, ThinnedTotalsKeepEveryRowAndNeverFreeze) {
    // 130 rows of 200 won: the sums pass 16,384 dollars and go on.
    std::vector<ChartRow> rows(130, Side('8', 200));
    rows.push_back(Row('C', 0));
    const ChartData d = BuildSideBetsChart(ChartColumns(rows), {});
    ASSERT_EQ(d.Categories, 44);  // groups of 3, and the 130th row
    // A point holds the sum up to its closing row, not that row's own result: 3 rows of 200 make
    // 600 at the first point and 130 rows make 26000 at the last.
    EXPECT_DOUBLE_EQ(*d.Series[0].Cells[0], 600);
    EXPECT_DOUBLE_EQ(*d.Series[2].Cells.back(), 26000);
}

// Makes a tournament row from up to six seat bankrolls. A roundStart of 0 marks a new start; with
// 1 the row replaces the stage held before it.
ChartRow Seats(std::vector<double> seats, std::int32_t roundStart = 0) {
    ChartRow r;
    r.bj = 'X';
    r.seats = std::move(seats);
    r.roundStart = roundStart;
    return r;
}

// The checkpoint and the 'N' rows between the rounds add no points, so five seat rows give five
// categories in both charts. The last seat loses 200 a round and falls below zero at the fourth
// one, where the line goes on and the bar is left out.
TEST(TournamentCharts, FourRoundsFromTheStart) {
    std::vector<ChartRow> rows{Row('C', 500)};
    for (int round = 0; round <= 4; ++round) {
        rows.push_back(Seats({500.0 + round, 500, 0, 612.5 + round, 613.5, 500.0 - 200 * round}));
        rows.push_back(Row('N', 480));
    }
    const LogChartColumns columns = ChartColumns(rows);
    const ChartData line = BuildTournamentChart(columns, {});
    ASSERT_EQ(line.Categories, 5);
    EXPECT_EQ(line.Series[3].Name, "Seat 4");
    EXPECT_THAT(test::Cells(line, 3), ElementsAre(612.5, 613.5, 614.5, 615.5, 616.5));
    EXPECT_THAT(test::Cells(line, 2), ElementsAre(0, 0, 0, 0, 0)) << "a seat at 0 is drawn at 0";
    EXPECT_THAT(test::Cells(line, 5), ElementsAre(500, 300, 100, -100, -300));

    const ChartData summary = BuildTournamentSummaryChart(columns);
    EXPECT_EQ(summary.Series[0].Kind, SeriesKind::Bar);
    ASSERT_EQ(summary.Categories, 5);
    // The bars round to whole dollars, with halves going to the even neighbour: 612.5 becomes 612
    // and 613.5 becomes 614, while 614.5 goes down to 614 again.
    EXPECT_THAT(test::Cells(summary, 3), ElementsAre(612, 614, 614, 616, 616)) << "halves to even";
    EXPECT_THAT(test::Cells(summary, 4), ::testing::Each(614));
    EXPECT_FALSE(summary.Series[2].Cells[0]) << "a seat at 0 has no bar";
    EXPECT_FALSE(summary.Series[5].Cells[3]) << "nor one below 0";
}

TEST(TournamentCharts, NoneOneAndMarkedRows) {
    const ChartData none = BuildTournamentSummaryChart(ChartColumns({Row('N', 10)}));
    // Without tournament rows the summary still has ten categories, whereas the line chart below
    // has none.
    EXPECT_EQ(none.Categories, 10);
    EXPECT_EQ(BuildTournamentChart(ChartColumns({Row('N', 10)}), {}).Categories, 0);

    const LogChartColumns one = ChartColumns({Seats({1, 2, 3, 4, 5, 6})});
    EXPECT_EQ(BuildTournamentSummaryChart(one).Categories, 1);
    EXPECT_EQ(BuildTournamentChart(one, {}).Categories, 1);

    // A row not marked as a new start only replaces the held stage; an empty seat keeps its value.
    const ChartData marked = BuildTournamentSummaryChart(ChartColumns(
        {Seats({10, 10, 10, 10, 10, 10}), Seats({20, 20, 20, 20, 20, 20}, 1), Seats({30, 30, 30})}));
    // The second row replaces the 10s with 20s before they are drawn, so two stages remain from
    // three rows. The third row has just three seats, and the last seat therefore keeps its 20.
    ASSERT_EQ(marked.Categories, 2);
    EXPECT_THAT(test::Cells(marked, 0), ElementsAre(20, 30));
    EXPECT_THAT(test::Cells(marked, 5), ElementsAre(20, 20));

    // Seat bankrolls near the 64-bit limits.
    LogChartColumns extreme = ChartColumns({Seats({1, 1, 1, 1, 1, 1}), Seats({1, 1, 1, 1, 1, 1})});
    // The two rows now hold the largest amount and its negative in the first seat. The bar chart
    // draws the first and leaves the second out; the line chart must keep the negative one without
    // wrapping.
    extreme.Seats[0] = {std::numeric_limits<std::int64_t>::max(),
                        std::numeric_limits<std::int64_t>::min() + 1};
    const ChartData big = BuildTournamentSummaryChart(extreme);
    EXPECT_GT(*big.Series[0].Cells[0], 4e18);
    EXPECT_FALSE(big.Series[0].Cells[1]);
    EXPECT_LT(*BuildTournamentChart(extreme, {}).Series[0].Cells[1], -4e18);
}

// 130 rows are drawn as 44 line points in groups of 3, but as 130 sets of bars. The last line
// point is the last row, 100 + 129 = 229.
TEST(TournamentCharts, LinesThinSummaryDoesNot) {
    std::vector<ChartRow> rows;
    for (int i = 0; i < 130; ++i)
        rows.push_back(Seats({100.0 + i, 1, 1, 1, 1, 1}));
    const LogChartColumns columns = ChartColumns(rows);
    EXPECT_EQ(BuildTournamentChart(columns, {}).Categories, 44);
    EXPECT_EQ(BuildTournamentSummaryChart(columns).Categories, 130);
    EXPECT_DOUBLE_EQ(*BuildTournamentChart(columns, {}).Series[0].Cells.back(), 229);
}

// The default of 100 stands for a count of zero, because counts are stored with 100 added.
ChartRow Counted(double money, std::int32_t storedTrue = 100, std::int32_t storedWhole = 100) {
    ChartRow r;
    r.money = money;
    r.countTrue = storedTrue;
    r.countWhole = storedWhole;
    return r;
}

// Stored counts lose 100 when drawn: 103 becomes 3 and 97 becomes -3. A stored 0 is drawn as 0 and
// not as -100, and results are held between -100 and 100, so 5000 and -300 end at the two limits.
TEST(CountsVsBankrollChart, SetUpAndPoints) {
    for (const auto& [n, points] : {std::pair{61, 61}, {62, 31}, {100, 50}, {101, 51}, {1, 1}}) {
        std::vector<ChartRow> rows(static_cast<std::size_t>(n), Counted(100));
        EXPECT_EQ(BuildCountsVsBankrollChart(ChartColumns(rows), {}).Categories, points) << n;
    }
    ChartRow markers = Counted(1000);
    markers.markers = 200;  // currentmoney 2000, markers 400 doubled: a net bankroll of 800
    const ChartData d = BuildCountsVsBankrollChart(
        ChartColumns({Row('C', 1000), Counted(1025, 103, 97), Counted(1000, 97, 103), Counted(1000, 100, 0),
                      Counted(1000, 0, 100), markers, Counted(1000, 5000, -300)}),
        {});
    EXPECT_EQ(d.Series[0].Name, "True Count");
    EXPECT_EQ(d.Series[1].Name, "Running Count");
    EXPECT_EQ(d.Series[2].Name, "Won/Lost");
    EXPECT_EQ(d.Series[2].Kind, SeriesKind::Area);
    EXPECT_TRUE(d.Series[2].Secondary);
    EXPECT_EQ(d.Series[0].PenPoints, 4);
    EXPECT_TRUE(d.SecondaryShown);
    EXPECT_EQ(d.SecondaryFormat, "$#,##0_);[RED]-$#,##0");
    EXPECT_THAT(test::Cells(d, 0), ElementsAre(3, -3, 0, 0, 0, 100));
    EXPECT_THAT(test::Cells(d, 1), ElementsAre(-3, 3, 0, 0, 0, -100));
    // The start is one cent above the checkpoint's 1000. A money of 1025 gives 24.99, and the row
    // with markers gives 800 - 1000.01 = -200.01.
    EXPECT_THAT(test::Cells(d, 2),
                ::testing::Pointwise(::testing::DoubleNear(1e-9),
                                     std::vector<double>{24.99, -0.01, -0.01, -0.01, -200.01, -0.01}));

    // A first row without its money or markers forms no start: the net bankroll itself shows.
    for (const bool moneyMissing : {true, false}) {
        // With a usable checkpoint the one point would be 24.99. Its money or its markers are
        // blanked in turn, since both are needed to form the start, and 1025 is drawn unchanged.
        LogChartColumns columns = ChartColumns({Row('C', 1000), Counted(1025)});
        (moneyMissing ? columns.currentmoney : columns.logmarkers)[0] = LogChartColumns::kNoValue;
        const ChartData unset = BuildCountsVsBankrollChart(columns, {});
        EXPECT_THAT(test::Cells(unset, 2), ElementsAre(1025)) << moneyMissing;
    }
}

}  // namespace
}  // namespace ovanta
