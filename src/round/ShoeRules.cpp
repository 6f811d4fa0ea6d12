/*
 * Builds, shuffles and queries a card shoe for the dealing code, keeping no state between calls. A
 * shoe is a vector of card codes in which 0 marks an empty or dealt place, and that convention
 * ties the functions together: filling writes codes, taking table cards out zeroes them, and the
 * pickers skip zeros. Counters and settings come in as arguments, and the random draws come from
 * the caller's engine, so adding or reordering a draw changes every later result of a seeded run.
 */
#include "round/ShoeRules.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/Random.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {
// Stride of one deck in the vector, even when only 40 of its places are filled; cardsPerDeck below
// counts real cards instead.
constexpr int kPositionsPerDeck = 52;

bool SevenAndAHalfCard(int code) {
    const int rank = (code - 1) % 13 + 1;
    return rank < 8 || rank > 10;
}
}  // namespace

std::int16_t CardValueOf(std::int16_t code) {
    if (code <= 0) return 0;
    const int rank = (code - 1) % 13 + 1;
    return static_cast<std::int16_t>(std::min(rank, 10));
}

std::int16_t ChooseShoePenetration(int dealPercent, bool randomize, RandomEngine& random) {
    std::int64_t percent = dealPercent;
    // At 95 per cent a draw of 0.9 gives 103, which the clamp below brings back to 100.
    if (randomize) percent = RoundHalfEven(random.Rnd() * 20 + dealPercent - 10);
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(percent, 25, 100));
}

FilledShoe FillShoeCards(int decks, bool sevenAndAHalf, std::span<const std::int16_t> editedOut) {
    FilledShoe shoe;
    shoe.ShoeCards.assign(static_cast<std::size_t>(std::max(decks, 0) * kPositionsPerDeck), 0);
    // Edits that would leave fewer than half of the cards in play are ignored for this shoe, so a
    // shoe is never built empty and no deal waits for a card that cannot come.
    int cards = 0;
    int edited = 0;
    for (std::size_t p = 0; p < shoe.ShoeCards.size(); ++p) {
        if (sevenAndAHalf && !SevenAndAHalfCard(static_cast<int>(p % kPositionsPerDeck) + 1)) continue;
        ++cards;
        if (p < editedOut.size() && editedOut[p] != 0) ++edited;
    }
    // With one full deck 26 edits are kept (52 < 52 is false), while 27 are dropped (50 < 52).
    if (2 * (cards - edited) < cards) {
        shoe.EditsIgnored = true;
        // Emptying the span makes the second pass see no marks, so CardsDealt stays 0.
        editedOut = {};
    }
    for (std::size_t p = 0; p < shoe.ShoeCards.size(); ++p) {
        const int code = static_cast<int>(p % kPositionsPerDeck) + 1;
        if (sevenAndAHalf && !SevenAndAHalfCard(code)) continue;
        if (p < editedOut.size() && editedOut[p] != 0) {
            ++shoe.CardsDealt;
            continue;
        }
        shoe.ShoeCards[p] = static_cast<std::int16_t>(code);
    }
    return shoe;
}

std::vector<int> TakeTableCardsOut(std::vector<std::int16_t>& shoeCards, std::int16_t& cardsDealt,
                                   std::span<const std::int16_t> codes, std::span<const std::int16_t> values,
                                   std::span<const char> seen) {
    std::vector<int> shown;
    const std::size_t slots = std::min({codes.size(), values.size(), seen.size()});
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const int code = codes[slot];
        if (code <= 0 || values[slot] <= 0) continue;
        if (seen[slot] == 'Y') shown.push_back(static_cast<int>(slot));
        // Copies of a code sit 52 apart only in deck order (code 5 at 4, 56, 108), so this must
        // run before the shoe is shuffled.
        for (std::size_t p = static_cast<std::size_t>(code - 1); p < shoeCards.size();
             p += kPositionsPerDeck) {
            if (shoeCards[p] == code) {
                shoeCards[p] = 0;
                break;
            }
        }
        cardsDealt = ClampTo16(cardsDealt + 1);
    }
    return shown;
}

void ShuffleCards(std::vector<std::int16_t>& cards, RandomEngine& random) {
    for (std::size_t i = cards.size(); i > 1; --i) {
        // The range includes the card's own place; leaving it out would make some orders
        // impossible.
        const auto j = static_cast<std::size_t>(random.Uniform(0, static_cast<int>(i) - 1));
        std::swap(cards[i - 1], cards[j]);
    }
}

