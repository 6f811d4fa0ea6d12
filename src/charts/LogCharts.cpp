#include "charts/LogCharts.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/Money.h"
#include "engine/LogEncoding.h"

namespace ovanta {

namespace {

constexpr std::int64_t kNo = LogChartColumns::kNoValue;

std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min() + 1;
    return r == kNo ? kNo + 1 : r;
}

std::int64_t SatSub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min() + 1;
    return r == kNo ? kNo + 1 : r;
}

Money SatAdd(Money a, Money b) {
    return Money::FromRaw(SatAdd(a.Raw(), b.Raw()));
}
Money SatSub(Money a, Money b) {
    return Money::FromRaw(SatSub(a.Raw(), b.Raw()));
}

// (currentmoney - logmarkers) / 2; nothing when either is unset. An unset marker column of an old
// row counts as no marker.
std::optional<Money> NetBankroll(const LogChartColumns& rows, std::size_t i) {
    const std::int64_t money = rows.currentmoney[i];
    if (money == kNo) return std::nullopt;
    const std::int64_t markers = rows.logmarkers[i] == kNo ? 0 : rows.logmarkers[i];
    return FromDoubledMoney(SatSub(money, markers));
}

Money StartingBankroll(const LogChartColumns& rows) {
    const Money cent = Money::FromCents(1);
    if (rows.Rows() == 0) return cent;
    return SatAdd(NetBankroll(rows, 0).value_or(Money()), cent);
}

// Walks the counted rows of a pass: closes(i) tells whether counted row number c closes a point.
template <typename OnRow>
void WalkCounted(const LogChartColumns& rows, const ChartGrouping& g, bool drawing, OnRow&& onRow) {
    std::int64_t counted = 0;
    std::int64_t since = 0;
    for (std::size_t i = 0; i < rows.Rows(); ++i) {
        if (!ChartCountedRow(rows.logbj[i])) {
            onRow(i, false, false);
            continue;
        }
        ++counted;
        ++since;
        const bool closes = !drawing || since >= g.G || counted == g.N;
        if (closes) since = 0;
        onRow(i, true, closes);
    }
}

std::int64_t CountedRows(const LogChartColumns& rows) {
    return std::count_if(rows.logbj.begin(), rows.logbj.end(), ChartCountedRow);
}

void Smooth(ChartData& d, const LogChartSwitches& s) {
    d.Smoothed = s.Smoothing;
}

}  // namespace

void LogChartColumns::Clear() {
    logbj.clear();
    logbet.clear();
    currentmoney.clear();
    logmarkers.clear();
    tips.clear();
    loguser.clear();
    trip.clear();
    logsession.clear();
}

void LogChartColumns::Reserve(std::size_t n) {
    logbj.reserve(n);
    logbet.reserve(n);
    currentmoney.reserve(n);
    logmarkers.reserve(n);
    tips.reserve(n);
    loguser.reserve(n);
    trip.reserve(n);
    logsession.reserve(n);
}

ChartGrouping GroupingFor(std::int64_t countedRows) {
    ChartGrouping g;
    g.N = std::max<std::int64_t>(countedRows, 0);
    g.G = (g.N + 60) / 61;
    g.P = g.G == 0 ? 0 : g.N / g.G;
    return g;
}

std::vector<std::int64_t> ClosingRows(const ChartGrouping& g) {
    std::vector<std::int64_t> out;
    std::int64_t since = 0;
    for (std::int64_t c = 1; c <= g.N; ++c) {
        ++since;
        if (since >= g.G || c == g.N) {
            out.push_back(c - 1);
            since = 0;
        }
    }
    return out;
}

ChartData BuildWinRateChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows));
    ChartData d = DefaultChartData("Win Rate & Won/Lost");
    d.Series.assign(2, ChartSeries{});
    d.Series[0] = {"Win Rate", SeriesKind::Line, false, 3, {}};
    d.Series[1] = {"Won/Lost", SeriesKind::Area, true, 0, {}};
    Smooth(d, switches);
    d.ValueFormat = "0%;[RED]-0%";
    d.SecondaryFormat = "$0;[RED]-$0";
    d.LegendShown = true;
    d.SecondaryShown = true;
    d.GrowCategories(static_cast<int>(g.P));

    const Money start = StartingBankroll(rows);
    Money bets;
    Money won;
    int k = 0;
    WalkCounted(rows, g, true, [&](std::size_t i, bool counted, bool closes) {
        if (!counted) return;
        if (rows.logbet[i] != kNo && rows.logbet[i] > 0)
            bets = SatAdd(bets, FromDoubledMoney(rows.logbet[i]));
        if (!closes) return;
        ++k;
        if (const std::optional<Money> net = NetBankroll(rows, i)) won = SatSub(*net, start);
        double rate = 0;
        if (bets > Money() && k >= 2) rate = std::clamp(won.ToDouble() / bets.ToDouble(), -0.25, 0.25);
        d.SetCell(k, 2, won.ToDouble());
        d.SetCell(k, 1, rate);
    });
    return d;
}

ChartData BuildTipsBankrollChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows));
    ChartData d = DefaultChartData("Tips & Bankroll");
    d.Series.assign(2, ChartSeries{});
    d.Series[0].Kind = SeriesKind::Area;
    d.Series[1].Kind = SeriesKind::Area;
    Smooth(d, switches);
    d.LegendShown = false;
    d.ValueFormat = "$0;[RED]-$0";
    d.GrowCategories(static_cast<int>(g.P));

    // Tips of a session that seats a tournament are left out: only tournaments seat several humans.
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> tournamentSessions;
    for (std::size_t i = 0; i < rows.Rows(); ++i)
        if (rows.logbj[i] == 'X')
            tournamentSessions.insert({rows.loguser[i], rows.trip[i], rows.logsession[i]});

    const Money start = StartingBankroll(rows);
    // The counting pass finds the lowest bankroll of the scope, at any counted row.
    Money lowest = start;
    for (std::size_t i = 0; i < rows.Rows(); ++i)
        if (ChartCountedRow(rows.logbj[i]))
            if (const std::optional<Money> net = NetBankroll(rows, i); net && *net < lowest) lowest = *net;
    const bool belowZero = lowest < Money();
    d.Stacked = !belowZero;

    std::int64_t tipTotal = 0;
    Money bankroll;
    int k = 0;
    WalkCounted(rows, g, true, [&](std::size_t i, bool counted, bool closes) {
        if (!counted) return;
        if (rows.tips[i] != kNo &&
            !tournamentSessions.contains({rows.loguser[i], rows.trip[i], rows.logsession[i]}))
            tipTotal = SatAdd(tipTotal, rows.tips[i]);
        if (!closes) return;
        ++k;
        if (const std::optional<Money> net = NetBankroll(rows, i)) bankroll = *net;
        const double tipsValue = FromDoubledMoney(tipTotal).ToDouble();
        d.SetCell(k, belowZero ? 2 : 1, bankroll.ToDouble());
        d.SetCell(k, belowZero ? 1 : 2, tipsValue);
    });
    return d;
}

ChartData BuildLogChart(const std::string& chartName, const LogChartColumns& rows,
                        const LogChartSwitches& switches) {
    if (chartName == "Win Rate & Won/Lost") return BuildWinRateChart(rows, switches);
    if (chartName == "Tips & Bankroll") return BuildTipsBankrollChart(rows, switches);
    return DefaultChartData(chartName);
}

}  // namespace ovanta
