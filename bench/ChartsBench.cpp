// The log charts over a large log: reading the scope's columns, the passes and series, and drawing
// the built chart offscreen. The log is the seeded million-row file that bench_stats generates in
// the build folder; run that once first.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>

#include "charts/ChartLook.h"
#include "charts/ChartView.h"
#include "charts/LogChartReader.h"
#include "charts/LogCharts.h"

namespace ovanta {
namespace {

// The folder is fixed at build time. The path is only put together here; ReadAll tests whether the
// file exists.
std::filesystem::path LargeLog() {
    return std::filesystem::path(OVANTA_BENCH_DATA) / "stats-log-1m.mdb";
}

// Fills rows with the columns that the named chart asks for. On false the benchmark has already
// been marked as skipped with a message, so the caller must return without measuring. The file is
// tested first so that a missing log tells the user which benchmark to run, not just that the
// reader failed.
bool ReadAll(benchmark::State& state, LogChartColumns& rows, const char* chart = "Win Rate & Won/Lost") {
    if (!std::filesystem::exists(LargeLog())) {
        state.SkipWithError("run bench_stats first: it generates the seeded million-row log");
        return false;
    }
    std::string error;
    if (!ReadLogChartColumns(
            {LargeLog(), ChartScopeConditions(4, 2, 1, 1, std::nullopt), LogChartColumnsFor(chart)}, rows,
            error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

// Read, passes and series: what a chart tool costs.
void BM_ChartAllLogs(benchmark::State& state, const char* chart) {
    // The columns are declared inside the loop, so each iteration reads the log again into empty
    // ones. The return from within the loop is allowed because ReadAll has called SkipWithError.
    for (auto _ : state) {
        LogChartColumns rows;
        if (!ReadAll(state, rows, chart)) return;
        const ChartData data = BuildLogChart(chart, rows, {});
        benchmark::DoNotOptimize(data.Categories);
    }
}
// The second argument only names the run in the output, as in BM_ChartAllLogs/WinRate. The title
// after it selects both the columns read and the chart built, so it has to be spelled as those
// functions know it.
BENCHMARK_CAPTURE(BM_ChartAllLogs, WinRate, "Win Rate & Won/Lost")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, TipsBankroll, "Tips & Bankroll")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, Sessions, "Sessions")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, SideBets, "Side Bets")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, CountsVsBankroll, "Counts vs. Bankroll")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, TrueCountHands, "True Count Hands Played")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, TrueCountBet, "True Count Dollars Bet (Initial)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, TrueCountWon, "True Count Dollars Won")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, TrueCountAdvantage, "True Count Advantage (IBA)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, RunningCountHands, "Running Count Hands Played")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, RunningCountBet, "Running Count Dollars Bet (Initial)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, RunningCountWon, "Running Count Dollars Won")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, RunningCountAdvantage, "Running Count Advantage (IBA)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, DepthHands, "Deck Depth Hands Played")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, DepthBet, "Deck Depth Dollars Bet (Initial)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, DepthWon, "Deck Depth Dollars Won")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, DepthAdvantage, "Deck Depth Advantage (IBA)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, ErrorRate, "Error Rate")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, PlayingErrors, "Playing Errors")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, OverUnderErrors, "Over/Under Errors")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, BettingErrors, "Betting Errors")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, ErrorSummary, "Error Summary")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, Tournament, "Tournament")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, TournamentSummary, "Tournament Summary")->Unit(benchmark::kMillisecond);

// The passes alone, over the rows in hand (a switch or a resize).
void BM_ChartPasses(benchmark::State& state, const char* chart) {
    LogChartColumns rows;
    // Reads once, before the loop, so the file is not part of the time. No chart is passed, so the
    // columns are those of the default, "Win Rate & Won/Lost", whichever chart is built from them.
    if (!ReadAll(state, rows)) return;
    for (auto _ : state) {
        const ChartData data = BuildLogChart(chart, rows, {});
        benchmark::DoNotOptimize(data.Categories);
    }
}
BENCHMARK_CAPTURE(BM_ChartPasses, WinRate, "Win Rate & Won/Lost")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartPasses, TipsBankroll, "Tips & Bankroll")->Unit(benchmark::kMillisecond);

