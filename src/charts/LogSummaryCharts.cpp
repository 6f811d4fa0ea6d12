/*
 * Builds the charts of sessions, side bets, tournaments and counts against the bankroll. Side
 * Bets, Tournament and Counts vs. Bankroll thin their rows with GroupingFor and set a point at
 * each closing row that WalkCounted reports. Sessions and Tournament Summary scan the rows
 * themselves and add a category whenever a session or a stage ends. All of them depend on the rows
 * being in log order, because running totals, session changes and stages are found by comparing a
 * row with what came before. The stored amounts are doubled and are halved on their way into a
 * cell.
 */
#include "charts/LogSummaryCharts.h"

#include <array>
#include <tuple>

#include "base/Rounding.h"
#include "charts/LogChartPasses.h"

namespace ovanta {

namespace {

using namespace chartpass;

// Passed to both CountedRows and WalkCounted: the group size comes from the count of the first and
// is applied by the second, so the two have to use the same test.
bool TournamentRow(char logbj) {
    return logbj == 'X';
}

// Sets the category count, shrinking it too.
void SetCategories(ChartData& d, int count) {
    // The count and the length of each series' Cells change together. The series must be assigned
    // beforehand, as one added later would miss the new length.
    d.Categories = count;
    for (ChartSeries& s : d.Series)
        s.Cells.resize(static_cast<std::size_t>(count));
}

// A stored count as the chart shows it: stored - 100, a stored 0 or an unset cell 0, a damaged
// value held to -100..100.
int ShownCount(std::int32_t stored) {
    if (stored == LogChartColumns::kNoNumber || stored == 0) return 0;
    // A stored 103 is shown as 3, 97 as -3 and 250 as 100. The subtraction is done in 64 bits
    // because a damaged value near the lower limit would overflow 32.
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(stored) - 100, -100, 100));
}

}  // namespace

ChartData BuildSessionsChart(const LogChartColumns& rows) {
    ChartData d = DefaultChartData("Sessions");
    d.Kind = ChartKind::HighLowClose;
    d.Series.assign(3, ChartSeries{});
    d.LegendShown = false;
    d.ValueFormat = "$#,##0;[RED]-$#,##0";

    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    std::optional<Key> open;
    std::int64_t low = 0, high = 0, close = 0;
    int k = 0;
    // The series go in as high, low and close, the order a high-low-close chart expects. Doubled
    // amounts of 530, 480 and 500 are drawn as 265, 240 and 250.
    const auto draw = [&] {
        ++k;
        d.SetCell(k, 1, static_cast<double>(high) / 2);
        d.SetCell(k, 2, static_cast<double>(low) / 2);
        d.SetCell(k, 3, static_cast<double>(close) / 2);
    };
    for (std::size_t i = 0; i < rows.Rows(); ++i) {
        const char bj = rows.logbj[i];
        if (bj == 'X' || bj == '\0') continue;
        const Key key{rows.loguser[i], rows.trip[i], rows.logsession[i]};
        const std::optional<std::int64_t> net = NetDoubled(rows, i);
        // An empty open differs from any key, so the first usable row opens a session without
        // drawing one. Only a change from one row to the next matters: a session interrupted by
        // rows of another is taken as two.
        if (key != open) {
            // A session that ends because another begins is drawn even when its bankroll stayed
            // flat; only the last one is tested for movement.
            if (open) draw();
            open = key;
            if (net) low = high = close = *net;
            continue;
        }
        // A checkpoint can open a session with its bankroll, but a later one within the session
        // does not touch the range or the close.
        if (bj == 'C' || !net) continue;
        low = std::min(low, *net);
        high = std::max(high, *net);
        close = *net;
    }
    // A last session in which the bankroll never moved is not drawn.
    if (open && low != high) draw();
    return d;
}

ChartData BuildSideBetsChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows));
    ChartData d = DefaultChartData("Side Bets");
    d.Series.assign(3, ChartSeries{});
    d.Series[0].Name = "Over/Black";
    d.Series[1].Name = "Under/Red";
    d.Series[2].Name = "Total";
    d.Smoothed = switches.Smoothing;
    d.LegendShown = true;
    d.ValueFormat = "$#,##0.00;[RED]-$#,##0.00";
    d.GrowCategories(static_cast<int>(g.P));
    std::int64_t over = 0, under = 0;
    int k = 0;
    WalkCounted(rows, g, [&](std::size_t i, bool, bool closes) {
        const char bet = LogChartColumns::Cell(rows.logsidebet, i, '\0');
        const std::int64_t result = LogChartColumns::Cell(rows.logoverunder, i, kNo);
        // The result is added to the side that the bet's character names, 8 or 9; any other
        // character, or an unset result, changes neither total.
        if (result != kNo) {
            if (bet == '8') over = SatAdd(over, result);
            if (bet == '9') under = SatAdd(under, result);
        }
        if (!closes) return;
        ++k;
        // The totals run from the start of the scope and are not reset per group: doubled sums of
        // 15 and -5 are drawn as 7.5, -2.5 and a total of 5.
        d.SetCell(k, 1, static_cast<double>(over) / 2);
        d.SetCell(k, 2, static_cast<double>(under) / 2);
        d.SetCell(k, 3, static_cast<double>(SatAdd(over, under)) / 2);
    });
    return d;
}

