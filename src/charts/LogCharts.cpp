/*
 * Turns the rows of a log scope into chart data, with the chart's title as the key.
 * LogChartColumnsFor tells from a title which optional columns have to be read; BuildLogChart then
 * takes the filled columns and the same title and picks the builder. Both must know a title in the
 * same spelling, since a column that was not read comes back as unset cells and not as a failure.
 * The two builders defined here thin the counted rows with GroupingFor and set one point at each
 * row that closes a group.
 */
#include "charts/LogCharts.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/Money.h"
#include "charts/LogBinCharts.h"
#include "charts/LogChartPasses.h"
#include "charts/LogErrorCharts.h"
#include "charts/LogSummaryCharts.h"
#include "engine/LogEncoding.h"

namespace ovanta {

namespace {

using namespace chartpass;

void Smooth(ChartData& d, const LogChartSwitches& s) {
    d.Smoothed = s.Smoothing;
}

}  // namespace

// Empties the optional columns along with the base ones: a column left out here would keep the
// cells of an earlier read, and Cell would return them as if they belonged to the new rows.
void LogChartColumns::Clear() {
    logbj.clear();
    logbet.clear();
    currentmoney.clear();
    logmarkers.clear();
    tips.clear();
    loguser.clear();
    trip.clear();
    logsession.clear();
    logsidebet.clear();
    logoverunder.clear();
    logcounttrue_before.clear();
    LogCountTrue.clear();
    logcountwhole.clear();
    loghand.clear();
    for (auto& column : ErrCodes)
        column.clear();
    for (auto& column : Seats)
        column.clear();
    logrountstart.clear();
}

// Makes room for the eight columns every log chart reads; the optional ones are left alone, since
// a given chart may not fill them.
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

unsigned LogChartColumnsFor(std::string_view name) {
    if (name == "Side Bets") return kChartColumnsSideBet;
    if (name == "Counts vs. Bankroll") return kChartColumnsCounts;
    if (name == "Tournament" || name == "Tournament Summary") return kChartColumnsSeats;
    // ErrorChartColumns gives 0 for a title it does not know, so 0 means going on to the next
    // test.
    if (const unsigned errors = ErrorChartColumns(name)) return errors;
    // A bin chart gets the side bet columns in either case; a title beginning with Deck Depth adds
    // loghand, the others add the count columns.
    if (IsBinChart(std::string(name)))
        return kChartColumnsSideBet |
               (name.starts_with("Deck Depth") ? kChartColumnsHand : kChartColumnsCounts);
    return kChartColumnsBase;
}

// G is N / 61 rounded up, which keeps the points at 61 or fewer even when a short group is left at
// the end. For N = 125, G = 185 / 61 = 3 and P = 125 / 3 = 41, with two rows left over. N = 0
// gives G = 0, and P is then 0 without a division.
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
        // The last counted row closes a point even when its group is short. For N = 125 and G = 3
        // the indexes are 2, 5 and so on to 122, then 124: 42 points where P is 41.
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
    WalkCounted(rows, g, [&](std::size_t i, bool counted, bool closes) {
        if (!counted) return;
        // Bets are summed at each counted row, not just at the closing ones. Unset and
        // non-positive bets add nothing, so the total never shrinks.
        if (rows.logbet[i] != kNo && rows.logbet[i] > 0)
            bets = SatAdd(bets, FromDoubledMoney(rows.logbet[i]));
        if (!closes) return;
        ++k;
        // A closing row without a net bankroll keeps the amount won at the point before.
        if (const std::optional<Money> net = NetBankroll(rows, i)) won = SatSub(*net, start);
        // The rate stays 0 at the first point and as long as no bet has been summed, which also
        // keeps the division from meeting a zero. From the second point on, 30 won on 100 bet
        // gives 0.3 and is drawn as 0.25.
        double rate = 0;
        // Capped at a quarter either way, as the help tells: one lucky or unlucky start would
        // otherwise flatten the rest of the line.
        if (bets > Money() && k >= 2) rate = std::clamp(won.ToDouble() / bets.ToDouble(), -0.25, 0.25);
        d.SetCell(k, 2, won.ToDouble());
        d.SetCell(k, 1, rate);
    });
    return d;
}

// Goes through the rows three times: for the tournament sessions, for the lowest bankroll and for
// the points. The first two must be done before drawing, because an X row can come after tips it
// excludes, and the lowest bankroll decides which series each amount goes to.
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
    // One counted row below zero is enough to give up stacking, even if it lies between two drawn
    // points.
    const bool belowZero = lowest < Money();
    d.Stacked = !belowZero;

    std::int64_t tipTotal = 0;
    Money bankroll;
    int k = 0;
    WalkCounted(rows, g, [&](std::size_t i, bool counted, bool closes) {
        if (!counted) return;
        if (rows.tips[i] != kNo &&
            !tournamentSessions.contains({rows.loguser[i], rows.trip[i], rows.logsession[i]}))
            tipTotal = SatAdd(tipTotal, rows.tips[i]);
        if (!closes) return;
        ++k;
        if (const std::optional<Money> net = NetBankroll(rows, i)) bankroll = *net;
        // The total stays in doubled units until here: 25 is drawn as 12.5.
        const double tipsValue = FromDoubledMoney(tipTotal).ToDouble();
        // The series trade places with the sign: stacked, the bankroll is series 1 and the tips
        // series 2; once the bankroll has been below zero, the tips are series 1 and the bankroll
        // series 2.
        d.SetCell(k, belowZero ? 2 : 1, bankroll.ToDouble());
        d.SetCell(k, belowZero ? 1 : 2, tipsValue);
    });
    return d;
}

// Sessions, Tournament Summary, Error Summary and the bin charts are built without the switches,
// so Smoothing has no effect on them.
ChartData BuildLogChart(const std::string& chartName, const LogChartColumns& rows,
                        const LogChartSwitches& switches) {
    if (chartName == "Win Rate & Won/Lost") return BuildWinRateChart(rows, switches);
    if (chartName == "Tips & Bankroll") return BuildTipsBankrollChart(rows, switches);
    if (chartName == "Sessions") return BuildSessionsChart(rows);
    if (chartName == "Side Bets") return BuildSideBetsChart(rows, switches);
    if (chartName == "Counts vs. Bankroll") return BuildCountsVsBankrollChart(rows, switches);
    if (chartName == "Tournament") return BuildTournamentChart(rows, switches);
    if (chartName == "Tournament Summary") return BuildTournamentSummaryChart(rows);
    if (chartName == "Error Rate") return BuildErrorRateChart(rows, switches);
    if (chartName == "Playing Errors") return BuildPlayingErrorsChart(rows, switches);
    if (chartName == "Over/Under Errors") return BuildOverUnderErrorsChart(rows, switches);
    if (chartName == "Betting Errors") return BuildBettingErrorsChart(rows, switches);
    if (chartName == "Error Summary") return BuildErrorSummaryChart(rows);
    if (IsBinChart(chartName)) return BuildBinChart(chartName, rows);
    return DefaultChartData(chartName);
}

}  // namespace ovanta
