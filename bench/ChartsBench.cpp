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

std::filesystem::path LargeLog() {
    return std::filesystem::path(OVANTA_BENCH_DATA) / "stats-log-1m.mdb";
}

bool ReadAll(benchmark::State& state, LogChartColumns& rows) {
    if (!std::filesystem::exists(LargeLog())) {
        state.SkipWithError("run bench_stats first: it generates the seeded million-row log");
        return false;
    }
    std::string error;
    if (!ReadLogChartColumns({LargeLog(), ChartScopeConditions(4, 2, 1, 1, std::nullopt)}, rows, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

// Read, passes and series: what a chart tool costs.
void BM_ChartAllLogs(benchmark::State& state, const char* chart) {
    for (auto _ : state) {
        LogChartColumns rows;
        if (!ReadAll(state, rows)) return;
        const ChartData data = BuildLogChart(chart, rows, {});
        benchmark::DoNotOptimize(data.Categories);
    }
}
BENCHMARK_CAPTURE(BM_ChartAllLogs, WinRate, "Win Rate & Won/Lost")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartAllLogs, TipsBankroll, "Tips & Bankroll")->Unit(benchmark::kMillisecond);

// The passes alone, over the rows in hand (a switch or a resize).
void BM_ChartPasses(benchmark::State& state, const char* chart) {
    LogChartColumns rows;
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
        view.Show(data, look, 6);
        QImage image = view.Picture(QSize(1280, 1024));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_DrawWinRate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
