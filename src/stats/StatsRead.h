#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/LogScopeStatement.h"
#include "stats/LogCodes.h"
#include "stats/StatsAccumulators.h"

namespace ovanta {

// One read of the log for the statistics window: the file, the statements of the scope, what the
// window kept from its last query and the seat option checked.
struct StatsReadRequest {
    std::filesystem::path LogFile;
    std::vector<LogRowCondition> Conditions;
    StatsCarry Carry;
    std::int16_t SeatOption = 3;
};

struct StatsReadResult {
    bool Cancelled = false;
    std::string Error;  // empty when the log was read
    StatsAccumulators Totals;
};

// The statements of a scope for a player; none for a value that is no scope. Custom takes the
// tree's nodes in their order; without nodes it reads as the session.
std::vector<LogRowCondition> ScopeConditions(std::int16_t scope, std::int32_t player, std::int32_t trip,
                                             std::int32_t session, const std::vector<LogNodeKey>& nodes);

// Reads the rows of each statement through its own read-only connection, stepping SQLite itself,
// and accumulates them. Stops early when cancelled is set. Safe to run on any thread.
StatsReadResult ReadStatsLog(const StatsReadRequest& request, const std::atomic<bool>& cancelled);

// Only the rows, for the benchmark and tests.
bool ReadStatsRows(const std::filesystem::path& file, const std::vector<LogRowCondition>& conditions,
                   const std::atomic<bool>& cancelled, std::vector<StatsQueryRows>& queries,
                   std::string& error);

using StatsReadFunction = std::function<StatsReadResult(const StatsReadRequest&, const std::atomic<bool>&)>;

}  // namespace ovanta