void BM_DrawWinRate(benchmark::State& state) {
    LogChartColumns rows;
    if (!ReadAll(state, rows)) return;
    const ChartData data = BuildWinRateChart(rows, {});
    std::int16_t backdrop = -1;
    const ChartLook look = DefaultLook({0, -1, 1280, 96}, backdrop);
    ChartView view;
    view.resize(1280, 1024);
    for (auto _ : state) {
        // The data and the look are made before the loop. Show is inside it, so the time covers
        // the view taking in the chart as well as painting it.
        view.Show(data, look, 6);
        QImage image = view.Picture(QSize(1280, 1024));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_DrawWinRate)->Unit(benchmark::kMillisecond);

// The two charts that are not thinned by their builders, drawn into a 1280 x 1024 picture: 10,000
// sessions and 5,000 tournament stages (the view merges neighbours to one per two pixels).
LogChartColumns GeneratedRows(bool tournament) {
    LogChartColumns rows;
    // A fixed start value gives the same rows in every run, so that timings can be compared.
    std::uint32_t seed = 12345;
    std::int64_t money = 4000;
    // Three rows per session or stage: 30,000 rows for the sessions and 15,000 for the tournament.
    for (int i = 0; i < (tournament ? 5000 : 10000); ++i)
        for (int h = 0; h < 3; ++h) {
            // The generator relies on 32-bit unsigned arithmetic wrapping around. The money then
            // moves by the top byte less 128, a step from -128 to 127: a top byte of 200 adds 72
            // and one of 100 takes off 28.
            seed = seed * 1664525u + 1013904223u;
            money += static_cast<std::int64_t>(seed >> 24) - 128;
            // The first of a session's three rows is marked 'C' and the other two 'N', while
            // tournament rows are all 'X'. Each pass adds exactly one value to every column filled
            // here, seats included, so that they stay the same length and one index means the same
            // row in all of them.
            rows.logbj.push_back(tournament ? 'X' : (h == 0 ? 'C' : 'N'));
            rows.logbet.push_back(20);
            rows.currentmoney.push_back(money);
            rows.logmarkers.push_back(0);
            rows.tips.push_back(0);
            rows.loguser.push_back(2);
            rows.trip.push_back(1);
            rows.logsession.push_back(i);
            for (auto& seat : rows.Seats)
                seat.push_back(money + static_cast<std::int64_t>(seed % 997));
            rows.logrountstart.push_back(0);
        }
    return rows;
}

void BM_DrawUnthinned(benchmark::State& state, const char* chart) {
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address. Any other title gets the session rows.
    const LogChartColumns rows = GeneratedRows(std::string_view(chart) == "Tournament Summary");
    std::int16_t backdrop = -1;
    const ChartLook look = DefaultLook({0, -1, 1280, 96}, backdrop);
    ChartView view;
    view.resize(1280, 1024);
    for (auto _ : state) {
        // Built inside the loop, unlike in BM_DrawWinRate, so the time covers the builder, the
        // view's merging and the painting.
        const ChartData data = BuildLogChart(chart, rows, {});
        view.Show(data, look, 6);
        QImage image = view.Picture(QSize(1280, 1024));
        benchmark::DoNotOptimize(image.bits());
    }
}
// The numbers in the run names only describe the data; the sizes themselves are set in
// GeneratedRows.
BENCHMARK_CAPTURE(BM_DrawUnthinned, Sessions10000, "Sessions")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawUnthinned, TournamentSummary5000, "Tournament Summary")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    // Set whatever the environment says, so these runs never open a window. It must come before
    // the QApplication, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
