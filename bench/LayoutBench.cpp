#include <benchmark/benchmark.h>

#include "layout/LayoutBuild.h"

namespace {

// The whole geometry build at the largest size class, as a table-format switch runs it.
void BM_BuildTableLayout(benchmark::State& state) {
    ovanta::LayoutInputs inputs;
    inputs.SizeClass = 3;
    inputs.TableFormat = static_cast<int>(state.range(0));
    ovanta::TableLayout layout;
    for (auto _ : state) {
        const std::string error = ovanta::BuildTableLayout(inputs, layout);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(layout);
    }
}
BENCHMARK(BM_BuildTableLayout)->Arg(0)->Arg(3)->Arg(4)->Arg(5);

}  // namespace
