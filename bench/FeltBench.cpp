#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "graphics/FeltBuild.h"

namespace {

// The whole layout build with the felt, back buffer, clean-felt store and masks at the largest
// size class, as a table-format switch runs it. Pictures come from the build's asset folder, or the
// folder OVANTA_FELT_PICTURES names; the felt goes without any that are not there.
void BM_BuildTableWithFelt(benchmark::State& state) {
    ovanta::LayoutInputs inputs;
    inputs.SizeClass = 3;
    inputs.TableFormat = static_cast<int>(state.range(0));
    inputs.SetOption(ovanta::Opt::Insurance, true);
    inputs.SetOption(ovanta::Opt::UltraReal, state.range(1) != 0);
    const QByteArray chosen = qgetenv("OVANTA_FELT_PICTURES");
    ovanta::PictureLoader pictures(chosen.isEmpty() ? std::string(OVANTA_ASSET_DIR) : chosen.toStdString(),
                                   {});
    ovanta::TableLayout layout;
    ovanta::TableSurfaces surfaces;
    for (auto _ : state) {
        const std::string error = ovanta::BuildTableWithFelt(inputs, layout, pictures, surfaces);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(surfaces.theback.constBits());
    }
}
BENCHMARK(BM_BuildTableWithFelt)
    ->Args({3, 0})
    ->Args({4, 0})
    ->Args({5, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
