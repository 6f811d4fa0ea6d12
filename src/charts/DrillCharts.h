#pragma once

#include <string>

#include "charts/ChartData.h"
#include "drills/DrillStats.h"

namespace ovanta {

// The statistics record and sub-drill of a drill chart ID: kind = (ID - 100) div 20 + 1.
struct DrillChartKey {
    int Kind = 0;
    int SubDrill = 0;
};
DrillChartKey DrillChartKeyFor(int chartId);

// The runs of one sub-drill, oldest first: rating and accuracy, or speed and total time when
// drillTimings is not 0. A sub-drill never run, or with no run to draw, gives the no-data text.
ChartData BuildDrillChart(const DrillStatsRecord& record, int chartId, const std::string& chartName,
                          std::int16_t drillTimings, bool smoothing);

}  // namespace ovanta
