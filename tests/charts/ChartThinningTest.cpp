/*
 * Checks the two ways a crowded chart is cut down before drawing. MergeCategories joins runs of
 * neighbouring categories until they fit a limit, with a rule for each kind of chart, and
 * MinMaxPerColumn thins a curve while keeping its peaks. Both return a new result and leave their
 * input as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charts/ChartThinning.h"

namespace ovanta {
namespace {

using ::testing::ElementsAre;

// Each mark is {high, low, close} and becomes one category with a cell in each of three series.
// SetCell counts categories and series from 1, hence the early ++k and the s + 1.
ChartData HighLowClose(const std::vector<std::array<double, 3>>& marks) {
    ChartData d = DefaultChartData("Sessions");
    d.Kind = ChartKind::HighLowClose;
    d.Series.assign(3, ChartSeries{});
    int k = 0;
    for (const auto& m : marks) {
        ++k;
        for (int s = 0; s < 3; ++s)
            d.SetCell(k, s + 1, m[static_cast<std::size_t>(s)]);
    }
    return d;
}

// An unwritten cell comes out as -999, a value none of the marks use, so a gap shows up as a
// mismatch.
std::vector<double> Values(const ChartSeries& s) {
    std::vector<double> out;
    for (const auto& c : s.Cells)
        out.push_back(c.value_or(-999));
    return out;
}

TEST(MergeCategories, HighLowCloseTakesTheExtremesAndTheLastClose) {
    const ChartData d = HighLowClose({{10, 5, 8}, {12, 7, 9}, {11, 2, 3}, {20, 15, 16}, {30, 1, 29}});
    const ChartData merged = MergeCategories(d, 2);
    // Five categories under a limit of 2 need runs of 5 / 2 rounded up, which is 3. The first run
    // gives the highest high 12, the lowest low 2 and the close of its last mark, 3; the short
    // second run gives 30, 1 and 29.
    ASSERT_EQ(merged.Categories, 2);  // runs of 3: {1,2,3} and {4,5}
    EXPECT_THAT(Values(merged.Series[0]), ElementsAre(12, 30));
    EXPECT_THAT(Values(merged.Series[1]), ElementsAre(2, 1));
    EXPECT_THAT(Values(merged.Series[2]), ElementsAre(3, 29));
    EXPECT_EQ(merged.CategoryLabels, (std::vector<std::string>{"3", "5"}))
        << "numbered by their last category";
    EXPECT_EQ(MergeCategories(d, 5).Categories, 5) << "small enough: unchanged";
    EXPECT_EQ(d.Categories, 5) << "the model keeps every category";
}

TEST(MergeCategories, BarsKeepTheLastStageOfTheRun) {
    ChartData d = DefaultChartData("Tournament Summary");
    d.Series.assign(2, ChartSeries{"", SeriesKind::Bar, false, 0, {}});
    for (int c = 1; c <= 5000; ++c) {
        d.SetCell(c, 1, c);
        // The second series lacks its very last cell, although the rest of that run has values.
        if (c != 5000) d.SetCell(c, 2, -c);
        d.CategoryLabels.push_back(std::to_string(c));
    }
    const ChartData merged = MergeCategories(d, 600);
    // 5000 / 600 rounds up to 9 per run, and 5000 / 9 rounds up to 556 runs. The last run holds
    // only categories 4996 to 5000, so its bar shows 5000.
    ASSERT_EQ(merged.Categories, 556);  // runs of 9
    EXPECT_EQ(*merged.Series[0].Cells[0], 9);
    EXPECT_EQ(merged.CategoryLabels[0], "9");
    EXPECT_EQ(*merged.Series[0].Cells.back(), 5000);
    EXPECT_FALSE(merged.Series[1].Cells.back()) << "an unwritten last cell stays unwritten";

    ChartData lines = d;
    // One line series is enough to stop the merge; the other series is still a bar.
    lines.Series[0].Kind = SeriesKind::Line;
    EXPECT_EQ(MergeCategories(lines, 10).Categories, 5000) << "lines are not merged";
}

TEST(MinMaxPerColumn, KeepsEveryExtreme) {
    std::vector<CurvePoint> points;
    // A sawtooth of 0 to 9 with one spike up at 517 and one down at 200, which taking every n-th
    // point could miss.
    for (int i = 0; i < 1000; ++i)
        points.push_back({static_cast<double>(i), i == 517 ? 1e6 : (i == 200 ? -1e6 : i % 10)});
    const std::vector<CurvePoint> thinned = MinMaxPerColumn(points, 100);
    // Allows up to four points for each of the 100 columns. The first and last points must survive
    // as well, so that the curve still spans the whole axis.
    EXPECT_LE(thinned.size(), 400u);
    EXPECT_EQ(thinned.front().X, 0);
    EXPECT_EQ(thinned.back().X, 999);
    auto has = [&](double y) {
        return std::any_of(thinned.begin(), thinned.end(), [&](const CurvePoint& p) { return p.Y == y; });
    };
    EXPECT_TRUE(has(1e6));
    EXPECT_TRUE(has(-1e6));
    EXPECT_TRUE(std::is_sorted(thinned.begin(), thinned.end(),
                               [](const CurvePoint& a, const CurvePoint& b) { return a.X < b.X; }));
    // 600 columns would take 1200 points for two each, more than the 1000 there are.
    EXPECT_EQ(MinMaxPerColumn(points, 600).size(), 1000u) << "fewer points than two per column: unchanged";
}

}  // namespace
}  // namespace ovanta
