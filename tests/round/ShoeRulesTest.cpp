/*
 * Checks the rules that fill, shuffle, cut and deal a shoe, each called as a free function on
 * plain vectors. A shoe is a vector of card codes 1 to 52 in which 0 marks a place with no card,
 * and its length does not shrink as cards go. Picking a position does not remove the card; the
 * caller zeroes it. Random behaviour is tested with fixed seeds, so each run repeats exactly, and
 * odds are checked by counting over many trials.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "base/Random.h"
#include "round/ShoeRules.h"

namespace ovanta {
namespace {

// Counts copies of each code and skips zeros, so shoes with different gaps compare equal when they
// hold the same cards. A check on where the gaps lie has to be made separately.
std::map<std::int16_t, int> Multiset(const std::vector<std::int16_t>& cards) {
    std::map<std::int16_t, int> counts;
    for (std::int16_t c : cards) {
        if (c != 0) ++counts[c];
    }
    return counts;
}

// Codes run through four suits of thirteen, so 14 and 27 are aces again and count 1. Jack, queen
// and king count 10, and the empty place 0 counts 0.
TEST(ShoeRules, CardValues) {
    const std::vector<std::array<int, 2>> cases = {{1, 1},  {7, 7},  {10, 10}, {11, 10}, {13, 10},
                                                   {14, 1}, {27, 1}, {52, 10}, {0, 0}};
    for (auto [code, value] : cases)
        EXPECT_EQ(CardValueOf(static_cast<std::int16_t>(code)), value) << code;
}

// The random setting moves the penetration by up to 10 either way, and the limits apply
// afterwards. From 20 the range would reach down to 10 but stops at 25; from 95 it would reach 105
// but stops at 100.
TEST(ChooseShoePenetration, StaysWithin25And100) {
    RandomEngine random(7);
    EXPECT_EQ(ChooseShoePenetration(75, false, random), 75);
    EXPECT_EQ(ChooseShoePenetration(10, false, random), 25);
    int low = 100, high = 0;
    for (int i = 0; i < 2000; ++i) {
        low = std::min<int>(low, ChooseShoePenetration(20, true, random));
        high = std::max<int>(high, ChooseShoePenetration(95, true, random));
        const int mid = ChooseShoePenetration(70, true, random);
        ASSERT_TRUE(mid >= 60 && mid <= 80) << mid;
    }
    // Equality proves two things at once: the limit was reached within the 2000 tries and never
    // passed.
    EXPECT_EQ(low, 25);
    EXPECT_EQ(high, 100);
}

TEST(FillShoeCards, DeckOrderSevenAndAHalfAndEditedOut) {
    FilledShoe shoe = FillShoeCards(6, false);
    ASSERT_EQ(shoe.ShoeCards.size(), 312U);
    EXPECT_EQ(shoe.CardsDealt, 0);
    EXPECT_EQ(shoe.ShoeCards[0], 1);
    EXPECT_EQ(shoe.ShoeCards[51], 52);
    // Decks follow one another in code order, so index 269 is the tenth card of the sixth deck.
    EXPECT_EQ(shoe.ShoeCards[52 * 5 + 9], 10);

    shoe = FillShoeCards(2, true);
    const auto left =
        std::count_if(shoe.ShoeCards.begin(), shoe.ShoeCards.end(), [](auto c) { return c != 0; });
    // Eights, nines and tens leave the game: 3 ranks x 4 suits x 2 decks is 24 cards, and 104 - 24
    // leaves 80. Their places stay in the vector as zeros.
    EXPECT_EQ(left, 80);
    for (std::int16_t c : shoe.ShoeCards) {
        const int rank = c == 0 ? 0 : (c - 1) % 13 + 1;
        EXPECT_TRUE(rank < 8 || rank > 10) << c;
    }

    // Edits work by position, not by code. Index 0 is the first deck's ace and index 64 the second
    // deck's king; the ace at index 52 must stay. Cards edited out count as dealt.
    std::vector<std::int16_t> edited(104, 0);
    edited[0] = -1;
    edited[52 + 12] = -1;
    shoe = FillShoeCards(2, false, edited);
    EXPECT_EQ(shoe.CardsDealt, 2);
    EXPECT_EQ(shoe.ShoeCards[0], 0);
    EXPECT_EQ(shoe.ShoeCards[64], 0);
    EXPECT_EQ(shoe.ShoeCards[52], 1);
    EXPECT_FALSE(shoe.EditsIgnored);

    // Half the cards out is allowed; one more and the edits are ignored for the shoe.
    edited[64] = 0;
    std::fill(edited.begin(), edited.begin() + 52, std::int16_t{-1});
    shoe = FillShoeCards(2, false, edited);
    EXPECT_FALSE(shoe.EditsIgnored);
    EXPECT_EQ(shoe.CardsDealt, 52);
    // The 53rd edit. It is a 5 rather than -1, so a positive entry counts as a card taken out too.
    edited[52] = 5;
    shoe = FillShoeCards(2, false, edited);
    EXPECT_TRUE(shoe.EditsIgnored);
    EXPECT_EQ(shoe.CardsDealt, 0);
    EXPECT_EQ(shoe.ShoeCards[0], 1);
}

// Each table card with a value removes the first copy of its exact code. The first deck's five is
// gone, so entry 0 takes index 56 (52 + 4). Entry 1 takes index 29 but is not listed as shown,
// because it was not seen. Entry 2 has no value and is skipped, which leaves the second 30 at
// index 81.
TEST(TakeTableCardsOut, FirstCopyGoesAndShownCardsAreCounted) {
    std::vector<std::int16_t> shoe = FillShoeCards(2, false).ShoeCards;
    shoe[4] = 0;  // the first five of deck 1 already gone
    std::int16_t dealt = 0;
    std::vector<std::int16_t> codes(20, 0), values(20, 0);
    std::vector<char> seen(20, 'N');
    codes[0] = 5, values[0] = 5, seen[0] = 'Y';
    codes[1] = 30, values[1] = 4;                // hole card, not seen
    codes[2] = 30, values[2] = 0;                // no value: not on the table
    codes[3] = 5, values[3] = 5, seen[3] = 'Y';  // no copy left: still counted as gone
    const std::vector<int> shown = TakeTableCardsOut(shoe, dealt, codes, values, seen);
    EXPECT_EQ(shown, (std::vector<int>{0, 3}));
    // Entries 0, 1 and 3 count, whether seen or not. The five zeroed by hand above is not
    // included, since dealt started at 0.
    EXPECT_EQ(dealt, 3);
    EXPECT_EQ(shoe[56], 0);  // deck 2's five
    EXPECT_EQ(shoe[29], 0);
    EXPECT_EQ(shoe[81], 30);
}

// A seed must keep reproducing its shoe: a change here breaks every recorded seed.
TEST(ShuffleCards, GoldenVectorForASeed) {
    std::vector<std::int16_t> cards = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    RandomEngine random(20240611);
    ShuffleCards(cards, random);
    EXPECT_EQ(cards, (std::vector<std::int16_t>{10, 12, 1, 7, 3, 8, 11, 5, 9, 4, 2, 6}));
}

TEST(ShuffleCards, EveryOrderEquallyLikely) {
    // Swapping each place with any place would favour some of the six orders of three cards.
    RandomEngine random(3);
    std::map<std::vector<std::int16_t>, int> seen;
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<std::int16_t> cards = {1, 2, 3};
        ShuffleCards(cards, random);
        ++seen[cards];
    }
    ASSERT_EQ(seen.size(), 6U);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, kRuns / 6, 400) << order[0] << order[1] << order[2];
}

TEST(RandomizeShoe, KeepsEveryCardAndAnyCardMayComeFirst) {
    RandomEngine random(11);
    const std::vector<std::int16_t> full = FillShoeCards(6, false).ShoeCards;
    std::vector<std::int16_t> shoe = RandomizeShoe(6, false, random);
    EXPECT_EQ(shoe.size(), full.size());
    EXPECT_EQ(Multiset(shoe), Multiset(full));
    // Indexed by card code, so slot 0 belongs to no card and is left out of the check. With 2000
    // shoes each code should come first about 38 times, and none may be missing.
    std::vector<int> firsts(53, 0);
    for (int i = 0; i < 2000; ++i)
        ++firsts[static_cast<std::size_t>(RandomizeShoe(1, false, random)[0])];
    EXPECT_EQ(std::count(firsts.begin() + 1, firsts.end(), 0), 0);

    shoe = RandomizeShoe(2, true, random);
    EXPECT_EQ(Multiset(shoe), Multiset(FillShoeCards(2, true).ShoeCards));
    // The multiset comparison ignores zeros, so their place is checked here: the 80 cards must
    // come first and the 24 empty places last, or dealing in order would run into gaps.
    EXPECT_TRUE(std::all_of(shoe.begin(), shoe.begin() + 80, [](auto c) { return c != 0; }));
    EXPECT_TRUE(std::all_of(shoe.begin() + 80, shoe.end(), [](auto c) { return c == 0; }));
}

// The cut card is due once the dealt cards reach the penetration share of the shoe: 312 x 75 / 100
// is 234, so 233 is too early. With 40 cards to a deck the point is 30. It is never due when a
// limit of rounds per shoe is set, or when nothing is pending.
TEST(CutCardDue, PenetrationPointAndItsConditions) {
    struct Case {
        int dealt, perDeck, decks, penetration, roundsPerShoe;
        bool pending, due;
    };
    const std::vector<Case> cases = {
        {233, 52, 6, 75, 0, true, false}, {234, 52, 6, 75, 0, true, true}, {234, 52, 6, 75, 0, false, false},
        {234, 52, 6, 75, 3, true, false}, {25, 52, 1, 50, 0, true, false}, {26, 52, 1, 50, 0, true, true},
        {29, 40, 1, 75, 0, true, false},  {30, 40, 1, 75, 0, true, true},  {311, 52, 6, 100, 0, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutCardDue(c.dealt, c.perDeck, c.decks, c.penetration, c.roundsPerShoe, c.pending), c.due)
            << c.dealt << " of " << c.decks << " decks at " << c.penetration;
    }
}

// The last two arguments are the round limit, where 0 means none, and the rounds played. An empty
// shoe of 312 cards asks for a shuffle only without a limit, while a count of 10000 forces one
// even before the limit is reached.
TEST(ShuffleDueBeforeCard, RoundsLimitExhaustionAndForcedShuffle) {
    EXPECT_EQ(ShuffleDueBeforeCard(100, 52, 6, 0, 50), ShuffleReason::None);
    EXPECT_EQ(ShuffleDueBeforeCard(100, 52, 6, 5, 5), ShuffleReason::RoundsLimit);
    EXPECT_EQ(ShuffleDueBeforeCard(100, 52, 6, 5, 4), ShuffleReason::None);
    EXPECT_EQ(ShuffleDueBeforeCard(311, 52, 6, 0, 0), ShuffleReason::None);
    EXPECT_EQ(ShuffleDueBeforeCard(312, 52, 6, 0, 0), ShuffleReason::Exhausted);
    EXPECT_EQ(ShuffleDueBeforeCard(312, 52, 6, 5, 0), ShuffleReason::None);  // the draw limit shuffles then
    EXPECT_EQ(ShuffleDueBeforeCard(10000, 52, 6, 5, 0), ShuffleReason::Forced);
}

TEST(PickUndealtPosition, NeverDealsADealtPositionAndEmptiesTheShoeExactly) {
    for (std::uint64_t seed : {1U, 2U, 3U}) {
        RandomEngine random(seed);
        std::vector<std::int16_t> shoe = FillShoeCards(8, false).ShoeCards;
        const auto before = Multiset(shoe);
        std::map<std::int16_t, int> dealt;
        for (std::size_t n = 0; n < shoe.size(); ++n) {
            const std::optional<int> p = PickUndealtPosition(shoe, random);
            ASSERT_TRUE(p.has_value());
            const auto at = static_cast<std::size_t>(*p);
            ASSERT_NE(shoe[at], 0);
            ++dealt[shoe[at]];
            // The caller must mark the place as dealt, or the same position could be picked again.
            shoe[at] = 0;
        }
        EXPECT_FALSE(PickUndealtPosition(shoe, random).has_value());
        // Together with the empty result above, this proves that 416 picks dealt each card exactly
        // once.
        EXPECT_EQ(dealt, before);
    }
}

// The gaps differ in length on purpose. Picking any of the 8 places and sliding on to the next
// card would favour position 4, reached from 2, 3 and 4, with about 15000 picks instead of 10000.
TEST(PickUndealtPosition, SameOddsForEveryUndealtPosition) {
    RandomEngine random(5);
    const std::vector<std::int16_t> shoe = {0, 7, 0, 0, 9, 12, 0, 3};
    std::map<int, int> picks;
    for (int i = 0; i < 40000; ++i)
        ++picks[*PickUndealtPosition(shoe, random)];
    ASSERT_EQ(picks.size(), 4U);
    for (const auto& [position, count] : picks)
        EXPECT_NEAR(count, 10000, 400) << position;
}

TEST(ChooseShoePosition, InOrderWhileTheNextPositionHoldsACard) {
    RandomEngine random(9);
    std::vector<std::int16_t> shoe = {4, 5, 6, 0, 8};
    EXPECT_EQ(ChooseShoePosition(shoe, 1, true, random), 1);
    // Position 3 is already empty, so the choice falls back to some other undealt place; which one
    // is left open. An entirely empty shoe gives no position at all.
    const std::optional<int> p = ChooseShoePosition(shoe, 3, true, random);
    ASSERT_TRUE(p.has_value());
    EXPECT_NE(shoe[static_cast<std::size_t>(*p)], 0);
    EXPECT_FALSE(ChooseShoePosition(std::vector<std::int16_t>(5, 0), 0, true, random).has_value());
}

// Measures how often a card is accepted in a six-deck shoe. The generator is seeded anew on each
// call, so a result does not depend on the calls before it.
double AcceptedShare(std::int16_t value, int tag, int dealt, const DeckBiasSettings& bias) {
    RandomEngine random(13);
    int taken = 0;
    constexpr int kRuns = 20000;
    for (int i = 0; i < kRuns; ++i)
        taken += AcceptBiasedCard(value, tag, dealt, 52, 6, bias, random) ? 1 : 0;
    return static_cast<double>(taken) / kRuns;
}

TEST(AcceptBiasedCard, AcceptanceOddsOfTheSettings) {
    // A bias of 5 either way is too small to hold anything back, so each trial accepts.
    EXPECT_EQ(AcceptedShare(5, 1, 0, {-5, 50, false}), 1.0);
    EXPECT_EQ(AcceptedShare(10, -1, 0, {5, 50, false}), 1.0);
    EXPECT_NEAR(AcceptedShare(5, 1, 0, {-60, 50, false}), 0.15, 0.01);
    EXPECT_EQ(AcceptedShare(10, -1, 0, {-60, 50, false}), 1.0);  // only positive tags are held back
    EXPECT_NEAR(AcceptedShare(10, -1, 0, {60, 50, false}), 0.145, 0.01);
    EXPECT_EQ(AcceptedShare(5, 1, 156, {-60, 50, false}), 1.0);  // past the switch point
    // The switch point is 50 percent of 312 cards, or 156: at 155 the bias still applies, at 156
    // it has ended.
    EXPECT_NEAR(AcceptedShare(5, 1, 155, {-60, 50, false}), 0.15, 0.01);
    EXPECT_EQ(AcceptedShare(2, 1, 0, {0, 50, true}), 1.0);
    // With the flag set, the odds depend on the card even at a bias of 0: a 2 always passes, a 4
    // half the time and a ten about 6 times in 100.
    EXPECT_NEAR(AcceptedShare(4, 1, 0, {0, 50, true}), 0.5, 0.015);
    EXPECT_NEAR(AcceptedShare(10, -1, 0, {0, 50, true}), 0.06, 0.006);
}

// The count is held between 0 and 5, so 9 burns 5 and -1 burns none. Team play burns none whatever
// the setting.
TEST(BurnCardsAfterShuffle, CountAndTeamPlay) {
    EXPECT_EQ(BurnCardsAfterShuffle(2, false), 2);
    EXPECT_EQ(BurnCardsAfterShuffle(9, false), 5);
    EXPECT_EQ(BurnCardsAfterShuffle(3, true), 0);
    EXPECT_EQ(BurnCardsAfterShuffle(-1, false), 0);
}

}  // namespace
}  // namespace ovanta