std::vector<std::int16_t> RandomizeShoe(int decks, bool sevenAndAHalf, RandomEngine& random) {
    std::vector<std::int16_t> cards;
    for (std::int16_t card : FillShoeCards(decks, sevenAndAHalf).ShoeCards) {
        if (card != 0) cards.push_back(card);
    }
    ShuffleCards(cards, random);
    cards.resize(static_cast<std::size_t>(std::max(decks, 0) * kPositionsPerDeck), 0);
    return cards;
}

bool CutCardDue(int cardsDealt, int cardsPerDeck, int decks, int penetration, int roundsPerShoe,
                bool cutCardPending) {
    // cardsDealt > cards x penetration / 100 - 1, in integers.
    const std::int64_t cards = static_cast<std::int64_t>(cardsPerDeck) * decks;
    // For one deck at 75 per cent the limit is 3900: 38 dealt gives exactly 3900 and is not due,
    // 39 gives 4000 and is.
    return roundsPerShoe == 0 && cutCardPending &&
           100 * (static_cast<std::int64_t>(cardsDealt) + 1) > cards * penetration;
}

ShuffleReason ShuffleDueBeforeCard(int cardsDealt, int cardsPerDeck, int decks, int roundsPerShoe,
                                   int roundsSinceShuffle) {
    if (roundsPerShoe > 0 && roundsSinceShuffle >= roundsPerShoe) return ShuffleReason::RoundsLimit;
    if (roundsPerShoe == 0 && cardsDealt > cardsPerDeck * decks - 1) return ShuffleReason::Exhausted;
    // Without a rounds limit, a forced count of 10000 already returned Exhausted above, so Forced
    // appears with fixed rounds.
    if (cardsDealt > 9000) return ShuffleReason::Forced;
    return ShuffleReason::None;
}

std::optional<int> PickUndealtPosition(std::span<const std::int16_t> shoeCards, RandomEngine& random) {
    const auto left =
        std::count_if(shoeCards.begin(), shoeCards.end(), [](std::int16_t c) { return c != 0; });
    if (left == 0) return std::nullopt;
    int k = random.Uniform(0, static_cast<int>(left) - 1);
    for (std::size_t p = 0; p < shoeCards.size(); ++p) {
        // The short circuit lowers k only at filled places: for 0, 7, 0, 9 and k = 1 the result is
        // position 3.
        if (shoeCards[p] != 0 && k-- == 0) return static_cast<int>(p);
    }
    return std::nullopt;
}

std::optional<int> ChooseShoePosition(std::span<const std::int16_t> shoeCards, int cardsDealt,
                                      bool dealtInOrder, RandomEngine& random) {
    if (dealtInOrder && cardsDealt >= 0 && static_cast<std::size_t>(cardsDealt) < shoeCards.size() &&
        shoeCards[static_cast<std::size_t>(cardsDealt)] != 0)
        return cardsDealt;
    return PickUndealtPosition(shoeCards, random);
}

bool AcceptBiasedCard(std::int16_t value, int tag, int cardsDealt, int cardsPerDeck, int decks,
                      const DeckBiasSettings& bias, RandomEngine& random) {
    // cardsDealt < cards x switch point / 100, in integers.
    const std::int64_t cards = static_cast<std::int64_t>(cardsPerDeck) * decks;
    if (100 * static_cast<std::int64_t>(cardsDealt) >= cards * bias.BiasSwitchPoint) return true;
    // At -60 the quotient is 0.15, so a positive tag passes about 15 per cent of the time; from -9
    // to -1 it is at least 1 and nothing is refused.
    if (bias.DeckBias < 0 && tag > 0 && -9.0 / bias.DeckBias < random.Rnd()) return false;
    if (bias.DeckBias > 0 && tag < 0 && 8.7 / bias.DeckBias < random.Rnd()) return false;
    if (bias.SmallCardsBias) {
        // Values 1 and 2 can't exceed 2 and always pass; a ten passes here on 20 per cent of
        // draws, then on 30 per cent below, about 6 per cent together.
        if (value * random.Rnd() > 2) return false;
        if (value == 10 && 0.3 < random.Rnd()) return false;
    }
    return true;
}

int BurnCardsAfterShuffle(int burnCards, bool teamPlayActive) {
    // Settings out of range are clamped: 7 burns five cards, a negative number none.
    return teamPlayActive ? 0 : std::clamp(burnCards, 0, 5);
}

}  // namespace ovanta
