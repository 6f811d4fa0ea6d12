#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/ShuffleFiles.h"
#include "shuffle/ShuffleEngine.h"

namespace {

using ovanta::ShuffleRecord;

// The 8-deck starter shuffle: discards on the rest, riffle and restack in eight pairs, strip, a
// final riffle.
ShuffleRecord EightDeckShuffle() {
    const auto shuffle = ovanta::LoadShuffleFile(std::filesystem::path(OVANTA_STARTER_DATA_DIR) / "USH8.dat");
    return shuffle ? *shuffle : ShuffleRecord{};
}

// 4000 runs, as one analysis request makes them.
void BM_StartShuffle4000(benchmark::State& state) {
    ovanta::RandomEngine random(2024);
    ovanta::ShuffleEngine engine(random);
    auto piles = std::make_unique<ovanta::PileModel>();
    ShuffleRecord shuffle = EightDeckShuffle();
    ovanta::ShuffleSettings settings{.DecksInPlay = 8, .PrecisionMode = 0};
    for (auto _ : state) {
        int passed = 0;
        for (int i = 0; i < 4000; ++i)
            passed += engine.StartShuffle(shuffle, *piles, settings);
        if (passed != 4000) state.SkipWithError("a run failed");
        benchmark::DoNotOptimize(passed);
    }
}
BENCHMARK(BM_StartShuffle4000)->Unit(benchmark::kMillisecond);

}  // namespace
