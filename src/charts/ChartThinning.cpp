/*
 * Reduces chart data to what a limited width can show, in two independent ways. MergeCategories
 * joins equal runs of neighbouring categories into one each, while MinMaxPerColumn picks existing
 * points of a curve and computes no new ones. Both leave their input untouched and return a plain
 * copy when there is nothing to thin.
 */
#include "charts/ChartThinning.h"

#include <algorithm>
#include <string>

namespace ovanta {

namespace {

bool AllBars(const ChartData& d) {
    return !d.Series.empty() && std::all_of(d.Series.begin(), d.Series.end(),
                                            [](const ChartSeries& s) { return s.Kind == SeriesKind::Bar; });
}

// A series shorter than the category count reads as unwritten past its end.
std::optional<double> CellAt(const ChartSeries& s, std::size_t c) {
    return c < s.Cells.size() ? s.Cells[c] : std::nullopt;
}

}  // namespace

ChartData MergeCategories(const ChartData& data, int maxCategories) {
    const bool hlc = data.Kind == ChartKind::HighLowClose && data.Series.size() >= 3;
    if ((!hlc && !(data.Kind == ChartKind::Series && AllBars(data))) || maxCategories < 1 ||
        data.Categories <= maxCategories)
        return data;
    const auto n = static_cast<std::size_t>(data.Categories);
    // Rounded up so the limit holds: 10 categories with at most 4 give runs of 3, hence 4 merged
    // categories, the last run holding only category 10.
    const std::size_t run =
        (n + static_cast<std::size_t>(maxCategories) - 1) / static_cast<std::size_t>(maxCategories);
    ChartData out = data;
    out.Categories = static_cast<int>((n + run - 1) / run);
    out.CategoryLabels.clear();
    for (ChartSeries& s : out.Series)
        s.Cells.assign(static_cast<std::size_t>(out.Categories), std::nullopt);
    for (std::size_t j = 0; j * run < n; ++j) {
        const std::size_t first = j * run;
        const std::size_t last = std::min(n, first + run) - 1;
        out.CategoryLabels.push_back(last < data.CategoryLabels.size() ? data.CategoryLabels[last]
                                                                       : std::to_string(last + 1));
        if (hlc) {
            std::optional<double> high, low, close;
            for (std::size_t c = first; c <= last; ++c) {
                if (const auto h = CellAt(data.Series[0], c)) high = high ? std::max(*high, *h) : *h;
                if (const auto l = CellAt(data.Series[1], c)) low = low ? std::min(*low, *l) : *l;
                // Each written close replaces the one before, so a run ending in an unwritten cell
                // still keeps its latest close. Bars below differ: an unwritten last cell leaves
                // the merged bar unwritten.
                if (const auto x = CellAt(data.Series[2], c)) close = *x;
            }
            out.Series[0].Cells[j] = high;
            out.Series[1].Cells[j] = low;
            out.Series[2].Cells[j] = close;
        } else {
            for (std::size_t s = 0; s < data.Series.size(); ++s)
                out.Series[s].Cells[j] = CellAt(data.Series[s], last);
        }
    }
    return out;
}

// Needs points in ascending x, as the range is read from the first and last one. Up to four points
// per column are kept.
std::vector<CurvePoint> MinMaxPerColumn(const std::vector<CurvePoint>& points, int columns) {
    if (columns < 1 || points.size() <= static_cast<std::size_t>(columns) * 2) return points;
    const double x0 = points.front().X;
    const double x1 = points.back().X;
    // Written as a negation so that a NaN end is caught along with a zero width, before the
    // division.
    if (!(x1 > x0)) return points;
    const double width = (x1 - x0) / columns;
    std::vector<CurvePoint> out;
    std::size_t i = 0;
    while (i < points.size()) {
        // The last point falls just past the final column and is pulled back: x from 1 to 101 in
        // 10 columns gives width 10, and 101 yields 10, clamped to 9.
        const int column = std::min(columns - 1, static_cast<int>((points[i].X - x0) / width));
        std::size_t end = i;
        std::size_t lo = i, hi = i;
        while (end < points.size() &&
               std::min(columns - 1, static_cast<int>((points[end].X - x0) / width)) == column) {
            if (points[end].Y < points[lo].Y) lo = end;
            if (points[end].Y > points[hi].Y) hi = end;
            ++end;
        }
        std::vector<std::size_t> keep{i, lo, hi, end - 1};
        // The four indices may coincide or be out of order: 20, 27, 23, 29 become 20, 23, 27, 29.
        // Sorting restores the x order and puts duplicates side by side, as unique() requires.
        std::sort(keep.begin(), keep.end());
        keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
        for (std::size_t k : keep)
            out.push_back(points[k]);
        i = end;
    }
    return out;
}

}  // namespace ovanta
