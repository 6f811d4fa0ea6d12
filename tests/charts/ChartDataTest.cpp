/*
 * Checks the plain data side of the charts without a window: the text and colour of axis labels,
 * the points of a smoothed curve, and a chart's cell grid as it grows.
 */
#include <gtest/gtest.h>

#include "charts/ChartData.h"

namespace ovanta {
namespace {

TEST(ChartAxisFormat, RedSectionMarksNegativeLabels) {
    struct Case {
        double value;
        const char* format;
        const char* text;
        bool red;
    };
    // -0.25 takes the second section of its format, which gives "-25%" in red. 0 goes with the
    // positive values, and a format of one section keeps the minus sign without any red.
    const Case cases[] = {
        {0.25, "0%;[RED]-0%", "25%", false},
        {-0.25, "0%;[RED]-0%", "-25%", true},
        {0, "0%;[RED]-0%", "0%", false},
        {-120, "$0;[RED]-$0", "-$120", true},
        {1500, "$0;[RED]-$0", "$1500", false},
        {12.34, "0.0", "12.3", false},
        {-3, "0", "-3", false},
    };
    for (const Case& c : cases) {
        const AxisLabel label = FormatAxisLabel(c.value, c.format);
        EXPECT_EQ(label.Text, c.text) << c.value << " " << c.format;
        EXPECT_EQ(label.Red, c.red) << c.value << " " << c.format;
    }
}

TEST(ChartSmoothing, QuadraticSplineKeepsEndsAndStaysInsideTheHull) {
    const std::vector<CurvePoint> points{{1, 0}, {2, 10}, {3, 0}, {4, 10}};
    const auto curve = SmoothedCurve(points);
    // Four points give 21 on the curve. curve[5], checked below, is the middle of (1, 0) and (2,
    // 10), that is (1.5, 5).
    ASSERT_EQ(curve.size(), points.size() * 5 + 1);
    EXPECT_DOUBLE_EQ(curve.front().X, 1);
    EXPECT_DOUBLE_EQ(curve.front().Y, 0);
    EXPECT_DOUBLE_EQ(curve.back().X, 4);
    EXPECT_DOUBLE_EQ(curve.back().Y, 10);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_GE(curve[i].X, curve[i - 1].X);
        EXPECT_GE(curve[i].Y, 0);
        EXPECT_LE(curve[i].Y, 10);
    }
    // Segment joins lie half way between control points.
    EXPECT_DOUBLE_EQ(curve[5].X, 1.5);
    EXPECT_DOUBLE_EQ(curve[5].Y, 5);
    // Too few points to smooth stay as they are.
    EXPECT_EQ(SmoothedCurve({{1, 1}, {2, 2}}).size(), 2u);
}

TEST(ChartDataCells, GrowAndLeaveUnwrittenCellsOut) {
    ChartData d = DefaultChartData("x");
    // SetCell counts from 1, the vectors from 0: (3, 2) lands in Series[1].Cells[2], and the first
    // series gets an empty cell there.
    d.SetCell(3, 2, 1.5);
    EXPECT_EQ(d.Categories, 3);
    ASSERT_EQ(d.Series.size(), 2u);
    EXPECT_FALSE(d.Series[0].Cells[2].has_value());
    EXPECT_EQ(d.Series[1].Cells[2], 1.5);
    d.GrowCategories(2);
    EXPECT_EQ(d.Categories, 3);
    d.SetCell(0, 1, 1);  // no category 0
    EXPECT_EQ(d.Categories, 3);
}

}  // namespace
}  // namespace ovanta
