#pragma once

#include <string>

#include "charts/ChartData.h"
#include "drills/TestScriptRecord.h"

namespace ovanta {

// "OVTest Ratings", "OVTest Accuracy" and "OVTest Speed": one stacked area per step ("Step 1"...)
// over the script's recorded runs, oldest first. A run whose first step has neither rating nor
// speed is not drawn; a script with no run shows the no-data panel. A step count outside 0..15
// counts as the nearer end; a run counter outside 0..99 starts the walk at slot 0.
bool IsScriptChart(const std::string& chartName);
ChartData BuildScriptChart(const std::string& chartName, const TestScriptRecord& script, bool smoothing);

}  // namespace ovanta
