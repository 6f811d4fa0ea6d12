#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stats/StatsToolState.h"

namespace ovanta {

class TableTools;
struct Game;
struct Services;

// The table's log tools: "statistics tables" opens the statistics window beside the table,
// modeless, or raises it when it is open; "maintain logs" shows the log maintenance window
// modally and starts a new session at the table (the state's NewLog2) when it deleted the
// current logs; "display playing logs", "do it yourself stats" and "customize popup stats"
// show the log spread sheet, the session summary and the customize-stats dialog. The shared
// state is handed back for the table to set NewLog2.
std::shared_ptr<StatsToolState> RegisterStatsTools(TableTools& tools);

// The table's New Trip/Session question for its commands: the dialog over the table, answered
// "0" for a new trip, "1" for a new session and "" when left with Exit; introduced through the
// tools' state.
std::function<std::string()> NewTripQuestion(Game& game, Services& services, QWidget& table,
                                             std::shared_ptr<StatsToolState> state);

}  // namespace ovanta
