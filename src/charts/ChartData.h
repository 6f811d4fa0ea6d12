#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/ChartLook.h"

namespace ovanta {

// What a chart build yields, as plain values the view draws.
enum class SeriesKind : std::uint8_t { Line, Area, Bar };

// How the categories are drawn: series over the categories (lines, areas and bars), one
// high-low-close mark per category (series high, low, close), or one ring whose slices are the
// series' first cells.
enum class ChartKind : std::uint8_t { Series, HighLowClose, Ring };

struct ChartSeries {
    std::string Name;
    SeriesKind Kind = SeriesKind::Line;
    bool Secondary = false;  // drawn against the secondary value axis
    int PenPoints = 0;       // 0: the window's pen width
    // One cell per category; an unwritten cell is left out.
    std::vector<std::optional<double>> Cells;
};

struct ChartData {
    std::string Name;
    // The section's title text ("     " + name, or its own); see FinishedTitle.
    std::string Title;
    ChartKind Kind = ChartKind::Series;
    std::vector<ChartSeries> Series;
    int Categories = 0;
    std::vector<std::string> CategoryLabels;  // empty: the categories are numbered
    bool Stacked = false;
    // Stacked to the whole height: each category's values as shares of their sum.
    bool PercentStacked = false;
    bool Smoothed = false;
    std::string ValueFormat;
    std::string SecondaryFormat;
    std::string CategoryTitle;
    std::string ValueTitle;
    std::string SecondaryTitle;
    bool SecondaryShown = false;
    bool LegendShown = false;  // below the plot
    // Bars drawn as cylinders where the view shows depth.
    bool Cylinders = false;
    // The chart's own view, kept in both looks; none: the look's.
    std::optional<ViewAngles> View;
    // Set: no chart; the panel shows this text.
    std::string NoDataText;

    // Writes a cell, growing the series' cells to the category count.
    void SetCell(int category, int series, double value);
    // Raises the category count (never lowers it).
    void GrowCategories(int count);
};

// A chart as a fresh build starts it: one series, nothing else.
ChartData DefaultChartData(const std::string& chartName);

// The title after the finishing steps: four blanks, the section's title, two blanks.
std::string FinishedTitle(const ChartData& data);

// One axis label: the text in the axis format and whether "[RED]" marks it red.
struct AxisLabel {
    std::string Text;
    bool Red = false;
};
AxisLabel FormatAxisLabel(double value, const std::string& format);
// The smallest step the format can show apart: 1 for "$0", 0.1 for "0.0", 0.01 for "0%"; 0 for
// no format.
double AxisLabelUnit(const std::string& format);

// The shares a percent stack draws: [series][category], each cell's part of its category's sum,
// a negative or unwritten cell as 0, a category whose sum is 0 all 0.
std::vector<std::vector<double>> PercentShares(const ChartData& data);

// The labels outside a ring's slices: each slice's share of the ring in whole percent ("19%"), one
// per series. Empty when the ring's total is 0 (an empty ring shows no percentages).
std::vector<std::string> RingShareLabels(const ChartData& data);

// A point of a drawn curve.
struct CurvePoint {
    double X = 0;
    double Y = 0;
};
// The quadratic B-spline (smoothing factor 5: five steps per control point) through the points
// given, clamped so that it starts at the first and ends at the last.
std::vector<CurvePoint> SmoothedCurve(const std::vector<CurvePoint>& points, int factor = 5);

}  // namespace ovanta
