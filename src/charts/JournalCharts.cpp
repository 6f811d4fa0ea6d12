/*
 * Walks the journal rows once with three running money sums and writes one category per row, so a
 * point stands for all rows up to it. BuildJournalChart treats a name other than "Cumulative EV"
 * as the money chart, so IsJournalChart has to be asked first.
 */
#include "charts/JournalCharts.h"

#include "charts/LogChartPasses.h"

namespace ovanta {

bool IsJournalChart(const std::string& chartName) {
    return chartName == "Cumulative Win" || chartName == "Cumulative EV";
}

ChartData BuildJournalChart(const std::string& chartName, const std::vector<JournalChartRow>& rows,
                            bool smoothing) {
    using chartpass::SatAdd;
    using chartpass::SatSub;
    ChartData d = DefaultChartData(chartName);
    d.Title = "     OVJournal: " + chartName;
    d.Series.assign(2, ChartSeries{"", SeriesKind::Area, false, 0, {}});
    d.Smoothed = smoothing;
    d.LegendShown = false;
    const bool ev = chartName == "Cumulative EV";
    d.ValueFormat = ev ? "0%" : "$0;[RED]-$0";
    d.GrowCategories(static_cast<int>(rows.size()));
    Money net, won, bet;
    int k = 0;
    for (const JournalChartRow& row : rows) {
        ++k;
        // An empty field skips the sums that use it, as a failed statement would.
        if (row.won && row.expenses) net = SatSub(SatAdd(net, *row.won), *row.expenses);
        if (row.won) won = SatAdd(won, *row.won);
        if (!ev) {
            d.SetCell(k, 1, net.ToDouble());
            d.SetCell(k, 2, won.ToDouble());
            continue;
        }
        if (row.totalbet) bet = SatAdd(bet, *row.totalbet);
        // A first row with won 50, expenses 10 and totalbet 1000 gives 0.04 and 0.05. Both cells
        // stay at 0 until the sum bet is above zero, which keeps the division from a zero divisor.
        const bool betSome = bet > Money();
        d.SetCell(k, 1, betSome ? net.ToDouble() / bet.ToDouble() : 0);
        d.SetCell(k, 2, betSome ? won.ToDouble() / bet.ToDouble() : 0);
    }
    return d;
}

}  // namespace ovanta
