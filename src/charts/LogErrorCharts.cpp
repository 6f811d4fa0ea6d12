/*
 * Draws the error charts from the percent codes kept per error kind, and tells which error columns
 * each chart needs. The NamedKind tables serve both purposes: ErrorLines and the ring take their
 * series from a table, and ErrorChartColumns forms the read set from the same table, so a kind
 * added there is both read and drawn. Error Rate and Betting Errors name their kinds through
 * constants instead, and a new kind has to be added to the builder and to ErrorChartColumns. The
 * ring looks at one row alone; the other charts follow the groups of counted rows.
 */
#include "charts/LogErrorCharts.h"

#include <span>

#include "charts/LogChartPasses.h"

namespace ovanta {

namespace {

using namespace chartpass;

// The percent code of kind k at row i, 0..100, or nothing when the cell has none.
std::optional<int> Code(const LogChartColumns& rows, int kind, std::size_t i) {
    // A column that was not read yields kNoCode, which is negative, so it ends up as a missing
    // code just like an unset cell.
    const std::int16_t code =
        LogChartColumns::Cell(rows.ErrCodes[static_cast<std::size_t>(kind)], i, LogChartColumns::kNoCode);
    if (code < 0) return std::nullopt;
    return code > 100 ? 100 : code;
}

// A series name and the index of its codes in ErrCodes. Kind must stay within 0..15: the array has
// 16 entries, and a kind of 16 would shift onto bit 24, which is kChartColumnsErrorsAtLastRow.
struct NamedKind {
    const char* Name;
    int Kind;
};

// The order of the entries is the order of the chart's series.
constexpr NamedKind kPlayingKinds[] = {{"Surrender", 1}, {"Split", 2},     {"Soft DD", 3},   {"Hard DD", 4},
                                       {"Soft H/S", 5},  {"Hit/Stand", 6}, {"Insurance", 13}};
constexpr NamedKind kOverUnderKinds[] = {
    {"Should be Over", 10}, {"Should be Under", 11}, {"Should be No Bet", 12}};
// Kinds 10 and 11 carry other names here than in kOverUnderKinds, and kind 12 has no part in the
// ring.
constexpr NamedKind kSummaryKinds[] = {{"Surrender", 1},  {"Split", 2},     {"Soft DD", 3},
                                       {"Hard DD", 4},    {"Soft H/S", 5},  {"Hit/Stand", 6},
                                       {"Insurance", 13}, {"Over Bet", 10}, {"Under Bet", 11}};
constexpr int kErrorRateKind = 0;
constexpr int kCamouflageKind = 14, kHighBetKind = 8, kLowBetKind = 9;

// Does for a table what ChartErrorColumns does for a list of numbers: kOverUnderKinds, with kinds
// 10, 11 and 12, sets bits 18, 19 and 20.
unsigned ColumnsOf(std::span<const NamedKind> kinds) {
    unsigned set = 0;
    for (const NamedKind& k : kinds)
        set |= kChartColumnsErrorKind0 << k.Kind;
    return set;
}

// Lines of code / 100 per kind, one point per group of counted rows.
ChartData ErrorLines(const std::string& name, std::span<const NamedKind> kinds, const LogChartColumns& rows,
                     const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows));
    ChartData d = DefaultChartData(name);
    d.Series.assign(kinds.size(), ChartSeries{});
    for (std::size_t s = 0; s < kinds.size(); ++s)
        d.Series[s].Name = kinds[s].Name;
    d.Smoothed = switches.Smoothing;
    d.LegendShown = true;
    d.ValueFormat = "0%";
    d.GrowCategories(static_cast<int>(g.P));
    int k = 0;
    WalkCounted(rows, g, [&](std::size_t i, bool, bool closes) {
        // A point shows the code of its closing row alone; the codes of the other rows in the
        // group are neither averaged nor summed.
        if (!closes) return;
        // The category is added before the codes are looked at, so a point whose row has no codes
        // still keeps its place, with its cells unset.
        d.GrowCategories(++k);
        // Codes become fractions to suit the 0% format: 85 is stored as 0.85 and shown as 85%.
        for (std::size_t s = 0; s < kinds.size(); ++s)
            if (const std::optional<int> code = Code(rows, kinds[s].Kind, i))
                d.SetCell(k, static_cast<int>(s) + 1, *code / 100.0);
    });
    return d;
}

}  // namespace

