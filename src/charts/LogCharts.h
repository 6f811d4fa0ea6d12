#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "charts/ChartData.h"

namespace ovanta {

// Which columns a chart reads beside the ones every log chart reads (kind, user, trip, session,
// bet, money, markers, tips).
enum LogChartColumnSet : unsigned {
    kChartColumnsBase = 0,
    kChartColumnsSideBet = 1,  // logsidebet, logoverunder
    kChartColumnsCounts = 2,   // logcounttrue_before, LogCountTrue, logcountwhole
    kChartColumnsHand = 4,     // loghand
    kChartColumnsSeats = 8,    // the six seat bankrolls, logrountstart
    // One bit per error kind from this bit up: logerrarray0 and LogErrArray1..15.
    kChartColumnsErrorKind0 = 1u << 8,
    kChartColumnsErrors = 0xFFFFu << 8,
    // The error columns are wanted at the scope's last counted row only (read there alone).
    kChartColumnsErrorsAtLastRow = 1u << 24,
};
// The bits of the error kinds a chart reads, by kind number 0..15.
constexpr unsigned ChartErrorColumns(std::initializer_list<int> kinds) {
    unsigned set = 0;
    for (int kind : kinds)
        set |= kChartColumnsErrorKind0 << kind;
    return set;
}
unsigned LogChartColumnsFor(std::string_view chartName);

// The rows of a scope in IDNL order, one vector per column the log charts read. Money columns
// hold the log's doubled amounts; kNoValue (kNoNumber for the narrower columns) marks a cell the
// row's writer left unset, and logbj is '\0' when the row has no kind. A column a chart does not
// read is left empty and reads as unset.
struct LogChartColumns {
    static constexpr std::int64_t kNoValue = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int32_t kNoNumber = std::numeric_limits<std::int32_t>::min();
    // A percent code: its character read as an unsigned byte; kNoCode when the cell has none.
    static constexpr std::int16_t kNoCode = -1;

    std::vector<char> logbj;
    std::vector<std::int64_t> logbet;
    std::vector<std::int64_t> currentmoney;
    std::vector<std::int64_t> logmarkers;
    std::vector<std::int64_t> tips;
    std::vector<std::int32_t> loguser;
    std::vector<std::int32_t> trip;
    std::vector<std::int32_t> logsession;

    std::vector<char> logsidebet;
    std::vector<std::int64_t> logoverunder;
    std::vector<std::int32_t> logcounttrue_before;
    std::vector<std::int32_t> LogCountTrue;
    std::vector<std::int32_t> logcountwhole;
    std::vector<std::int32_t> loghand;
    // logerrarray0 at 0, LogErrArray1..15 at 1..15.
    std::array<std::vector<std::int16_t>, 16> ErrCodes;
    // logseatsmoney1 at 0, logseatsmoneya1..5 at 1..5.
    std::array<std::vector<std::int64_t>, 6> Seats;
    std::vector<std::int32_t> logrountstart;

    std::size_t Rows() const { return logbj.size(); }
    // The cell of row i of a column, unset when the column was not read.
    template <typename T>
    static T Cell(const std::vector<T>& column, std::size_t i, T unset) {
        return i < column.size() ? column[i] : unset;
    }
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
