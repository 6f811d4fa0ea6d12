#pragma once

// What the log chart builders share: saturating sums, the net bankroll of a row, the starting
// bankroll of a scope and the walk over the counted rows that closes the grouped points.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/Money.h"
#include "charts/LogCharts.h"
#include "engine/LogEncoding.h"

namespace ovanta::chartpass {

constexpr std::int64_t kNo = LogChartColumns::kNoValue;

inline std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min() + 1;
    return r == kNo ? kNo + 1 : r;
}

inline std::int64_t SatSub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min() + 1;
    return r == kNo ? kNo + 1 : r;
}

inline Money SatAdd(Money a, Money b) {
    return Money::FromRaw(SatAdd(a.Raw(), b.Raw()));
}
inline Money SatSub(Money a, Money b) {
    return Money::FromRaw(SatSub(a.Raw(), b.Raw()));
}

// currentmoney - logmarkers in the log's doubled units; nothing when the money is unset. An unset
// marker column of an old row counts as no marker.
inline std::optional<std::int64_t> NetDoubled(const LogChartColumns& rows, std::size_t i) {
    const std::int64_t money = rows.currentmoney[i];
    if (money == kNo) return std::nullopt;
    const std::int64_t markers = rows.logmarkers[i] == kNo ? 0 : rows.logmarkers[i];
    return SatSub(money, markers);
}

// (currentmoney - logmarkers) / 2 in dollars.
inline std::optional<Money> NetBankroll(const LogChartColumns& rows, std::size_t i) {
    const std::optional<std::int64_t> net = NetDoubled(rows, i);
    if (!net) return std::nullopt;
    return FromDoubledMoney(*net);
}

// The first row's net bankroll plus one cent (one cent alone when it has none).
inline Money StartingBankroll(const LogChartColumns& rows) {
    const Money cent = Money::FromCents(1);
    if (rows.Rows() == 0) return cent;
    return SatAdd(NetBankroll(rows, 0).value_or(Money()), cent);
}

inline std::int64_t CountedRows(const LogChartColumns& rows, bool (*counted)(char) = ChartCountedRow) {
    return std::count_if(rows.logbj.begin(), rows.logbj.end(), counted);
}

// The drawing pass over the rows: onRow(i, counted, closes) for every row, where closes tells
// whether the counted row closes a point under the grouping g.
template <typename OnRow>
void WalkCounted(const LogChartColumns& rows, const ChartGrouping& g, OnRow&& onRow,
                 bool (*isCounted)(char) = ChartCountedRow) {
    std::int64_t counted = 0;
    std::int64_t since = 0;
    for (std::size_t i = 0; i < rows.Rows(); ++i) {
        if (!isCounted(rows.logbj[i])) {
            onRow(i, false, false);
            continue;
        }
        ++counted;
        ++since;
        const bool closes = since >= g.G || counted == g.N;
        if (closes) since = 0;
        onRow(i, true, closes);
    }
}

}  // namespace ovanta::chartpass
