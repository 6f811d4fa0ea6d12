#pragma once

// Log rows for the chart tests, given in dollars and plain counts; every column is filled.

#include <cmath>
#include <map>
#include <vector>

#include "charts/LogCharts.h"

namespace ovanta::test {

struct ChartRow {
    char bj = 'N';
    double bet = 10;
    double money = 1000;
    double markers = 0;
    std::int32_t session = 1;
    std::int32_t user = 2;
    std::int32_t trip = 1;
    char side = 'N';
    double sideResult = 0;
    // Stored counts: the count plus 100.
    std::int32_t countBefore = 100;
    std::int32_t countTrue = 100;
    std::int32_t countWhole = 100;
    std::int32_t hand = 1;
    std::map<int, int> codes;   // kind -> character code; kinds not named have none
    std::vector<double> seats;  // six seats in dollars, or none
    std::int32_t roundStart = 0;
};

inline std::int64_t Doubled(double dollars) {
    return std::llround(dollars * 2);
}

inline LogChartColumns ChartColumns(const std::vector<ChartRow>& specs) {
    LogChartColumns c;
    for (const ChartRow& r : specs) {
        c.logbj.push_back(r.bj);
        c.logbet.push_back(Doubled(r.bet));
        c.currentmoney.push_back(Doubled(r.money));
        c.logmarkers.push_back(Doubled(r.markers));
        c.tips.push_back(0);
        c.loguser.push_back(r.user);
        c.trip.push_back(r.trip);
        c.logsession.push_back(r.session);
        c.logsidebet.push_back(r.side);
        c.logoverunder.push_back(Doubled(r.sideResult));
        c.logcounttrue_before.push_back(r.countBefore);
        c.LogCountTrue.push_back(r.countTrue);
        c.logcountwhole.push_back(r.countWhole);
        c.loghand.push_back(r.hand);
        for (int k = 0; k < 16; ++k) {
            const auto found = r.codes.find(k);
            c.ErrCodes[static_cast<std::size_t>(k)].push_back(
                found == r.codes.end() ? LogChartColumns::kNoCode : static_cast<std::int16_t>(found->second));
        }
        for (std::size_t s = 0; s < 6; ++s)
            c.Seats[s].push_back(s < r.seats.size() ? Doubled(r.seats[s]) : LogChartColumns::kNoValue);
        c.logrountstart.push_back(r.roundStart);
    }
    return c;
}

// The cells of one series, unwritten ones as NaN.
inline std::vector<double> Cells(const ChartData& d, std::size_t series) {
    std::vector<double> out;
    for (const auto& cell : d.Series.at(series).Cells)
        out.push_back(cell.value_or(std::nan("")));
    return out;
}

}  // namespace ovanta::test