ChartData BuildErrorRateChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows));
    ChartData d = DefaultChartData("Error Rate");
    d.Series.assign(2, ChartSeries{"", SeriesKind::Area, false, 0, {}});
    d.Stacked = true;
    d.PercentStacked = true;
    d.Smoothed = switches.Smoothing;
    d.LegendShown = false;
    d.ValueFormat = "0%";
    d.GrowCategories(static_cast<int>(g.P));
    int k = 0;
    WalkCounted(rows, g, [&](std::size_t i, bool, bool closes) {
        if (!closes) return;
        d.GrowCategories(++k);
        // Series 2 gets the code and series 1 the rest up to 100, so a code of 92 gives 8 and 92.
        // They stay whole numbers, unlike the fractions in ErrorLines, because a percent stack
        // depends only on their proportion. Without a code both cells stay unset.
        if (const std::optional<int> right = Code(rows, kErrorRateKind, i)) {
            d.SetCell(k, 1, 100 - *right);
            d.SetCell(k, 2, *right);
        }
    });
    return d;
}

ChartData BuildPlayingErrorsChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    return ErrorLines("Playing Errors", kPlayingKinds, rows, switches);
}

ChartData BuildOverUnderErrorsChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    return ErrorLines("Over/Under Errors", kOverUnderKinds, rows, switches);
}

ChartData BuildBettingErrorsChart(const LogChartColumns& rows, const LogChartSwitches& switches) {
    const ChartGrouping g = GroupingFor(CountedRows(rows));
    ChartData d = DefaultChartData("Betting Errors");
    d.Series.assign(4, ChartSeries{"", SeriesKind::Area, false, 0, {}});
    // The order must match the cell numbers 1 to 4 used in the walk below.
    const char* names[] = {"Camouflage", "High Bet", "Low Bet", "Correct"};
    for (std::size_t s = 0; s < 4; ++s)
        d.Series[s].Name = names[s];
    d.Stacked = true;
    d.PercentStacked = true;
    d.Smoothed = switches.Smoothing;
    d.LegendShown = true;
    d.ValueFormat = "0%";
    d.GrowCategories(static_cast<int>(g.P));
    int k = 0;
    WalkCounted(rows, g, [&](std::size_t i, bool, bool closes) {
        if (!closes) return;
        d.GrowCategories(++k);
        // Each share is drawn when its own code is present, but Correct needs all three: codes of
        // 5, 10 and 15 leave 70, while one missing code leaves Correct unset instead of counting
        // as 0.
        const std::optional<int> camouflage = Code(rows, kCamouflageKind, i);
        const std::optional<int> high = Code(rows, kHighBetKind, i);
        const std::optional<int> low = Code(rows, kLowBetKind, i);
        if (camouflage) d.SetCell(k, 1, *camouflage);
        if (high) d.SetCell(k, 2, *high);
        if (low) d.SetCell(k, 3, *low);
        // Codes adding to more than 100 give a negative "Correct"; it stays in the data.
        if (camouflage && high && low) d.SetCell(k, 4, 100 - *high - *low - *camouflage);
    });
    return d;
}

ChartData BuildErrorSummaryChart(const LogChartColumns& rows) {
    ChartData d = DefaultChartData("Error Summary");
    d.Kind = ChartKind::Ring;
    // The ring shows its depth in the flat look too.
    d.View = ViewAngles{46, 30};
    d.Series.assign(std::size(kSummaryKinds), ChartSeries{});
    for (std::size_t s = 0; s < std::size(kSummaryKinds); ++s)
        d.Series[s].Name = kSummaryKinds[s].Name;
    d.LegendShown = true;
    d.ValueFormat = "0%";
    std::optional<std::size_t> last;
    // Looks for the last counted row from the end, since kChartColumnsErrorsAtLastRow asks for
    // codes at that row only; stopping at another row would find unset cells. The index is tested
    // before it is lowered, so the unsigned i cannot run below 0 and an empty log skips the loop.
    for (std::size_t i = rows.Rows(); i-- > 0;)
        if (ChartCountedRow(rows.logbj[i])) {
            last = i;
            break;
        }
    // Without a counted row the ring keeps its named series but gets no values.
    if (!last) return d;
    d.GrowCategories(1);
    // Each kind is a series of its own with a single cell, all in category 1.
    for (std::size_t s = 0; s < std::size(kSummaryKinds); ++s)
        if (const std::optional<int> code = Code(rows, kSummaryKinds[s].Kind, *last))
            d.SetCell(1, static_cast<int>(s) + 1, *code / 100.0);
    return d;
}

// Each title known here yields at least one bit, even for kind 0, which is bit 8.
// LogChartColumnsFor depends on that, as it takes 0 to mean that the title is not an error chart.
unsigned ErrorChartColumns(std::string_view name) {
    if (name == "Error Rate") return ChartErrorColumns({kErrorRateKind});
    if (name == "Playing Errors") return ColumnsOf(kPlayingKinds);
    if (name == "Over/Under Errors") return ColumnsOf(kOverUnderKinds);
    if (name == "Betting Errors") return ChartErrorColumns({kCamouflageKind, kHighBetKind, kLowBetKind});
    if (name == "Error Summary") return ColumnsOf(kSummaryKinds) | kChartColumnsErrorsAtLastRow;
    return 0;
}

}  // namespace ovanta
