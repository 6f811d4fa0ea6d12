#pragma once

#include <string>
#include <vector>

#include "charts/ChartData.h"
#include "journal/JournalGrid.h"

namespace ovanta {

// "Cumulative Win" (the running result after and before expenses) and "Cumulative EV" (the same
// per dollar bet, 0 while nothing was bet) over the journal's shown sessions in grid order. The
// sums are money; an empty value leaves the sums that use it as they were.
bool IsJournalChart(const std::string& chartName);
ChartData BuildJournalChart(const std::string& chartName, const std::vector<JournalChartRow>& rows,
                            bool smoothing);

}  // namespace ovanta
