/*
 * Builds small bet logs in memory and checks the win rate chart and the tips and bankroll chart
 * made from them. Short row lists in dollars become parallel columns, a builder turns those into a
 * ChartData, and its series, cells, formats and flags are compared with values worked out by hand.
 * Two tests go one step further and show the data in a ChartView to read the axes that get drawn.
 * The grouping of rows into at most 61 points is tested alone and then through both builders; the
 * last tests feed damaged rows and an unknown chart name.
 */
#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QRegularExpression>
#include <QValueAxis>
#include <algorithm>
#include <limits>

#include "charts/ChartLook.h"
#include "charts/ChartView.h"
#include "charts/LogCharts.h"

namespace ovanta {
namespace {

// Marks a column entry that holds no value, as opposed to a stored zero.
constexpr std::int64_t kNo = LogChartColumns::kNoValue;

// Rows given in dollars; the log holds doubled amounts.
struct RowSpec {
    // Row kind. 'N' rows are counted towards the points; 'C' (checkpoint) and 'X' (tournament)
    // rows are not, nor is a row holding '\0'.
    char bj = 'N';
    double bet = 10;
    double money = 1000;
    double markers = 0;
    double tips = 0;
    std::int32_t session = 1;
};

// Half dollars survive exactly (1025.5 becomes 2051); the cast cuts finer fractions off towards
// zero.
std::int64_t Doubled(double dollars) {
    return static_cast<std::int64_t>(dollars * 2);
}

// Pushes one entry per row to each column it fills, so one index means the same row in all of
// them. User and trip are constant, which leaves the session as the grouping a test can vary.
LogChartColumns Rows(const std::vector<RowSpec>& specs) {
    LogChartColumns c;
    for (const RowSpec& r : specs) {
        c.logbj.push_back(r.bj);
        c.logbet.push_back(Doubled(r.bet));
        c.currentmoney.push_back(Doubled(r.money));
        c.logmarkers.push_back(Doubled(r.markers));
        c.tips.push_back(Doubled(r.tips));
        c.loguser.push_back(2);
        c.trip.push_back(1);
        c.logsession.push_back(r.session);
    }
    return c;
}

// The bankroll rises by a dollar per row, so the value of a point tells which row it was taken
// from: row index 61 holds 1061.
LogChartColumns Hands(int count) {
    std::vector<RowSpec> specs(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        specs[static_cast<std::size_t>(i)].money = 1000 + i;
    return Rows(specs);
}

// G is the group size, the row count over 61 rounded up, and P the number of full groups; leftover
// rows make one more point. For 130 rows G is 3, 43 groups cover 129 rows, and the last row alone
// makes point 44.
TEST(LogChartGrouping, ThinsAnyLogToAtMost61Points) {
    struct Case {
        std::int64_t n, g, p, points;
    };
    const Case cases[] = {
        {0, 0, 0, 0},         {1, 1, 1, 1},
        {61, 1, 61, 61},      {62, 2, 31, 31},
        {63, 2, 31, 32},      {130, 3, 43, 44},
        {6100, 100, 61, 61},  {6101, 101, 60, 61},
        {40000, 656, 60, 61}, {5'000'000'000, 81'967'214, 60, 61},
    };
    for (const Case& c : cases) {
        const ChartGrouping g = GroupingFor(c.n);
        EXPECT_EQ(g.G, c.g) << c.n;
        EXPECT_EQ(g.P, c.p) << c.n;
        // The five billion case checks just G and P, whose input no longer fits in 32 bits.
        if (c.n < 100000) {
            const auto closing = ClosingRows(g);
            EXPECT_EQ(static_cast<std::int64_t>(closing.size()), c.points) << c.n;
            if (c.n > 0) {
                EXPECT_EQ(closing.back(), c.n - 1) << "the last counted row closes a point";
            }
        }
    }
}

// Both builders must agree with ClosingRows on the number of points, on either side of the steps
// where the group size changes.
TEST(LogChartGrouping, ChartsDrawTheGroupedPoints) {
    for (int n : {0, 61, 62, 63, 6100, 6101, 40000}) {
        const LogChartColumns rows = Hands(n);
        const ChartGrouping g = GroupingFor(n);
        const ChartData win = BuildWinRateChart(rows, {});
        const ChartData tips = BuildTipsBankrollChart(rows, {});
        const int points = static_cast<int>(ClosingRows(g).size());
        EXPECT_EQ(win.Categories, points) << n;
        EXPECT_EQ(tips.Categories, points) << n;
        EXPECT_EQ(win.Title, "     Win Rate & Won/Lost");
        // With no rows there is no last cell to read. Won/Lost is measured from one cent above the
        // first bankroll: 62 rows end at 1061, so the last point is 1061 - 1000.01 = 60.99.
        if (n > 0) {
            // The last point is taken at the last counted row.
            EXPECT_DOUBLE_EQ(*win.Series[1].Cells.back(), (1000 + n - 1) - 1000.01) << n;
            EXPECT_DOUBLE_EQ(*tips.Series[0].Cells.back(), 1000 + n - 1) << n;
        }
    }
}

TEST(WinRateChart, SetUpAndValues) {
    // A checkpoint opens the scope at 1000; a group of hands ends back at 1000.
    const LogChartColumns rows = Rows({{'C', 0, 1000}, {'N', 0, 1000}, {'N', 10, 1010}, {'N', 10, 1000}});
    const ChartData d = BuildWinRateChart(rows, {});
    ASSERT_EQ(d.Series.size(), 2u);
    EXPECT_EQ(d.Series[0].Name, "Win Rate");
    EXPECT_EQ(d.Series[0].Kind, SeriesKind::Line);
    EXPECT_EQ(d.Series[1].Name, "Won/Lost");
    EXPECT_TRUE(d.Series[1].Secondary);
    EXPECT_EQ(d.ValueFormat, "0%;[RED]-0%");
    EXPECT_EQ(d.SecondaryFormat, "$0;[RED]-$0");
    EXPECT_TRUE(d.LegendShown);
    EXPECT_TRUE(d.SecondaryShown);
    ASSERT_EQ(d.Categories, 3);  // the checkpoint is not counted; the opening row with no bet is
    EXPECT_DOUBLE_EQ(*d.Series[1].Cells[0], -0.01);
    EXPECT_DOUBLE_EQ(*d.Series[0].Cells[0], 0);     // the first point's rate is always 0
    EXPECT_DOUBLE_EQ(*d.Series[0].Cells[1], 0.25);  // 9.99 won on 10 bet, capped at a quarter
    EXPECT_DOUBLE_EQ(*d.Series[1].Cells[2], -0.01);
    // The bankroll is one cent below the start after 20 bet in all: -0.01 / 20 = -0.0005, inside
    // the two bounds.
    EXPECT_LT(*d.Series[0].Cells[2], 0);
    EXPECT_GT(*d.Series[0].Cells[2], -0.001);
}

// The rate is the amount won over the total bet. Ending at 1025 gives 24.99 / 100 = 0.2499, just
// under the cap; 1025.5 would give 0.2549 and is held to 0.25.
TEST(WinRateChart, RateIsCappedAtAQuarterEitherWayAndTheAxisCoversIt) {
    struct Case {
        double end, rate;
    };
    // Bets of 100 in all; the start is one cent above the first bankroll.
    for (const Case& c : {Case{1025, 0.2499}, Case{1025.5, 0.25}, Case{1030, 0.25}, Case{960, -0.25},
                          Case{900, -0.25}, Case{990, -0.1001}}) {
        const ChartData d = BuildWinRateChart(Rows({{'N', 50, 1000}, {'N', 50, c.end}}), {});
        EXPECT_NEAR(*d.Series[0].Cells[1], c.rate, 1e-9) << c.end;
        ChartView view;
        view.resize(900, 600);
        view.Show(d, ChartLook{}, 4);
        // Stays null if there is no left axis or it has another type, and the assertion below then
        // stops the test before the pointer is used. The cast also accepts a QCategoryAxis, which
        // derives from QValueAxis.
        const QValueAxis* axis = nullptr;
        for (QAbstractAxis* a : view.Chart()->axes(Qt::Vertical))
            if (a->alignment() == Qt::AlignLeft) axis = qobject_cast<QValueAxis*>(a);
        ASSERT_NE(axis, nullptr);
        EXPECT_LE(axis->min(), std::min(0.0, c.rate)) << c.end;
        EXPECT_GE(axis->max(), std::max(0.0, c.rate)) << c.end;
    }
}

TEST(ChartValueAxis, AnEmptyLogShowsNoLabelTwiceAndNoMinusZero) {
    // Nothing logged: the money axes must not step finer than a dollar ("$0", "-$0").
    for (const ChartData& d : {BuildWinRateChart(Rows({}), {}), BuildTipsBankrollChart(Rows({}), {})}) {
        ChartView view;
        view.resize(900, 600);
        view.Show(d, ChartLook{}, 4);
        for (QAbstractAxis* a : view.Chart()->axes(Qt::Vertical)) {
            auto* axis = qobject_cast<QCategoryAxis*>(a);
            ASSERT_NE(axis, nullptr);
            QStringList shown;
            // Markup and zero-width spaces are stripped first, so two labels that look alike on
            // screen also compare equal.
            for (QString label : axis->categoriesLabels()) {
                label.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(QChar(0x200B));
                EXPECT_FALSE(shown.contains(label)) << label.toStdString() << " twice on " << d.Title;
                EXPECT_FALSE(label.startsWith(QStringLiteral("-$0")) || label == QStringLiteral("-0%"))
                    << label.toStdString();
                shown << label;
            }
            // Keeps the checks above from passing on an axis without labels.
            EXPECT_GE(shown.size(), 2);
        }
    }
}

// Tips add up along the log, so the second cell is 1 + 2 = 3. A negative bankroll switches
// stacking off and swaps the series, putting tips at index 0.
TEST(TipsBankrollChart, StacksBankrollAndTipsUnlessTheBankrollWentBelowZero) {
    const ChartData up = BuildTipsBankrollChart(Rows({{'N', 10, 100, 0, 1}, {'N', 10, 50, 0, 2}}), {});
    EXPECT_TRUE(up.Stacked);
    EXPECT_FALSE(up.LegendShown);
    EXPECT_EQ(up.ValueFormat, "$0;[RED]-$0");
    EXPECT_DOUBLE_EQ(*up.Series[0].Cells[1], 50);
    EXPECT_DOUBLE_EQ(*up.Series[1].Cells[1], 3);

    // The dip lies at a row that closes no point when drawn (70 rows, groups of 2): still swapped.
    std::vector<RowSpec> specs(70, RowSpec{'N', 10, 100, 0, 1});
    // Index 2 lies inside the second pair of rows, which closes at index 3, so the builder has to
    // look at the rows themselves and not just at the drawn points.
    specs[2].money = -5;
    const ChartData down = BuildTipsBankrollChart(Rows(specs), {});
    EXPECT_FALSE(down.Stacked);
    EXPECT_DOUBLE_EQ(*down.Series[0].Cells.back(), 70);  // tips first
    EXPECT_DOUBLE_EQ(*down.Series[1].Cells.back(), 100);
}

// The 'X' row makes session 2 a tournament, so the tip of 5 on its 'N' row is left out. The three
// counted rows give running tips of 1, 1 and 2.
TEST(TipsBankrollChart, TournamentSessionsAddNoTipsAndOthersStillDo) {
    // Session 1 an ordinary one, session 2 a tournament, session 3 ordinary again.
    const LogChartColumns rows = Rows({{'N', 10, 100, 0, 1, 1},
                                       {'C', 0, 100, 0, 0, 2},
                                       {'X', 0, 100, 0, 0, 2},
                                       {'N', 10, 100, 0, 5, 2},
                                       {'N', 10, 100, 0, 1, 3}});
    const ChartData d = BuildTipsBankrollChart(rows, {});
    ASSERT_EQ(d.Categories, 3);
    EXPECT_DOUBLE_EQ(*d.Series[1].Cells[0], 1);
    EXPECT_DOUBLE_EQ(*d.Series[1].Cells[1], 1);
    EXPECT_DOUBLE_EQ(*d.Series[1].Cells[2], 2);
    // The same build without the tournament session: every tip counts, nothing carried over.
    const ChartData later =
        BuildTipsBankrollChart(Rows({{'N', 10, 100, 0, 1, 3}, {'N', 10, 100, 0, 1, 3}}), {});
    EXPECT_DOUBLE_EQ(*later.Series[1].Cells[1], 2);
}

TEST(LogCharts, DamagedRowsNeitherCrashNorOverflow) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // One above the lowest value, which is exactly -kMax, so negating it still fits in 64 bits.
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min() + 1;
    LogChartColumns rows = Rows({{'N'}, {'?'}, {'\0'}, {'N'}, {'2'}, {'N'}});
    // Paired with the markers below, money less markers passes the 64-bit range in both directions
    // on the first two rows.
    rows.currentmoney = {kMax, kMin, 0, kNo, kMax, kMin};
    rows.logmarkers = {kMin, kMax, kNo, 0, kMin, kMax};
    rows.logbet = {kMax, kMax, kNo, kNo, kMax, -5};
    rows.tips = {kMax, kMax, kNo, kNo, kMax, kMin};
    for (const std::string name : {"Win Rate & Won/Lost", "Tips & Bankroll"}) {
        const ChartData d = BuildLogChart(name, rows, {true});
        EXPECT_EQ(d.Categories, 5) << name;  // the row without a kind is not counted
        EXPECT_TRUE(d.Smoothed);
        for (const ChartSeries& s : d.Series)
            for (const auto& cell : s.Cells)
                EXPECT_TRUE(cell.has_value());
    }
    // A row with no money repeats the point before it.
    const ChartData d = BuildWinRateChart(rows, {});
    // The '\0' row is skipped, so cell 2 belongs to the fourth row, whose money is kNo, and cell 1
    // to the '?' row.
    EXPECT_EQ(*d.Series[1].Cells[2], *d.Series[1].Cells[1]);
}

// An unknown name gives a chart with one series and no categories, and the finished title keeps
// its padding spaces on both sides.
TEST(LogCharts, UnknownChartIsEmptyWithItsTitle) {
    const ChartData d = BuildLogChart("No Such Chart", Hands(5), {});
    EXPECT_EQ(d.Categories, 0);
    EXPECT_EQ(d.Series.size(), 1u);
    EXPECT_EQ(FinishedTitle(d), "         No Such Chart  ");
}

}  // namespace
}  // namespace ovanta
