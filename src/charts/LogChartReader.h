#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/LogCharts.h"
#include "platform/LogScopeStatement.h"

namespace ovanta {

// The statements of a log scope for the charts: one for 0, 1, 2 and 4; the node's own for 100
// (the session when there is no node); none for any other value, which reads no rows.
std::vector<LogRowCondition> ChartScopeConditions(std::int16_t scope, std::int32_t player, std::int32_t trip,
                                                  std::int32_t session,
                                                  const std::optional<LogRowCondition>& node);

struct LogChartRead {
    std::filesystem::path LogFile;
    std::vector<LogRowCondition> Conditions;
    // The chart's own columns beside the base ones (LogChartColumnSet bits).
    unsigned Columns = kChartColumnsBase;
};

// Reads the charts' columns of the rows forward only, in IDNL order, through its own read-only
// connection. False with the data base's message when the log cannot be read (rows then empty).
bool ReadLogChartColumns(const LogChartRead& read, LogChartColumns& rows, std::string& error);

using LogChartReadFunction = std::function<bool(const LogChartRead&, LogChartColumns&, std::string&)>;

}  // namespace ovanta