ChartData BuildTournamentChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows, TournamentRow));
    ChartData d = DefaultChartData("Tournament");
    d.Series.assign(6, ChartSeries{});
    for (std::size_t s = 0; s < 6; ++s)
        d.Series[s].Name = "Seat " + std::to_string(s + 1);
    d.Smoothed = switches.Smoothing;
    d.LegendShown = true;
    d.ValueFormat = "$#,##0;[RED]-$#,##0";
    d.GrowCategories(static_cast<int>(g.P));
    int k = 0;
    WalkCounted(
        rows, g,
        [&](std::size_t i, bool, bool closes) {
            if (!closes) return;
            // Adding the category first keeps a place for a point at which no seat has a bankroll.
            d.GrowCategories(++k);
            for (std::size_t s = 0; s < 6; ++s) {
                const std::int64_t seat = LogChartColumns::Cell(rows.Seats[s], i, kNo);
                if (seat != kNo) d.SetCell(k, static_cast<int>(s) + 1, static_cast<double>(seat) / 2);
            }
        },
        TournamentRow);
    return d;
}

ChartData BuildTournamentSummaryChart(const LogChartColumns& rows) {
    ChartData d = DefaultChartData("Tournament Summary");
    d.Series.assign(6, ChartSeries{});
    for (std::size_t s = 0; s < 6; ++s) {
        d.Series[s].Name = "Seat " + std::to_string(s + 1);
        d.Series[s].Kind = SeriesKind::Bar;
    }
    d.LegendShown = true;
    d.Cylinders = true;
    d.ValueFormat = "$#,##0;[RED]-$#,##0";
    // These ten empty categories remain only when the scope has no X row; the first write cuts
    // them down to one.
    SetCategories(d, 10);

    std::array<std::int64_t, 6> held{};
    std::int64_t stage = 0;
    // Makes the category count equal to the stage number. After the first stage this lengthens the
    // series by one, so bars already written are kept. A seat holding nothing gets no cell.
    const auto write = [&] {
        const int category = static_cast<int>(std::min<std::int64_t>(stage, std::numeric_limits<int>::max()));
        SetCategories(d, category);
        for (std::size_t s = 0; s < 6; ++s)
            if (held[s] > 0) d.SetCell(category, static_cast<int>(s) + 1, static_cast<double>(held[s]));
    };
    for (std::size_t i = 0; i < rows.Rows(); ++i) {
        if (rows.logbj[i] != 'X') continue;
        // The first X row opens stage 1 whatever its logrountstart is; after that a value of 0
        // opens the next stage, and an unset cell does not. X rows with 5, 0, 3 and 0 make three
        // stages: the first row, the second and third, and the fourth.
        if (stage == 0) {
            stage = 1;
        } else if (LogChartColumns::Cell(rows.logrountstart, i, LogChartColumns::kNoNumber) == 0) {
            // The finished stage has to be written before this row's seats are taken over, or its
            // bars would show the opening amounts of the next stage.
            write();
            ++stage;
        }
        for (std::size_t s = 0; s < 6; ++s) {
            const std::int64_t seat = LogChartColumns::Cell(rows.Seats[s], i, kNo);
            // An unset seat keeps the amount it had, even from an earlier stage. Halves go to the
            // even number: a stored 5 becomes 2 and a stored 7 becomes 4.
            if (seat != kNo) held[s] = DivideRoundHalfEven(seat, 2);
        }
    }
    // No row marks the end of the last stage, so it is written after the scan.
    if (stage > 0) write();
    return d;
}

namespace {

// The first row's net bankroll plus a cent; without that row's money and markers it cannot be
// formed and stays 0, so "Won/Lost" shows the net bankroll itself.
Money CountsChartStart(const LogChartColumns& rows) {
    // The row count is tested first because the other two tests read row 0.
    if (rows.Rows() == 0 || rows.currentmoney[0] == LogChartColumns::kNoValue ||
        rows.logmarkers[0] == LogChartColumns::kNoValue)
        return Money();
    return StartingBankroll(rows);
}

}  // namespace

ChartData BuildCountsVsBankrollChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows));
    ChartData d = DefaultChartData("Counts vs. Bankroll");
    d.Series.assign(3, ChartSeries{});
    d.Series[0] = {"True Count", SeriesKind::Line, false, 4, {}};
    d.Series[1] = {"Running Count", SeriesKind::Line, false, 4, {}};
    d.Series[2] = {"Won/Lost", SeriesKind::Area, true, 0, {}};
    d.Smoothed = switches.Smoothing;
    d.LegendShown = true;
    d.SecondaryShown = true;
    d.SecondaryFormat = "$#,##0_);[RED]-$#,##0";
    d.GrowCategories(static_cast<int>(g.P));
    const Money start = CountsChartStart(rows);
    Money won;
    int k = 0;
    WalkCounted(rows, g, [&](std::size_t i, bool, bool closes) {
        if (!closes) return;
        ++k;
        // Without a net bankroll at the closing row the previous amount is drawn again, or 0 if
        // there has been none yet.
        if (const std::optional<Money> net = NetBankroll(rows, i)) won = SatSub(*net, start);
        d.SetCell(k, 3, won.ToDouble());
        // A count that is unset is drawn as 0 and leaves no gap in the line.
        d.SetCell(k, 2, ShownCount(LogChartColumns::Cell(rows.logcountwhole, i, LogChartColumns::kNoNumber)));
        d.SetCell(k, 1, ShownCount(LogChartColumns::Cell(rows.LogCountTrue, i, LogChartColumns::kNoNumber)));
    });
    return d;
}

}  // namespace ovanta
