/*
 * Checks that a shoe deals out its full set of cards even under a bias, and that the bias moves
 * the running count in the first half. Both tests hand Take the same tag table, and fixed seeds
 * make their results repeatable.
 */
#include "drills/DrillShoe.h"

#include <gtest/gtest.h>

#include <map>

namespace ovanta {
namespace {

// Indexed by card value, with 0 unused and 1 the ace. Tags are ten times the count, so 10 means
// +1.
constexpr std::array<std::int16_t, 11> kHiLo = {0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};

TEST(DrillShoe, HoldsEveryCardOnceAndDealsThemAll) {
    const struct {
        int Decks;
        bool SevenAndHalf;
        int Cards;
    } cases[] = {{1, false, 52}, {8, false, 416}, {2, true, 80}, {0, false, 52}, {12, false, 416}};
    for (const auto& c : cases) {
        DrillShoe shoe;
        shoe.Build(c.Decks, c.SevenAndHalf);
        ASSERT_EQ(shoe.CardsLeft(), c.Cards) << c.Decks;
        RandomEngine random(7);
        std::map<int, int> seen;
        while (!shoe.Empty()) {
            const DrillCard card = shoe.Take(random, DrillBias::Positive, kHiLo);
            ++seen[card.Code];
            // The 40-card deck lacks the 8s, 9s and tens; a remainder of 10 tells a ten from the
            // other cards worth 10.
            if (c.SevenAndHalf) {
                EXPECT_TRUE(card.Value < 8 || (card.Value > 9 && card.Code % 13 != 10));
            }
        }
        const int perCode = c.Cards / (c.SevenAndHalf ? 40 : 52);
        for (const auto& [code, n] : seen)
            EXPECT_EQ(n, perCode) << code;
    }
}

// Running count after the first half of a one-deck shoe, averaged over many shoes.
double MeanHalfShoeCount(DrillBias bias) {
    // One engine serves all the shoes; seeding it inside the loop would deal the same shoe 400
    // times.
    RandomEngine random(11);
    double total = 0;
    const int shoes = 400;
    for (int s = 0; s < shoes; ++s) {
        DrillShoe shoe;
        shoe.Build(1, false);
        int count = 0;
        for (int i = 0; i < 25; ++i)
            count += kHiLo[static_cast<std::size_t>(shoe.Take(random, bias, kHiLo).Value)];
        total += count / 10.0;
    }
    return total / shoes;
}

// An unbiased count after 25 cards typically strays by about 3, but the mean of 400 shoes by only
// about 0.16, so 0.6 leaves room for chance.
TEST(DrillShoe, BiasDriftsTheCountInTheFirstHalf) {
    EXPECT_NEAR(MeanHalfShoeCount(DrillBias::None), 0.0, 0.6);
    EXPECT_LT(MeanHalfShoeCount(DrillBias::Negative), -3.0);
    EXPECT_GT(MeanHalfShoeCount(DrillBias::Positive), 3.0);
}

}  // namespace
}  // namespace ovanta
