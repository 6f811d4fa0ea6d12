/*
 * Holds the chart values a build writes cell by cell and the calculations for drawing them: axis
 * labels, percent shares, ring labels and smoothed curves. A build begins with DefaultChartData
 * and fills it through SetCell, which keeps the series' cell lists in step with the category
 * count. The other functions read their input and return new values, so they can be called
 * repeatedly on the same data.
 */
#include "charts/ChartData.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Rounding.h"

namespace ovanta {

// Category and series count from 1; a smaller number is ignored. Writing series 3 into fresh data
// also creates series 2, whose cells stay unwritten.
void ChartData::SetCell(int category, int series, double value) {
    if (category < 1 || series < 1) return;
    GrowCategories(category);
    while (static_cast<int>(Series.size()) < series)
        Series.emplace_back();
    // GrowCategories returns early when the count doesn't rise, so series added just above get
    // their cells here; without this the write below could run past the end.
    for (ChartSeries& s : Series)
        s.Cells.resize(static_cast<std::size_t>(Categories));
    Series[static_cast<std::size_t>(series - 1)].Cells[static_cast<std::size_t>(category - 1)] = value;
}

void ChartData::GrowCategories(int count) {
    if (count <= Categories) return;
    Categories = count;
    for (ChartSeries& s : Series)
        s.Cells.resize(static_cast<std::size_t>(Categories));
}

ChartData DefaultChartData(const std::string& chartName) {
    ChartData d;
    d.Name = chartName;
    d.Title = "     " + chartName;
    d.Series.emplace_back();
    return d;
}

std::string FinishedTitle(const ChartData& data) {
    return "    " + data.Title + "  ";
}

AxisLabel FormatAxisLabel(double value, const std::string& format) {
    static constexpr std::string_view kRed = "[RED]";
    std::string pattern = format;
    bool negativeRed = false;
    std::size_t section = 0;
    std::size_t start = 0;
    // The index runs one past the end so that the last section, which no semicolon closes, is
    // examined too.
    for (std::size_t i = 0; i <= pattern.size(); ++i) {
        if (i == pattern.size() || pattern[i] == ';') {
            const std::string_view part(pattern.data() + start, i - start);
            if (section == 1 && part.find(kRed) != std::string_view::npos) negativeRed = true;
            ++section;
            start = i + 1;
        }
    }
    for (std::size_t at = pattern.find(kRed); at != std::string::npos; at = pattern.find(kRed))
        pattern.erase(at, kRed.size());
    AxisLabel label;
    label.Text = FormatNumber(value, pattern);
    // A negative value whose text shows only zeros is not marked red.
    label.Red = negativeRed && value < 0 && !label.Text.empty() &&
                label.Text.find_first_of("123456789") != std::string::npos;
    return label;
}

double AxisLabelUnit(const std::string& format) {
    if (format.empty()) return 0;
    // The positive section decides; quoted or bracketed text is no digit place.
    const std::string_view first = std::string_view(format).substr(0, format.find(';'));
    int decimals = 0;
    bool afterPoint = false, percent = false, quoted = false, bracket = false;
    for (const char ch : first) {
        if (ch == '"') quoted = !quoted;
        if (quoted) continue;
        if (ch == '[') bracket = true;
        if (ch == ']') bracket = false;
        if (bracket) continue;
        if (ch == '.') afterPoint = true;
        if (ch == '%') percent = true;
        if (afterPoint && (ch == '0' || ch == '#')) ++decimals;
    }
    // "0.0%" has one decimal, and the percent sign divides by 100 again: 0.1 / 100 = 0.001.
    return std::pow(10.0, -decimals) / (percent ? 100.0 : 1.0);
}

std::vector<std::vector<double>> PercentShares(const ChartData& data) {
    const auto categories = static_cast<std::size_t>(std::max(0, data.Categories));
    std::vector<double> sums(categories, 0.0);
    const auto drawn = [](const ChartSeries& s, std::size_t c) {
        return c < s.Cells.size() && s.Cells[c] && *s.Cells[c] > 0 ? *s.Cells[c] : 0.0;
    };
    for (const ChartSeries& s : data.Series)
        for (std::size_t c = 0; c < categories; ++c)
            sums[c] += drawn(s, c);
    std::vector<std::vector<double>> out;
    out.reserve(data.Series.size());
    for (const ChartSeries& s : data.Series) {
        std::vector<double>& shares = out.emplace_back(categories, 0.0);
        // Cells of 1, 3 and -2 in one category sum to 4 and give 0.25, 0.75 and 0.
        for (std::size_t c = 0; c < categories; ++c)
            if (sums[c] > 0) shares[c] = drawn(s, c) / sums[c];
    }
    return out;
}

std::vector<std::string> RingShareLabels(const ChartData& data) {
    double total = 0;
    for (const ChartSeries& s : data.Series)
        if (!s.Cells.empty() && s.Cells[0] && *s.Cells[0] > 0) total += *s.Cells[0];
    if (!(total > 0)) return {};
    std::vector<std::string> labels;
    labels.reserve(data.Series.size());
    for (const ChartSeries& s : data.Series) {
        const double v = !s.Cells.empty() && s.Cells[0] && *s.Cells[0] > 0 ? *s.Cells[0] : 0.0;
        // Each share is rounded on its own, so the labels need not add up to 100: three equal
        // slices each read "33%".
        labels.push_back(std::to_string(RoundHalfEven(100 * v / total)) + "%");
    }
    return labels;
}

// Fewer than three points, or a factor below 1, come back unchanged. Otherwise n points yield n *
// factor + 1, so 3 points at factor 5 give 16.
std::vector<CurvePoint> SmoothedCurve(const std::vector<CurvePoint>& points, int factor) {
    if (points.size() < 3 || factor < 1) return points;
    std::vector<CurvePoint> q;
    q.reserve(points.size() + 2);
    // Doubling both ends clamps the curve: at t = 0 the first two weights are 0.5 each and fall on
    // the same point.
    q.push_back(points.front());
    q.insert(q.end(), points.begin(), points.end());
    q.push_back(points.back());
    std::vector<CurvePoint> out;
    out.reserve((q.size() - 2) * static_cast<std::size_t>(factor) + 1);
    for (std::size_t j = 0; j + 2 < q.size(); ++j) {
        for (int step = 0; step < factor; ++step) {
            const double t = static_cast<double>(step) / factor;
            // The three weights sum to 1 for every t, so the curve stays within the range of its
            // control points but needn't pass through the inner ones.
            const double a = 0.5 * (1 - t) * (1 - t);
            const double b = -t * t + t + 0.5;
            const double c = 0.5 * t * t;
            out.push_back(
                {a * q[j].X + b * q[j + 1].X + c * q[j + 2].X, a * q[j].Y + b * q[j + 1].Y + c * q[j + 2].Y});
        }
    }
    // t stops short of 1 in the last span, so the end point is added here.
    out.push_back(points.back());
    return out;
}

}  // namespace ovanta
