#include <benchmark/benchmark.h>

#include <memory>

#include "shuffle/ShuffleEngine.h"

namespace {

using ovanta::ShuffleRecord;

void Step(ShuffleRecord& r, int slot, char type, int from, int to, int byCards, int amount, int plusMinus) {
    r.SetType(slot, type);
    ShuffleRecord::At(r.FromPile, slot) = static_cast<std::int16_t>(from);
    ShuffleRecord::At(r.ToPile, slot) = static_cast<std::int16_t>(to);
    ShuffleRecord::At(r.ByCards, slot) = static_cast<std::int16_t>(byCards);
    ShuffleRecord::At(r.Amount, slot) = static_cast<std::int16_t>(amount);
    ShuffleRecord::At(r.PlusMinus, slot) = static_cast<std::int16_t>(plusMinus);
}

// Eight decks: discards on the rest, riffle and restack in eight pairs, strip, a final riffle.
ShuffleRecord EightDeckShuffle() {
    ShuffleRecord r{};
    r.SetType(1, 'Z');
    ShuffleRecord::At(r.Amount, 1) = 8;
    ShuffleRecord::At(r.Amount2, 1) = 75;
    Step(r, 2, 'T', 1, 2, 0, 0, 0);
    Step(r, 3, '&', 2, 4, 0, 0, 2);
    ShuffleRecord::At(r.GrabPairs, 3) = 8;
    ShuffleRecord::At(r.Amount2, 3) = 8;
    ShuffleRecord::At(r.GrabPlusMinus, 3) = 4;
    Step(r, 4, 'S', 4, 0, 0, 10, 3);
    Step(r, 5, 'G', 4, 3, 0, 50, 8);
    Step(r, 6, 'R', 3, 4, 0, 0, 0);
    return r;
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
