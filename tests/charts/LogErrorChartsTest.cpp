/*
 * Checks the charts drawn from the error codes stored per hand: error rate, playing, over/under
 * and betting errors, and the summary ring. Helpers make rows from a map of error kind to code,
 * ChartColumns turns them into log columns, and the builders' series are compared with percentages
 * worked out by hand. PercentShares and RingShareLabels are then run on the results to check what
 * is drawn where the data holds gaps, zeros or negative values. The last test clears the columns a
 * chart does not ask for and expects the same chart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ChartRows.h"
#include "charts/LogErrorCharts.h"

namespace ovanta {
namespace {

using test::ChartColumns;
using test::ChartRow;
using ::testing::ElementsAre;

// Makes a row from error codes keyed by kind. A kind left out of the map counts as having no code,
// which differs from a code of 0.
ChartRow Codes(std::map<int, int> codes, char bj = 'N') {
    ChartRow r;
    r.bj = bj;
    r.codes = std::move(codes);
    return r;
}

// Kind 0 varies from row to row while the other kinds stay constant. Row index 100 alone gets the
// code 100, so the last point of a 101-row log can be recognised.
std::vector<ChartRow> ErrorHands(int n) {
    std::vector<ChartRow> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(Codes({{0, i == 100 ? 100 : i % 50}, {1, 1}, {8, 2}, {9, 3}, {10, 4}, {14, 5}}));
    return rows;
}

TEST(ErrorCharts, ThinnedToTheGroupedPoints) {
    using Builder = ChartData (*)(const LogChartColumns&, const LogChartSwitches&);
    struct Chart {
        const char* name;
        Builder build;
        // Expected last cell of the first series. Error Rate draws 100 less the code of kind 0,
        // hence 0; Playing and Over/Under divide the codes 1 and 4 by 100; Betting keeps its code
        // 5 as it is.
        double lastOfSeries1;  // at the 101st row, whose right code is 100
    };
    const Chart charts[] = {{"Error Rate", BuildErrorRateChart, 0},
                            {"Playing Errors", BuildPlayingErrorsChart, 0.01},
                            {"Over/Under Errors", BuildOverUnderErrorsChart, 0.04},
                            {"Betting Errors", BuildBettingErrorsChart, 5}};
    for (const auto& [name, build, last] : charts) {
        for (const auto& [n, points] : {std::pair{61, 61}, {62, 31}, {101, 51}, {0, 0}}) {
            std::vector<ChartRow> rows = ErrorHands(n);
            // Checkpoint and tournament rows at the end close no point.
            rows.push_back(Codes({{0, 7}}, 'C'));
            // Had these two rows been counted, the empty log would show points, and the last Error
            // Rate cell would be 100 - 7 = 93 instead of 0.
            rows.push_back(Codes({{0, 7}}, 'X'));
            const ChartData d = build(ChartColumns(rows), {});
            EXPECT_EQ(d.Title, std::string("     ") + name);
            EXPECT_EQ(d.Categories, points) << name << " " << n;
            // 101 rows make 50 pairs and one row left over, so the last point is the row at index
            // 100 by itself.
            if (n == 101) {
                EXPECT_DOUBLE_EQ(*d.Series[0].Cells.back(), last) << name;
            }
        }
    }
}

// The first series is 100 less the code and the second is the code. Read as signed bytes, 200 and
// 255 would turn into -56 and -1; unsigned, both pass 100 and are held there.
TEST(ErrorRateChart, WrongAndRightStackedToTheWhole) {
    // Code 200 and 255 are damaged rows: read as unsigned bytes, held to 100.
    const ChartData d =
        BuildErrorRateChart(ChartColumns({Codes({{0, 0}}), Codes({{0, 25}}), Codes({{0, 100}}),
                                          Codes({{0, 200}}), Codes({{0, 255}}), Codes({})}),
                            {true});
    EXPECT_TRUE(d.Stacked);
    EXPECT_TRUE(d.PercentStacked);
    EXPECT_TRUE(d.Smoothed);
    EXPECT_FALSE(d.LegendShown);
    ASSERT_EQ(d.Categories, 6) << "a row without a code still closes its point";
    // An unwritten cell comes back as NaN, which equals nothing under a plain comparison, so the
    // NaN-sensitive matcher is needed.
    EXPECT_THAT(test::Cells(d, 0), ::testing::Pointwise(::testing::NanSensitiveDoubleEq(),
                                                        std::vector<double>{100, 75, 0, 0, 0, std::nan("")}));
    EXPECT_THAT(test::Cells(d, 1),
                ::testing::Pointwise(::testing::NanSensitiveDoubleEq(),
                                     std::vector<double>{0, 25, 100, 100, 100, std::nan("")}));
    // Indexed by series, then by category. The row without a code has nothing to divide by, and
    // its shares are 0 in both series.
    const auto shares = PercentShares(d);
    EXPECT_DOUBLE_EQ(shares[0][1] + shares[1][1], 1.0);
    EXPECT_DOUBLE_EQ(shares[0][5] + shares[1][5], 0.0);
}

// Mostly distinct codes reveal a swapped series. Kind 7 holds 50 but is drawn by neither chart, so
// 0.5 must not turn up among the values; kind 13 feeds Insurance, the last playing series.
TEST(PlayingAndOverUnderErrors, SeriesAndCodes) {
    const LogChartColumns rows = ChartColumns({Codes({{1, 0},
                                                      {2, 25},
                                                      {3, 100},
                                                      {4, 1},
                                                      {5, 2},
                                                      {6, 3},
                                                      {7, 50},
                                                      {13, 99},
                                                      {10, 25},
                                                      {11, 200},
                                                      {12, 0}})});
    const ChartData playing = BuildPlayingErrorsChart(rows, {});
    std::vector<std::string> names;
    std::vector<double> values;
    for (const ChartSeries& s : playing.Series) {
        names.push_back(s.Name);
        values.push_back(*s.Cells[0]);
        EXPECT_EQ(s.Kind, SeriesKind::Line);
        EXPECT_EQ(s.PenPoints, 0) << "the window's pen width";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Surrender", "Split", "Soft DD", "Hard DD", "Soft H/S",
                                               "Hit/Stand", "Insurance"}));
    EXPECT_THAT(values, ElementsAre(0, 0.25, 1, 0.01, 0.02, 0.03, 0.99));
    EXPECT_EQ(playing.ValueFormat, "0%");
    EXPECT_TRUE(playing.LegendShown);

    const ChartData ou = BuildOverUnderErrorsChart(rows, {});
    ASSERT_EQ(ou.Series.size(), 3u);
    EXPECT_EQ(ou.Series[2].Name, "Should be No Bet");
    // Kinds 10, 11 and 12 feed the three series in that order. The code 200 of kind 11 is held to
    // 100 and so gives 1.0.
    EXPECT_THAT(test::Cells(ou, 0), ElementsAre(0.25));
    EXPECT_THAT(test::Cells(ou, 1), ElementsAre(1.0));
    EXPECT_THAT(test::Cells(ou, 2), ElementsAre(0.0));
}

// Correct is 100 less the codes of kinds 14, 8 and 9: 100 - 10 - 5 - 3 = 82 in the first row and
// 100 - 60 - 50 - 0 = -10 in the second. The third row has no code for kind 9, so no remainder can
// be formed.
TEST(BettingErrorsChart, CorrectIsTheRestEvenBelowZero) {
    const ChartData d =
        BuildBettingErrorsChart(ChartColumns({Codes({{14, 10}, {8, 5}, {9, 3}}),
                                              Codes({{14, 60}, {8, 50}, {9, 0}}), Codes({{14, 10}, {8, 5}})}),
                                {});
    EXPECT_TRUE(d.PercentStacked);
    EXPECT_TRUE(d.LegendShown);
    EXPECT_EQ(d.Series[3].Name, "Correct");
    EXPECT_THAT(test::Cells(d, 0), ElementsAre(10, 60, 10));
    EXPECT_THAT(test::Cells(d, 1), ElementsAre(5, 50, 5));
    EXPECT_EQ(*d.Series[3].Cells[0], 82);
    EXPECT_EQ(*d.Series[3].Cells[1], -10) << "kept in the data";
    EXPECT_FALSE(d.Series[3].Cells[2]) << "a code missing leaves Correct unwritten";
    // The negative Correct is taken as 0 before the shares are formed, which makes the whole of
    // the second row 60 + 50 = 110 and not 100.
    const auto shares = PercentShares(d);
    EXPECT_DOUBLE_EQ(shares[3][1], 0) << "drawn as 0";
    EXPECT_DOUBLE_EQ(shares[0][1], 60.0 / 110);
    EXPECT_DOUBLE_EQ(shares[3][0], 0.82);
}

// The ring shows one hand, not an average: one category with nine series of one cell. Its row is
// the last counted one, so the trailing checkpoint with code 100 for kind 1 must not change the
// first slice from 0.
TEST(ErrorSummaryChart, TheLastHandsNineKinds) {
    const std::map<int, int> codes{{1, 0},  {2, 10},  {3, 20},  {4, 30}, {5, 40},
                                   {6, 50}, {13, 60}, {10, 70}, {11, 80}};
    std::vector<ChartRow> rows = ErrorHands(199);
    rows.push_back(Codes(codes));
    rows.push_back(Codes({{1, 100}}, 'C'));
    ChartData d = BuildErrorSummaryChart(ChartColumns(rows));
    EXPECT_EQ(d.Kind, ChartKind::Ring);
    ASSERT_EQ(d.Categories, 1);
    std::vector<double> values;
    std::vector<std::string> names;
    for (const ChartSeries& s : d.Series) {
        values.push_back(*s.Cells[0]);
        names.push_back(s.Name);
    }
    EXPECT_THAT(values, ElementsAre(0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8));
    EXPECT_EQ(names[7], "Over Bet");
    EXPECT_EQ(names[8], "Under Bet");
    // Labels are shares of the slices' sum, not the codes themselves: the nine values add up to
    // 3.6, and 0.7 / 3.6 is 19.4 percent, shown as 19%.
    const std::vector<std::string> labels = RingShareLabels(d);
    EXPECT_EQ(labels[7], "19%");
    EXPECT_EQ(labels[0], "0%");

    // No error of any kind: an empty ring with no percentages.
    std::map<int, int> zero;
    for (const auto& [kind, code] : codes)
        zero[kind] = 0;
    // The sum is 0 here, so no share can be formed, yet the hand still makes its category.
    d = BuildErrorSummaryChart(ChartColumns({Codes(zero)}));
    EXPECT_EQ(d.Categories, 1);
    EXPECT_TRUE(RingShareLabels(d).empty());

    // An opening row last: every slice unwritten; no counted row: no category.
    EXPECT_TRUE(RingShareLabels(BuildErrorSummaryChart(ChartColumns({Codes(codes), Codes({})}))).empty());
    // A tournament row alone leaves nothing to take the slices from.
    EXPECT_EQ(BuildErrorSummaryChart(ChartColumns({Codes(codes, 'X')})).Categories, 0);
}

// The reader fetches only the error columns a chart names: built from those alone, each chart is
// the chart built from every column.
TEST(ErrorCharts, ReadOnlyTheKindsTheyDraw) {
    // The formula keeps codes within 0 to 100 and gives the 16 kinds of a row 16 different codes,
    // so reading a wrong column shows up. Of the 130 rows 15 are checkpoints; the other 115 are
    // thinned to 58 points.
    std::vector<ChartRow> specs;
    for (int i = 0; i < 130; ++i) {
        std::map<int, int> codes;
        for (int kind = 0; kind < 16; ++kind)
            codes[kind] = (i * 7 + kind * 13) % 101;
        specs.push_back(Codes(codes, i % 9 == 0 ? 'C' : 'N'));
    }
    const LogChartColumns all = ChartColumns(specs);
    for (const char* name :
         {"Error Rate", "Playing Errors", "Over/Under Errors", "Betting Errors", "Error Summary"}) {
        const unsigned set = LogChartColumnsFor(name);
        EXPECT_NE(set & kChartColumnsErrors, 0u) << name;
        // If the set named the whole error mask, nothing would be cleared below and the comparison
        // would prove nothing.
        EXPECT_NE(set & kChartColumnsErrors, kChartColumnsErrors) << name << " reads kinds it does not draw";
        // A fresh copy per chart, so columns cleared for one name are back for the next.
        LogChartColumns read = all;
        for (int kind = 0; kind < 16; ++kind)
            if (!(set & (kChartColumnsErrorKind0 << kind)))
                read.ErrCodes[static_cast<std::size_t>(kind)].clear();
        const ChartData full = BuildLogChart(name, all, {});
        const ChartData part = BuildLogChart(name, read, {});
        // Must stop the test on a mismatch, because the loop below indexes both charts by the
        // first one's series count.
        ASSERT_EQ(full.Series.size(), part.Series.size()) << name;
        for (std::size_t s = 0; s < full.Series.size(); ++s)
            EXPECT_EQ(full.Series[s].Cells, part.Series[s].Cells) << name << " series " << s;
        EXPECT_EQ(full.Categories, part.Categories) << name;
    }
}

}  // namespace
}  // namespace ovanta
