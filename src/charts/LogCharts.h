#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "charts/ChartData.h"

namespace ovanta {

// The rows of a scope in IDNL order, one vector per column the log charts read. Money columns
// hold the log's doubled amounts; kNoValue marks a cell the row's writer left unset, and logbj is
// '\0' when the row has no kind.
struct LogChartColumns {
    static constexpr std::int64_t kNoValue = std::numeric_limits<std::int64_t>::min();

    std::vector<char> logbj;
    std::vector<std::int64_t> logbet;
    std::vector<std::int64_t> currentmoney;
    std::vector<std::int64_t> logmarkers;
    std::vector<std::int64_t> tips;
    std::vector<std::int32_t> loguser;
    std::vector<std::int32_t> trip;
    std::vector<std::int32_t> logsession;

    std::size_t Rows() const { return logbj.size(); }
    void Clear();
    void Reserve(std::size_t rows);
};

// The charts' own counted row: a kind other than checkpoint and tournament (opening rows count).
inline bool ChartCountedRow(char logbj) {
    return logbj != '\0' && logbj != 'C' && logbj != 'X';
}

// How a log of N counted rows is thinned to at most 61 points: groups of G rows, P full groups.
struct ChartGrouping {
    std::int64_t N = 0;
    std::int64_t G = 0;
    std::int64_t P = 0;
};
ChartGrouping GroupingFor(std::int64_t countedRows);

// The points the drawing pass closes: the counted-row index (0-based among counted rows) at which
// each point closes, in order.
std::vector<std::int64_t> ClosingRows(const ChartGrouping& grouping);

// The window's switches a log chart reads.
struct LogChartSwitches {
    bool Smoothing = false;
};

// "Win Rate & Won/Lost" and "Tips & Bankroll" over the rows.
ChartData BuildWinRateChart(const LogChartColumns& rows, const LogChartSwitches& switches);
ChartData BuildTipsBankrollChart(const LogChartColumns& rows, const LogChartSwitches& switches);

// A log chart by name; a name no section knows gives the default chart with its title.
ChartData BuildLogChart(const std::string& chartName, const LogChartColumns& rows,
                        const LogChartSwitches& switches);

}  // namespace ovanta
