#pragma once

namespace ovanta {

class TableTools;

// The table's "statistics tables" tool: opens the statistics window beside the table, modeless,
// or raises it when it is open.
void RegisterStatsTools(TableTools& tools);

}  // namespace ovanta
