/*
 * Measures the analysis of a shuffle over many simulated runs, and separately the drawing of one
 * finished run. Both parse the same eight-deck script and play it through a ShuffleEngine with a
 * fixed seed into a PileModel. The analysis receives the runs as a callback and is timed whole,
 * while the drawing plays its run before the loop and times only the picture work. The application
 * object is created before the benchmarks run.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "shuffle/SegmentAnalysis.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/SingleRunAnalysis.h"
#include "shuffle/SingleRunDrawing.h"

namespace ovanta {
namespace {

// Eight decks, twenty steps: three rounds of two grabs, a split, two riffles and a restack.
constexpr const char* kEightDeck = R"(name Bench Eight
start decks=8 penetration=75 pm=10
top from=1 to=2
grab from=2 to=3 percent=50 pm=4
grab from=2 to=4 percent=50 pm=4
grab from=3 to=5 percent=50 pm=4
riffle from=4 to=5
riffle from=2 to=3
bottom from=3 to=5
grab from=5 to=6 percent=50 pm=4
grab from=5 to=7 percent=50 pm=4
grab from=6 to=8 percent=50 pm=4
riffle from=7 to=8
riffle from=5 to=6
bottom from=6 to=8
grab from=8 to=9 percent=50 pm=4
grab from=8 to=10 percent=50 pm=4
grab from=9 to=11 percent=50 pm=4
riffle from=10 to=11
riffle from=8 to=9
bottom from=9 to=11
)";

// Shared body of the two analysis benchmarks, which differ only in the kind and in the number of
// previous cards they pass.
void Analyze(benchmark::State& state, AnalysisKind kind, int previous) {
    ShuffleRecord shuffle = *ParseShuffleScript(kEightDeck).Shuffle;
    // The fixed seed gives every call of this function the same starting state.
    RandomEngine random(7);
    ShuffleEngine engine(random);
    auto piles = std::make_unique<PileModel>();
    const AnalysisRunArgs args{.DecksInPlay = 8, .PrecisionMode = 0};
    // The callback plays one run into the pile model it is handed. It captures by reference, so
    // the engine, the shuffle and the arguments must outlive the loop.
    const AnalysisRunFn run = [&](PileModel& p) { return AnalysisRun(engine, shuffle, p, args, true); };
    // 416 cards are eight decks of 52, which segments of 26 cards divide evenly into 16.
    const SegmentAnalysisRequest request{
        .Kind = kind, .Cards = 416, .SegmentSize = 26, .PreviousCards = previous, .Runs = MapRunCount};
    for (auto _ : state) {
        const auto result = AnalyzeShuffle(request, run, *piles);
        if (result.Outcome != AnalysisOutcome::Done) state.SkipWithError("the shuffle failed");
        benchmark::DoNotOptimize(result.Tally.Counts.data());
    }
}

void BM_AnalyzeShuffleSegmentMaps(benchmark::State& state) {
    Analyze(state, AnalysisKind::SegmentMaps, 13);
}
BENCHMARK(BM_AnalyzeShuffleSegmentMaps)->Unit(benchmark::kMillisecond);

void BM_AnalyzeShuffleAceSequences(benchmark::State& state) {
    Analyze(state, AnalysisKind::AceSequences, 52);
}
BENCHMARK(BM_AnalyzeShuffleAceSequences)->Unit(benchmark::kMillisecond);

// The whole stack of one run drawn: stacks copied, 416 lines with their extension lines.
void BM_DrawSingleRun416(benchmark::State& state) {
    ShuffleRecord shuffle = *ParseShuffleScript(kEightDeck).Shuffle;
    RandomEngine random(7);
    ShuffleEngine engine(random);
    auto piles = std::make_unique<PileModel>();
    AnalysisRun(engine, shuffle, *piles, {.DecksInPlay = 8}, false);
    SingleRunPictures pictures{QImage(222, 498, QImage::Format_RGB32), QImage(222, 498, QImage::Format_RGB32),
                               QImage(800, 498, QImage::Format_RGB32)};
    const RunPictureGeometry geometry{.Cards = 416};
    // The row that is drawn sits one past LastPile. The reference stays good because no further
    // run touches the piles.
    const auto& row = piles->Piles[static_cast<std::size_t>(piles->LastPile + 1)];
    for (auto _ : state) {
        CopyRunStacks(pictures, geometry, QColor(192, 192, 192));
        const auto lines = SingleRunLines(row, SingleRunRange(SegmentMode::ShowAll, 416, 26, 1, 1, 416),
                                          LineOrigin::FromStack, BandMode::QuarterDeck, 20);
        DrawRunLines(pictures, geometry, lines, true);
        // constBits reads the pixels without the detach that bits would make on a shared image.
        benchmark::DoNotOptimize(pictures.Pic3.constBits());
    }
}
BENCHMARK(BM_DrawSingleRun416)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ovanta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
