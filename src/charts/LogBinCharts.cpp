/*
 * Sorts the counted log rows into bins by true count, running count or deck depth and draws one
 * bar for each bin that has a row. The chart name is split into a source and a measure; one pass
 * then fills the sums for every measure, whichever is drawn. A row's result is the change of its
 * net bankroll since the base kept in last, so the rows must come in log order. Amounts stay in
 * the log's doubled units until the cells are written.
 */
#include "charts/LogBinCharts.h"

#include <array>

#include "charts/LogChartPasses.h"

namespace ovanta {

namespace {

using namespace chartpass;

enum class Measure { Hands, Bets, Won, Advantage };
enum class Source { TrueCount, RunningCount, Depth };

struct BinChart {
    Source From;
    Measure What;
};

std::optional<BinChart> BinChartFor(const std::string& name) {
    static constexpr std::pair<std::string_view, Measure> kMeasures[] = {
        {" Hands Played", Measure::Hands},
        {" Dollars Bet (Initial)", Measure::Bets},
        {" Dollars Won", Measure::Won},
        {" Advantage (IBA)", Measure::Advantage},
    };
    static constexpr std::pair<std::string_view, Source> kSources[] = {
        {"True Count", Source::TrueCount},
        {"Running Count", Source::RunningCount},
        {"Deck Depth", Source::Depth},
    };
    // The two sizes must add up to the whole name, so a name with other text in the middle is
    // refused. "Deck Depth Dollars Won" gives Depth and Won.
    for (const auto& [prefix, source] : kSources)
        for (const auto& [suffix, measure] : kMeasures)
            if (name.size() == prefix.size() + suffix.size() && name.starts_with(prefix) &&
                name.ends_with(suffix))
                return BinChart{source, measure};
    return std::nullopt;
}

constexpr int kCountBins = 201;  // counts -100..100
constexpr int kDepthBins = 101;  // rounds 0..100, the last gathering every later one

// The bin of a counted row, or -1 when its value has none (unset or damaged).
int BinOf(const LogChartColumns& rows, Source from, std::size_t i) {
    constexpr std::int32_t kNone = LogChartColumns::kNoNumber;
    switch (from) {
        case Source::TrueCount:
        case Source::RunningCount: {
            const auto& column = from == Source::TrueCount ? rows.logcounttrue_before : rows.logcountwhole;
            const std::int32_t stored = LogChartColumns::Cell(column, i, kNone);
            if (stored == kNone) return -1;
            // Counts are stored with 100 added: 97 is a count of -3 and takes bin 97, while 250
            // would be 150 and takes none. The subtraction is done in 64 bits because a stored
            // value near the 32-bit minimum would overflow.
            const std::int64_t count = static_cast<std::int64_t>(stored) - 100;
            return count < -100 || count > 100 ? -1 : static_cast<int>(count + 100);
        }
        case Source::Depth: {
            const std::int32_t depth = LogChartColumns::Cell(rows.loghand, i, kNone);
            if (depth == kNone || depth < 0) return -1;
            return depth > 100 ? 100 : depth;
        }
    }
    return -1;
}

// The opening row of a fresh bankroll bets nothing and leaves the count and depth columns at the
// data base's 0: it holds no count or depth and takes no bin. Other rows count with any bet.
bool UnfilledOpeningRow(const LogChartColumns& rows, Source from, std::size_t i, std::int64_t bet) {
    // With a bet on the row, a stored 0 is left to BinOf as a real value: depth 0, or a count of
    // -100.
    if (bet != 0) return false;
    const auto& column = from == Source::TrueCount      ? rows.logcounttrue_before
                         : from == Source::RunningCount ? rows.logcountwhole
                                                        : rows.loghand;
    return LogChartColumns::Cell(column, i, LogChartColumns::kNoNumber) == 0;
}

}  // namespace

bool IsBinChart(const std::string& chartName) {
    return BinChartFor(chartName).has_value();
}

ChartData BuildBinChart(const std::string& chartName, const LogChartColumns& rows) {
    ChartData d = DefaultChartData(chartName);
    const std::optional<BinChart> chart = BinChartFor(chartName);
    if (!chart) return d;
    d.Series[0].Kind = SeriesKind::Bar;
    d.CategoryTitle = chart->From == Source::Depth ? "Depth" : "Count";
    switch (chart->What) {
        case Measure::Hands:
            d.ValueFormat = "0";
            break;
        case Measure::Bets:
        case Measure::Won:
            d.ValueFormat = "$0;[RED]-$0";
            break;
        case Measure::Advantage:
            d.ValueFormat = "0%;[RED]-0%";
            break;
    }

    // The arrays are sized for the larger case, the counts; a depth chart uses their first 101
    // entries.
    std::array<std::int64_t, kCountBins> hands{};
    std::array<std::int64_t, kCountBins> bets{};
    std::array<std::int64_t, kCountBins> won{};
    const int binCount = chart->From == Source::Depth ? kDepthBins : kCountBins;

    // The base of the results: the first row's net bankroll, reset by a checkpoint that carries money
    // and moved on by every counted row.
    std::int64_t last = 0;
    if (rows.Rows() > 0) last = NetDoubled(rows, 0).value_or(0);
    for (std::size_t i = 0; i < rows.Rows(); ++i) {
        const char bj = rows.logbj[i];
        // The money itself is tested, not the net, so a checkpoint whose markers equal its money
        // still resets the base to 0.
        if (bj == 'C' && rows.currentmoney[i] != kNo && rows.currentmoney[i] != 0)
            last = NetDoubled(rows, i).value_or(last);
        if (!ChartCountedRow(bj)) continue;
        const std::optional<std::int64_t> net = NetDoubled(rows, i);
        const std::int64_t bet = rows.logbet[i] == kNo ? 0 : rows.logbet[i];
        // A row without a bin adds to no bar but still moves the base at the end of the loop;
        // otherwise its result would be added to the next row's bar.
        const int bin = UnfilledOpeningRow(rows, chart->From, i, bet) ? -1 : BinOf(rows, chart->From, i);
        if (bin >= 0) {
            ++hands[static_cast<std::size_t>(bin)];
            bets[static_cast<std::size_t>(bin)] = SatAdd(bets[static_cast<std::size_t>(bin)], bet);
            // A row without money still counts as a hand and a bet, but has no result and leaves
            // the base alone, so the next row with money takes in the change across both.
            if (net) {
                const std::int64_t side = LogChartColumns::Cell(rows.logoverunder, i, kNo);
                // The side amount is taken off the change. From a base of 20000 to a net of 20100
                // with a side of 40 the result is 60, drawn as 30 dollars.
                const std::int64_t result = SatSub(SatSub(*net, last), side == kNo ? 0 : side);
                won[static_cast<std::size_t>(bin)] = SatAdd(won[static_cast<std::size_t>(bin)], result);
            }
        }
        if (net) last = *net;
    }

    // Undoes the shift made in BinOf, so that count bin 103 is labelled 3; a depth bin is its own
    // label.
    const int offset = chart->From == Source::Depth ? 0 : -100;
    int k = 0;
    for (int b = 0; b < binCount; ++b) {
        const auto at = static_cast<std::size_t>(b);
        // Empty bins take no category, so neighbouring bars need not be neighbouring counts. The
        // label is pushed in step with k, which keeps it with its cell.
        if (hands[at] == 0) continue;
        ++k;
        d.GrowCategories(k);
        d.CategoryLabels.push_back(std::to_string(b + offset));
        switch (chart->What) {
            case Measure::Hands:
                d.SetCell(k, 1, static_cast<double>(hands[at]));
                break;
            case Measure::Bets:
                d.SetCell(k, 1, static_cast<double>(bets[at]) / 2);
                break;
            case Measure::Won:
                d.SetCell(k, 1, static_cast<double>(won[at]) / 2);
                break;
            case Measure::Advantage:
                // Both sums are doubled, so their ratio needs no halving. A bin whose bets come to
                // 0 keeps its label but gets no value.
                if (bets[at] != 0)
                    d.SetCell(k, 1, static_cast<double>(won[at]) / static_cast<double>(bets[at]));
                break;
        }
    }
    return d;
}

}  // namespace ovanta
