/*
 * Times CountCard and DecidePlay on prepared inputs. HiLoTables and Player supply the strategy and
 * the player, and both benchmarks run with argument 0 and then 1, which switches the ace side
 * count. The random tables and questions come from fixed seeds, so repeated runs of one build
 * measure the same work. Setup is done before the timed loops.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "engine/CardCounting.h"
#include "engine/DecisionEngine.h"

namespace {

using namespace ovanta;

StrategyState HiLoTables() {
    StrategyState s;
    // Five ranks at 10 balance the ace and the tens at -10: over 52 cards that is 20 * 10 - 20 *
    // 10 = 0.
    for (int v = 1; v <= 10; ++v)
        s.CountTags[v] = s.SecondCountTags[v] = (v >= 2 && v <= 6) ? 10 : (v == 1 || v == 10 ? -10 : 0);
    s.CountConversion = 1;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> index(-8, 8);
    // Each cell gets a value from -8 to 8, both ends included.
    for (IndexTable& t : s.IndexTables)
        for (std::int16_t& cell : t)
            cell = static_cast<std::int16_t>(index(random));
    s.InsuranceIndex = 30;
    return s;
}

PlayerRecord Player(bool aceSideCount) {
    PlayerRecord p;
    p.Decks = 6;
    p.TrueCountSettings.Resolution = 1;
    p.TrueCountSettings.LastDeck = 2;
    p.TrueCountSettings.RemainingCards = 1;
    // The flag is stored as -1 for set and 0 for clear.
    p.AceSideCount = aceSideCount ? -1 : 0;
    return p;
}

// Argument 1: with the ace side count, which adds the play and insurance adjustments.
void BM_CountCard(benchmark::State& bench) {
    const StrategyState strategy = HiLoTables();
    const PlayerRecord player = Player(bench.range(0) != 0);
    CountInputs table;
    table.DecksInPlay = 6;
    table.SlotCards = 8;
    table.SlotCardsFaceDown = 1;
    CountState count;
    int card = 0;
    for (auto _ : bench) {
        // Runs 1 to 52 and back to 1, as 52 % 52 + 1 = 1.
        card = card % 52 + 1;
        // Goes from 101 to 152, well inside the 312 cards of six decks.
        table.CardsDealt = static_cast<std::int16_t>(card + 100);
        CountCard(card, count, strategy, table, player);
        benchmark::DoNotOptimize(count.TrueCount);
        // A fresh count after each 52 cards keeps the state from growing with the number of
        // iterations.
        if (card == 52) count = CountState{};
    }
}
BENCHMARK(BM_CountCard)->Arg(0)->Arg(1);

void BM_DecidePlay(benchmark::State& bench) {
    StrategyState strategy = HiLoTables();
    const PlayerRecord player = Player(bench.range(0) != 0);
    CountInputs table;
    table.DecksInPlay = 6;
    table.CardsDealt = 120;
    CountState count;
    count.RunningCount = 4;
    // A spread of hard, soft and pair hands against every up card.
    std::array<PlayQuestion, 256> questions{};
    std::mt19937 random(5);
    for (PlayQuestion& q : questions) {
        // The values 1 to 10 are equally likely here, so a ten is no more frequent than another
        // value.
        const int a = static_cast<int>(random() % 10) + 1, b = static_cast<int>(random() % 10) + 1;
        q.Card1 = static_cast<std::int16_t>(a);
        q.Card2 = static_cast<std::int16_t>(b);
        q.HardTotal = static_cast<std::int16_t>(a + b);
        // An ace counts 11 where that does not pass 21: ace and 7 give HardTotal 8 and Total 18,
        // two aces give 2 and 12.
        q.Total = static_cast<std::int16_t>((a == 1 || b == 1) && a + b <= 11 ? a + b + 10 : a + b);
        q.UpCard = static_cast<std::int16_t>(random() % 10 + 1);
        q.HardDoubleAllowed = q.SoftDoubleAllowed = q.SplitAllowed = q.SurrenderAllowed = true;
        // The cast to int comes before the subtraction, since an unsigned 0 - 4 would wrap; the
        // range is -4 to 4.
        q.Count = static_cast<std::int16_t>(static_cast<int>(random() % 9) - 4);
    }
    DecisionTrace trace;
    std::size_t i = 0;
    for (auto _ : bench) {
        // The mask wraps the index only because the array holds 256 questions, a power of two; a
        // new size needs a new mask.
        benchmark::DoNotOptimize(DecidePlay(questions[i++ & 255], strategy, count, table, player, trace));
    }
}
BENCHMARK(BM_DecidePlay)->Arg(0)->Arg(1);

}  // namespace
