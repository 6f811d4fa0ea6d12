/*
 * Times one redraw of the cut graph, from a cut 8-deck shoe to the painted picture. The shoe is
 * loaded, randomized and cut once, before the loop; each iteration then builds the graph from it
 * and paints over the same picture. The benchmark's argument selects one of three graph types.
 * main creates the Qt application before any of this runs.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "base/Random.h"
#include "shuffle/CutGraph.h"
#include "shuffle/CutPicture.h"

namespace {

using namespace ovanta;

// One redraw of the cut window at 8 decks after a cut: graph values and the painted picture.
void BM_DrawCutAnalysis8Decks(benchmark::State& state) {
    RandomEngine random(2026);
    CutShoe shoe = LoadCutShoe({}, {}, 8);
    RandomizeCutShoe(shoe, false, random);
    CutTheShoe(shoe, 200);
    CutGraphInput in;
    // The input holds only a pointer, so the shoe must outlive every BuildCutGraph call.
    in.Shoe = &shoe;
    in.Settings = {.GraphType = static_cast<int>(state.range(0)),
                   .CountMethod = kTrueCount,
                   .ShowTens = true,
                   .ShowAces = true,
                   .SegmentSize = 26,
                   .AverageCards = 26};
    in.CountTags = {0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
    in.ShuffleDecks = 8;
    QImage picture = MakeCutPicture(shoe.Size);
    for (auto _ : state) {
        const CutGraph graph = BuildCutGraph(in);
        DrawCutAnalysis(picture, graph, shoe.Size);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_DrawCutAnalysis8Decks)
    ->Arg(kRunningTotal)
    ->Arg(kBySegment)
    ->Arg(kMovingAverage)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
