#pragma once

#include <string>

#include "charts/ChartData.h"
#include "charts/LogCharts.h"

namespace ovanta {

// The count charts (eight: hands, initial bets, amount won and advantage by true and by running
// count) and the deck depth charts (the same four by round within the shoe). Each counted row with
// a bet adds to the bin of its count or depth; a row with no bet (a fresh bankroll's opening row)
// only sets the base of the results. A name that is neither gives nothing.
bool IsBinChart(const std::string& chartName);
ChartData BuildBinChart(const std::string& chartName, const LogChartColumns& rows);

}  // namespace ovanta
