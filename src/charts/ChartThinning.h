#pragma once

#include <vector>

#include "charts/ChartData.h"

namespace ovanta {

// Thinning for drawing only: the built chart keeps every category.

// Merges runs of neighbouring categories so that at most maxCategories remain. A high-low-close
// chart takes the run's highest high, lowest low and last close; bars take the run's last
// category. The merged category keeps the label (or the number) of the run's last one. Other charts and
// charts already small enough come back unchanged.
ChartData MergeCategories(const ChartData& data, int maxCategories);

// A line with more points than pixel columns: per column of the x range the first point, the
// lowest and the highest (in x order) and the last, so the drawn line keeps every extreme.
std::vector<CurvePoint> MinMaxPerColumn(const std::vector<CurvePoint>& points, int columns);

}  // namespace ovanta
