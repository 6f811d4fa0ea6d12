#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/EdgeSimulation.h"

namespace {

using namespace ovanta;
namespace fs = std::filesystem;

// The rounds of each rule set: OVANTA_EDGE_ROUNDS, else two million.
long EdgeRounds() {
    if (const char* text = std::getenv("OVANTA_EDGE_ROUNDS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && n > 1) return n;
    }
    return 2000000;
}

// A scratch copy of the starter basic strategy (the load may upgrade a file in place).
const fs::path& StrategyFolder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("ovanta-edge-" + std::to_string(::getpid()));
        fs::create_directories(f);
        fs::copy_file(fs::path(OVANTA_STARTER_DATA_DIR) / "USP5.dat", f / "USP5.dat",
                      fs::copy_options::overwrite_existing);
        return f;
    }();
    return folder;
}

// The house edge of basic strategy under one rule set, through the table's own round: decks,
// hits soft 17, double after splits, late surrender.
void BM_BasicStrategyEdge(benchmark::State& state) {
    EdgeRules rules;
    rules.Decks = static_cast<int>(state.range(0));
    rules.HitSoft17 = state.range(1) != 0;
    rules.DoubleAfterSplit = state.range(2) != 0;
    rules.LateSurrender = state.range(3) != 0;
    const long rounds = EdgeRounds();
    EdgeResult result;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        result = RunEdgeSimulation(rules, rounds, 20261213, StrategyFolder());
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!result.Fault.empty()) {
        state.SkipWithError(result.Fault.c_str());
        return;
    }
    state.SetLabel(rules.Label());
    state.counters["hands"] = static_cast<double>(result.Hands);
    state.counters["edge_pct"] = result.EdgePercent;
    state.counters["stderr_pct"] = result.StandardErrorPercent;
    state.counters["rounds_per_s"] = seconds > 0 ? static_cast<double>(result.Rounds) / seconds : 0;
}
// decks, H17, DAS, LS
BENCHMARK(BM_BasicStrategyEdge)
    ->Args({1, 1, 1, 0})
    ->Args({1, 0, 1, 0})
    ->Args({2, 1, 1, 0})
    ->Args({6, 0, 1, 0})
    ->Args({6, 0, 0, 0})
    ->Args({6, 1, 1, 0})
    ->Args({6, 0, 1, 1})
    ->Args({8, 0, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
