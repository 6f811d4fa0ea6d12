/*
 * Tests how option 139 governs RandomizePlayerDelay: switched off, the delay passed in comes back
 * untouched; switched on, it is overwritten with a random draw, which is tested for its range.
 */
#include <gtest/gtest.h>

#include "engine/Options.h"
#include "engine/PlayerPace.h"

namespace ovanta {
namespace {

TEST(PlayerPaceTest, OptionOffLeavesThePlayersDelayAlone) {
    PlayerRecord record;
    SetOption(record, 139, false);
    RandomEngine random(7);
    float playerDelay = 0.75f;
    RandomizePlayerDelay(record, 1.0f, playerDelay, random);
    EXPECT_EQ(playerDelay, 0.75f);
}

TEST(PlayerPaceTest, OptionOnDrawsBetweenAFifthAndThreeAndAHalfTimesTheDealersDelay) {
    PlayerRecord record;
    SetOption(record, 139, true);
    RandomEngine random(7);
    float lowest = 100.0f;
    float highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        float playerDelay = -1.0f;
        RandomizePlayerDelay(record, 2.0f, playerDelay, random);
        lowest = std::min(lowest, playerDelay);
        highest = std::max(highest, playerDelay);
    }
    // With a dealer delay of 2.0, the draws must stay within 0.4 and 6.8 and come close to both
    // ends.
    EXPECT_GE(lowest, 0.4f);
    EXPECT_LT(lowest, 0.5f);
    EXPECT_LE(highest, 6.8f);
    EXPECT_GT(highest, 6.6f);
}

}  // namespace
}  // namespace ovanta
