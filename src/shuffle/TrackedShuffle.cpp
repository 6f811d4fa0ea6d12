/*
 * Carries the cards of an ended shoe through a shuffle to give the next one. BuildPreShuffleStack
 * numbers the cards by position, the engine moves only those numbers between piles, and
 * RunTrackedShuffle finally looks each number up in the stack to get the card and its mark. When
 * the input is unfit or the runs fail, the result is a random shoe with Tracked false and messages
 * that say why. SegmentCounts rates a shoe piece by piece.
 */
#include "shuffle/TrackedShuffle.h"

#include <algorithm>

#include "round/ShoeRules.h"

namespace ovanta {

namespace {
constexpr int kMinDiscards = 10;
constexpr int kRuns = 3;
}  // namespace

// With n = 52 and 20 discards, shoeCards[20] to [51] fill positions 1 to 32, discards[19] goes to
// 33 and discards[0] to 52. The first 20 shoe entries are not read, so the caller may leave them
// 0.
PreShuffleStack BuildPreShuffleStack(std::span<const std::int16_t> shoeCards,
                                     std::span<const std::int16_t> discards,
                                     std::span<const std::int16_t> discardMarks, int n) {
    PreShuffleStack stack;
    n = std::clamp(n, 0, static_cast<int>(shoeCards.size()));
    stack.Cards.assign(static_cast<std::size_t>(n) + 1, 0);
    stack.Marks.assign(static_cast<std::size_t>(n) + 1, 0);
    const int c = std::min(static_cast<int>(discards.size()), n);
    for (int i = 0; i < c; ++i) {
        // The last discarded card comes first.
        const auto from = static_cast<std::size_t>(c - 1 - i);
        const auto to = static_cast<std::size_t>(n - c + 1 + i);
        stack.Cards[to] = discards[from];
        // The marks may be fewer than the discards; a card without one gets 0.
        stack.Marks[to] = from < discardMarks.size() ? discardMarks[from] : 0;
    }
    for (int k = 1; k <= n - c; ++k)
        stack.Cards[static_cast<std::size_t>(k)] = shoeCards[static_cast<std::size_t>(c + k - 1)];
    return stack;
}

bool ShuffleMatchesDecks(const ShuffleRecord& shuffle, int decks) {
    return ShuffleRecord::At(shuffle.Amount, 1) == decks;
}

TrackedShuffleResult RandomTrackedShoe(int decks, RandomEngine& random) {
    TrackedShuffleResult result;
    result.ShoeCards = RandomizeShoe(decks, false, random);
    result.ShoeMarks.assign(result.ShoeCards.size(), 0);
    result.Messages.push_back("Cards randomized.");
    return result;
}

TrackedShuffleResult RunTrackedShuffle(const TrackedShuffleInput& input, ShuffleEngine& engine,
                                       PileModel& piles, RandomEngine& random) {
    const int n = input.Decks * 52;
    // Puts the reason in front of "Cards randomized.", so the two are shown in that order.
    const auto fallBack = [&](const char* why) {
        TrackedShuffleResult failed = RandomTrackedShoe(input.Decks, random);
        failed.Messages.insert(failed.Messages.begin(), why);
        return failed;
    };
    if (input.Main == nullptr || input.Decks < 1 || input.Decks > 8 ||
        static_cast<int>(input.ShoeCards.size()) < n)
        return fallBack("Shuffle integrity check failed. Cards randomized.");

    TrackedShuffleResult result;
    // The random number is drawn only when an alternate exists, because of the short circuit;
    // without one the random sequence is not advanced here.
    result.UsedAlternate = input.Alternate != nullptr && random.Rnd() > 0.5;
    result.Shuffle = result.UsedAlternate ? *input.Alternate : *input.Main;
    const int d = std::min(static_cast<int>(input.Discards.size()), n);
    // Nine discards give a random shoe, ten are enough. The limit applies after discards beyond n
    // are cut off.
    if (d < kMinDiscards) return fallBack("Not enough cards played.");

    const PreShuffleStack stack =
        BuildPreShuffleStack(input.ShoeCards, input.Discards, input.DiscardMarks, n);
    ShuffleSettings settings{
        .DecksInPlay = input.Decks, .MatchUnevenGrabs = input.MatchUnevenGrabs, .TableShuffleActive = true};
    bool passed = false;
    // A failed run leaves its cards spread over the piles, so each try clears them and lays the
    // start piles again. The loop ends at the first run that passes.
    for (int run = 0; run < kRuns && !passed; ++run) {
        piles.ClearSizes();
        piles.FillStartPiles(n, d);
        passed = engine.RunShuffle(result.Shuffle, piles, settings);
    }
    if (!passed) {
        TrackedShuffleResult failed = fallBack("Shuffle integrity check failed. Cards randomized.");
        // The random result starts blank, so the choice and the shuffle are copied over for the
        // caller, which counts alternates and reports the shuffle run.
        failed.UsedAlternate = result.UsedAlternate;
        failed.Shuffle = result.Shuffle;
        return failed;
    }
    const auto final = piles.Result();
    result.ShoeCards.resize(static_cast<std::size_t>(n));
    result.ShoeMarks.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // A token is a position in the stack, 1 to n, which is why the stack has an unused index
        // 0. In the 52-card example, token 33 brings the last discarded card.
        const auto token = static_cast<std::size_t>(final[static_cast<std::size_t>(i)]);
        result.ShoeCards[static_cast<std::size_t>(i)] = stack.Cards[token];
        result.ShoeMarks[static_cast<std::size_t>(i)] = stack.Marks[token];
    }
    result.Tracked = true;
    return result;
}

int EffectiveSegmentSize(int segmentSize) {
    return segmentSize >= 1 && segmentSize <= 416 ? segmentSize : 26;
}

// The last segment may be short: 312 cards in segments of 50 give seven counts, the last over 12
// cards. An empty shoe gives no counts.
std::vector<double> SegmentCounts(std::span<const std::int16_t> shoeCards, int segmentSize,
                                  std::span<const std::int16_t> tagsByValue) {
    const int size = EffectiveSegmentSize(segmentSize);
    std::vector<double> counts;
    for (std::size_t start = 0; start < shoeCards.size(); start += static_cast<std::size_t>(size)) {
        int tenths = 0;
        const std::size_t end = std::min(shoeCards.size(), start + static_cast<std::size_t>(size));
        for (std::size_t i = start; i < end; ++i) {
            const auto value = static_cast<std::size_t>(CardValueOf(shoeCards[i]));
            // Empty places and card values without a tag add nothing. Summing whole tenths and
            // dividing once keeps rounding errors from building up: 15 tenths become 1.5.
            if (shoeCards[i] > 0 && value < tagsByValue.size()) tenths += tagsByValue[value];
        }
        counts.push_back(tenths / 10.0);
    }
    return counts;
}

}  // namespace ovanta
