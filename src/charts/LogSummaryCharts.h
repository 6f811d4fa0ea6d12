#pragma once

#include "charts/ChartData.h"
#include "charts/LogCharts.h"

namespace ovanta {

// "Sessions": one high-low-close mark per session, a session being a run of rows of one user,
// trip and session number (tournament rows left out). Not thinned: every session is a category.
ChartData BuildSessionsChart(const LogChartColumns& rows);

// "Side Bets": the running results of the Over/Black and the Under/Red bets and their total.
ChartData BuildSideBetsChart(const LogChartColumns& rows, const LogChartSwitches& switches);

// "Tournament": the six seat bankrolls over the tournament rows, thinned like the other lines.
ChartData BuildTournamentChart(const LogChartColumns& rows, const LogChartSwitches& switches);

// "Tournament Summary": one group of six bars per stage in whole dollars (halves to even), seats
// at 0 or below without a bar. Not thinned; ten empty categories when no tournament row is read.
ChartData BuildTournamentSummaryChart(const LogChartColumns& rows);

// "Counts vs. Bankroll": true and running count as lines, the money won since the start of the
// scope as an area against the secondary axis.
ChartData BuildCountsVsBankrollChart(const LogChartColumns& rows, const LogChartSwitches& switches);

}  // namespace ovanta
