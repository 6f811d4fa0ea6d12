#include <gtest/gtest.h>

#include "graphics/HandStack.h"

namespace ovanta {
namespace {

std::vector<int> Faces(Money amount, bool twoFifty) {
    std::vector<int> faces;
    for (const StackChip& c : HandStackChips(amount, StandardChipValues(twoFifty), twoFifty))
        faces.push_back(c.Face);
    return faces;
}

TEST(HandStack, ChipsOfABetStackBottomFirst) {
    // Faces: 6 - denomination index (1000 is 6, 1 is 1, the smallest chip 0), 7 the half dollar.
    const struct {
        std::int64_t cents;
        bool twoFifty;
        std::vector<int> faces;
    } cases[] = {
        {750, true, {2, 0}},           // a 5 and a 2.50
        {650, true, {0, 1, 1, 1, 1}},  // a 2.50 and four 1s
        {750, false, {2, 1, 1, 0}},    // a 5, two 1s and a 0.50
        {150, false, {1, 7}},          // below 2.50 the half dollar has its own face
        {150, true, {1, 7}},           // ... also where $2.50 chips exist
        {3750, false, {3, 2, 2, 1, 1, 0}},
        {3000, false, {3, 2}},                // the largest chips first: a 25 under a 5
        {11000, false, {4, 2, 2}},            // a 100 under two 5s
        {11000, true, {4, 2, 2}},             // ... whole amounts take no $2.50 chip
        {165500, false, {6, 5, 4, 3, 3, 2}},  // one chip of each size it needs
        {50, false, {7}},
        {0, false, {}},
        {-500, false, {}},
        {125, false, {1}},  // a quarter is dropped, the split ends
    };
    for (const auto& c : cases)
        EXPECT_EQ(Faces(Money::FromCents(c.cents), c.twoFifty), c.faces) << c.cents << " " << c.twoFifty;
}

TEST(HandStack, TheTopChipHasLayerZeroAndTheOthersCountUpFromThree) {
    const std::vector<StackChip> chips =
        HandStackChips(Money::FromWhole(8), StandardChipValues(false), false);
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(chips[0].Layer, 3);
    EXPECT_EQ(chips[1].Layer, 4);
    EXPECT_EQ(chips[2].Layer, 5);
    EXPECT_EQ(chips[3].Layer, 0);
}

}  // namespace
}  // namespace ovanta
