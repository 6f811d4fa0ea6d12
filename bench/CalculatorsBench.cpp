// The calculators: one risk of ruin, each solver's search (up to 1000 evaluations of the series),
// the risk window's largest chart, the dealer-probability window's path over a six-deck shoe, and
// the basic-strategy expectation of a six-deck shoe.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "analysis/CardCounts.h"
#include "analysis/OverallExpectation.h"
#include "calculators/DealerGrid.h"
#include "calculators/RiskCalculator.h"
#include "calculators/RiskModel.h"

namespace ovanta {
namespace {

// Allocations per iteration as a counter; a path that must allocate nothing fails the run otherwise.
void ReportAllocations(benchmark::State& state, long before, bool noneAllowed) {
    const long made = AllocationCount() - before;
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    if (noneAllowed && made != 0) state.SkipWithError("the dealer path allocated");
}

RiskCall Call(int kind) {
    RiskCall call;
    call.Text = {"1400", "1000", "2.15", "27.79", "50000", "95%"};
    call.Text[static_cast<std::size_t>(AnswerBox(kind))] = "";  // the answer box is written
    return call;
}

void BM_CalcRiskKind0(benchmark::State& state) {
    for (auto _ : state) {
        RiskCall call = Call(kSolveRisk);
        CalcRisk(kSolveRisk, call);
        benchmark::DoNotOptimize(call.Text[kBoxPercent]);
    }
}
BENCHMARK(BM_CalcRiskKind0)->Unit(benchmark::kMicrosecond);

// Each solver searches its unknown by doubling and halving, each step one series evaluation.
void BM_CalcRiskSearch(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        RiskCall call = Call(kind);
        CalcRisk(kind, call);
        benchmark::DoNotOptimize(call.Text[static_cast<std::size_t>(AnswerBox(kind))]);
    }
}
BENCHMARK(BM_CalcRiskSearch)->DenseRange(kSolveBankroll, kSolveStdDev)->Unit(benchmark::kMillisecond);

// "Goal/Bankroll/Risk": ten bankrolls, each a goal range from two solver searches and 19 risks.
void BM_GoalBankrollRiskSweep(benchmark::State& state) {
    const SweepChart& chart = *FindSweepChart("Goal/Bankroll/Risk");
    for (auto _ : state) {
        RiskCall call = Call(kSolveRisk);
        const SweepOutcome out = ChartSweep(chart, call);
        if (!out.Completed) state.SkipWithError(out.Message.c_str());
        benchmark::DoNotOptimize(out.Series);
    }
}
BENCHMARK(BM_GoalBankrollRiskSweep)->Unit(benchmark::kMillisecond);

// The exact dealer totals for every up card from the cards left (six decks less a few), as the
// window computes them on "Calculate".
void BM_DealerDrawsAllUpCards(benchmark::State& state) {
    CardCounts shoe = FullShoe(6);
    benchmark::DoNotOptimize(EnumerateDealerDraws(shoe, 1, false));  // the draw trees, once per run
    const long before = AllocationCount();
    int i = 0;
    for (auto _ : state) {
        const std::size_t slot = static_cast<std::size_t>(i++ % 10);
        --shoe[slot];  // a fresh composition each time, so no memo carries over
        for (int up = 1; up <= 10; ++up) {
            CardCounts left = shoe;
            --left[static_cast<std::size_t>(up - 1)];
            benchmark::DoNotOptimize(EnumerateDealerDraws(left, up, false));
        }
        ++shoe[slot];
    }
    ReportAllocations(state, before, true);
}
BENCHMARK(BM_DealerDrawsAllUpCards)->Unit(benchmark::kMicrosecond);

// The window's whole "Calculate": the boxes read, the grid computed and its texts written.
void BM_DealerGridCalculate(benchmark::State& state) {
    DealerGridState grid;
    grid.ValueCounts = {24, 24, 24, 24, 24, 24, 24, 24, 24, 96};
    ShowValueCounts(grid);
    CalculateDealerGrid(grid);
    // The texts read and written allocate; the probabilities under them do not.
    const long before = AllocationCount();
    for (auto _ : state) {
        CalculateDealerGrid(grid);
        benchmark::DoNotOptimize(grid.Cells);
    }
    ReportAllocations(state, before, false);
}
BENCHMARK(BM_DealerGridCalculate)->Unit(benchmark::kMicrosecond);

// Every first two cards against every up card, each hand played by its best value, 6 decks.
void BM_OverallExpectationSixDecks(benchmark::State& state) {
    AnalysisRules rules;
    for (auto _ : state)
        benchmark::DoNotOptimize(OverallExpectation(rules, FullShoe(6)));
}
BENCHMARK(BM_OverallExpectationSixDecks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta
