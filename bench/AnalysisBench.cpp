/*
 * Times the analysis at three scales: the dealer's odds from a changing shoe, the values of all
 * starting hands under one rule set, and a sweep that sets the strategy table's plays against
 * those values. The last two take their hands from AllHands and their values from
 * StartingHandValues. For each rule set the sweep also loads a strategy and puts every hand to
 * DecidePlay, so its time includes loading as well as analysis. It reports the number of
 * disagreements as a counter beside the time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "analysis/DealerProbabilities.h"
#include "analysis/StrategyAnalysis.h"
#include "engine/DecisionEngine.h"
#include "engine/Options.h"
#include "engine/StrategyLoader.h"

namespace {

using namespace ovanta;

// The dealer's odds for all ten up cards from one composition, a fresh one each time (a card
// taken out of a six-deck shoe), so no memo helps.
void BM_DealerProbabilities(benchmark::State& state) {
    CardCounts shoe = FullShoe(6);
    int i = 0;
    for (auto _ : state) {
        const std::size_t slot = static_cast<std::size_t>(i++ % 10);
        // The slot runs from 0 to 9 and starts over, so a composition differs from the one just
        // before it. The increment after the call puts the card back, so that only one card is
        // ever missing.
        --shoe[slot];
        benchmark::DoNotOptimize(DealerProbabilitiesAllUpCards(shoe, false));
        ++shoe[slot];
    }
}
BENCHMARK(BM_DealerProbabilities);

// 15 hard totals, 8 soft hands (an ace with 2 to 9) and 10 pairs make 33 hands. Hard 4 and hard 20
// are left out because two cards make them only as pairs, and an ace with a ten because it is a
// blackjack.
std::vector<StartingHand> AllHands() {
    std::vector<StartingHand> hands;
    for (int total = 5; total <= 19; ++total)
        hands.push_back({kHardHand, total});
    for (int kicker = 2; kicker <= 9; ++kicker)
        hands.push_back({kSoftHand, kicker});
    for (int card = 1; card <= 10; ++card)
        hands.push_back({kPairHand, card});
    return hands;
}

// The full basic-strategy analysis of one rule set and deck count: every starting hand against
// every up card, every play.
void BM_BasicStrategyAnalysis(benchmark::State& state) {
    AnalysisRules rules;
    rules.Decks = static_cast<int>(state.range(0));
    const std::vector<StartingHand> hands = AllHands();
    for (auto _ : state) {
        // The shoe and the analysis are built inside the loop, so nothing the analysis object has
        // worked out carries over to the next iteration.
        const CardCounts shoe = FullShoe(rules.Decks);
        HandAnalysis analysis(rules, shoe);
        for (int up = 1; up <= 10; ++up)
            for (const StartingHand& hand : hands)
                benchmark::DoNotOptimize(StartingHandValues(analysis, shoe, hand, up));
    }
}
BENCHMARK(BM_BasicStrategyAnalysis)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

// The sweep the tests sample: complete basic strategy (USP5.dat as the build wrote it) against the
// analysis for 1, 2, 6 and 8 decks, soft 17 either way, with and without doubling after splits.
// Counts the hands whose table play gives up more than 1% of the bet against the best play.
void BM_BasicStrategySweep(benchmark::State& state) {
    StrategyFolders folders;
    folders.DataFolder = std::filesystem::path(OVANTA_ASSET_DIR) / "data";
    const std::vector<StartingHand> hands = AllHands();
    // Declared outside the loop so that the counter can read it at the end, and reset in each
    // iteration so that it holds one sweep's count and not a sum.
    int disagreements = 0;
    for (auto _ : state) {
        disagreements = 0;
        for (int decks : {1, 2, 6, 8})
            for (int rule = 0; rule < 4; ++rule) {
                // Bit 0 of rule is hitting soft 17 and bit 1 is doubling after splits, so rule 2
                // stands on soft 17 and doubles after splits. The player's options and the
                // AnalysisRules must come from the same bits, or the two sides would be compared
                // under different rules.
                PlayerRecord player;
                player.PlayStrategyNumber = 5;
                player.Decks = static_cast<std::int16_t>(decks);
                player.IndexFloor = -99;
                player.IndexCeiling = 99;
                for (std::size_t n = 0; n <= 200; ++n)
                    player.RuleFlags.Set(n, 'N');
                SetOption(player, 6, (rule & 1) != 0);
                SetOption(player, 0, (rule & 2) != 0);
                StrategyState strategy;
                // Leaving the loop early is allowed only because SkipWithError has been called
                // first.
                if (!ReloadStrategy(strategy, player, IndexMaskBlocks{}, folders).Ok) {
                    state.SkipWithError("USP5.dat could not be loaded");
                    return;
                }
                AnalysisRules rules;
                rules.Decks = decks;
                rules.HitSoft17 = (rule & 1) != 0;
                rules.DoubleAfterSplit = (rule & 2) != 0;
                const CardCounts shoe = FullShoe(decks);
                HandAnalysis analysis(rules, shoe);
                for (int up = 1; up <= 10; ++up)
                    for (const StartingHand& hand : hands) {
                        const HandValues v = StartingHandValues(analysis, shoe, hand, up);
                        // A hard total needs two real cards. Up to 11 it is a 2 and the rest,
                        // above that a ten and the rest: 5 becomes 2 and 3, 12 becomes 2 and 10,
                        // 19 becomes 9 and 10. No total from 5 to 19 turns into a pair or takes an
                        // ace this way.
                        const int card1 = hand.Shape == kHardHand
                                              ? (hand.Value <= 11 ? 2 : hand.Value - 10)
                                              : (hand.Shape == kSoftHand ? 1 : hand.Value);
                        const int card2 = hand.Shape == kHardHand ? hand.Value - card1 : hand.Value;
                        PlayQuestion q;
                        q.Card1 = static_cast<std::int16_t>(card1);
                        q.Card2 = static_cast<std::int16_t>(card2);
                        q.HardTotal = static_cast<std::int16_t>(card1 + card2);
                        // An ace counts as 11 when that does not pass 21: an ace and a 7 have a
                        // hard total of 8 and a total of 18.
                        const bool soft = (card1 == 1 || card2 == 1) && card1 + card2 + 10 <= 21;
                        q.Total = static_cast<std::int16_t>(card1 + card2 + (soft ? 10 : 0));
                        q.UpCard = static_cast<std::int16_t>(up);
                        q.HardDoubleAllowed = q.SoftDoubleAllowed = q.SplitAllowed = q.SurrenderAllowed =
                            true;
                        CountState count;
                        CountInputs table;
                        table.DecksInPlay = static_cast<std::int16_t>(decks);
                        DecisionTrace trace;
                        const PlayAction a = DecidePlay(q, strategy, count, table, player, trace);
                        // An action not named here counts as a hit.
                        const AnalysisPlay play = a == kActionStand       ? kPlayStand
                                                  : a == kActionDouble    ? kPlayDouble
                                                  : a == kActionSplit     ? kPlaySplit
                                                  : a == kActionSurrender ? kPlaySurrender
                                                                          : kPlayHit;
                        // With a best value of 0.20, a table play worth 0.185 is counted and one
                        // worth 0.195 is not.
                        if (v.Best() - PlayValue(v, play) > 0.01) ++disagreements;
                    }
            }
    }
    state.counters["disagreements"] = disagreements;
}
// One pass already loads and analyses 16 rule sets and asks 5,280 questions.
BENCHMARK(BM_BasicStrategySweep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
