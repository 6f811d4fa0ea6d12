#pragma once

#include <string>

#include "charts/ChartData.h"
#include "charts/LogCharts.h"

namespace ovanta {

// The error charts over the per-kind percent codes of the hand rows: "Error Rate" (wrong and right
// stacked to 100 %), "Playing Errors" and "Over/Under Errors" (lines), "Betting Errors" (a percent
// stack with the correct bets) and "Error Summary" (a ring of the last hand's nine kinds). A code
// above 100 (a damaged row) counts as 100.
ChartData BuildErrorRateChart(const LogChartColumns& rows, const LogChartSwitches& switches);
ChartData BuildPlayingErrorsChart(const LogChartColumns& rows, const LogChartSwitches& switches);
ChartData BuildOverUnderErrorsChart(const LogChartColumns& rows, const LogChartSwitches& switches);
ChartData BuildBettingErrorsChart(const LogChartColumns& rows, const LogChartSwitches& switches);
ChartData BuildErrorSummaryChart(const LogChartColumns& rows);

// The error columns an error chart reads (LogChartColumnSet error bits); 0 for any other name.
unsigned ErrorChartColumns(std::string_view chartName);

}  // namespace ovanta
