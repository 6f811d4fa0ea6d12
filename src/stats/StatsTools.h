#pragma once

#include <memory>

#include "stats/StatsToolState.h"

namespace ovanta {

class TableTools;

// The table's log tools: "statistics tables" opens the statistics window beside the table,
// modeless, or raises it when it is open; "maintain logs" shows the log maintenance window
// modally and starts a new session at the table (the state's NewLog2) when it deleted the
// current logs; "display playing logs", "do it yourself stats" and "customize popup stats"
// show the log spread sheet, the session summary and the customize-stats dialog. The shared
// state is handed back for the table to set NewLog2.
std::shared_ptr<StatsToolState> RegisterStatsTools(TableTools& tools);

}  // namespace ovanta
