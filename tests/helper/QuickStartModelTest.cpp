/*
 * These tests check the quick start as plain functions: each takes the present step, count or
 * sweep and returns the next value, so no window or timer is involved. Where a sequence matters, a
 * loop feeds every result back into the next call and gathers the values in a string, which
 * compares a whole run at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "helper/QuickStartModel.h"

namespace ovanta {
namespace {

TEST(QuickStartMove, NextBackAndHeadOn) {
    struct Case {
        int step;
        QuickButton button;
        bool headOn;
        int next;
    };
    // Going back from 4 skips step 3 when headOn is set (4 to 2), yet going forward from 2 still
    // enters it. Back at 0, Next at 13 and Exit leave the step as it is.
    const Case cases[] = {
        {0, QuickButton::Back, false, 0},   {0, QuickButton::Next, false, 1},
        {4, QuickButton::Back, true, 2},    {4, QuickButton::Back, false, 3},
        {2, QuickButton::Next, true, 3},    {12, QuickButton::Next, false, 13},
        {13, QuickButton::Next, false, 13}, {5, QuickButton::Exit, false, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickStartMove(c.step, c.button, c.headOn), c.next) << c.step;
}

TEST(QuickStartSide, ByTableFormat) {
    EXPECT_EQ(QuickStartSide(1, 0), QuickSide::Left);
    EXPECT_EQ(QuickStartSide(4, 4), QuickSide::Right);
    EXPECT_EQ(QuickStartSide(2, 3), QuickSide::Right);
    EXPECT_EQ(QuickStartSide(5, 4), QuickSide::Left);
    EXPECT_EQ(QuickStartSide(3, 4), QuickSide::Unchanged);
}

TEST(QuickStartTicks, ShoeRunsDownAndRefills) {
    // 8 decks of 52 at 80 %: the limit is 331 cards.
    EXPECT_EQ(QuickShoeTick(320, 52, 8, 80, false).CardsDealt, 326);
    // The tick above added 6 cards. Another 6 would take 326 to 332, so this one reports a refill
    // and starts again at 0.
    const ShoeTickResult refill = QuickShoeTick(326, 52, 8, 80, false);
    EXPECT_TRUE(refill.Refilled);
    EXPECT_EQ(refill.CardsDealt, 0);
    EXPECT_FALSE(QuickShoeTick(400, 52, 8, 80, true).Refilled);  // realistic: the whole shoe
}

TEST(QuickStartTicks, BankrollCountsToTwelveThousand) {
    Money shown;
    std::string seen;
    // The thirteenth tick shows the wrap: after 12000 comes 1000, not 0.
    for (int i = 0; i < 13; ++i) {
        shown = QuickBankrollTick(shown);
        seen += std::to_string(shown.RoundedWhole() / 1000) + " ";
    }
    EXPECT_EQ(seen, "1 2 3 4 5 6 7 8 9 10 11 12 1 ");
}

// The deal step names the deal key in force (G by default; D is the double key).
TEST(QuickStartSteps, TheDealStepNamesThePlayersDealKey) {
    EXPECT_NE(QuickStartPanelText(12, 'G').find("double-clicking the table, hitting G, clicking Deal"),
              std::string::npos);
    EXPECT_NE(QuickStartPanelText(12, 'K').find("hitting K,"), std::string::npos);
    // With no key stored, the text falls back to G.
    EXPECT_NE(QuickStartPanelText(12, '\0').find("hitting G,"), std::string::npos);
    EXPECT_EQ(QuickStartPanelText(3, 'K'), QuickStartStepAt(3).Text);
}

// The gesture arrows sweep 0..70 and back, turning at either end.
TEST(QuickStartTicks, ArrowsSweepAndTurn) {
    ArrowSweep sweep;
    std::string seen;
    for (int i = 0; i < 16; ++i) {
        sweep = QuickArrowTick(sweep);
        seen += std::to_string(sweep.Counter) + " ";
    }
    EXPECT_EQ(seen, "10 20 30 40 50 60 70 60 50 40 30 20 10 0 10 20 ");
    // At counter 70 the arrow has moved 140, twice the counter, along one axis while the other
    // stays fixed.
    EXPECT_EQ(QuickArrowPlace(9, 70, 1000, 500).Y, 25 + 140);  // the hit arrow runs down
    EXPECT_EQ(QuickArrowPlace(9, 70, 1000, 500).X, 420);
    EXPECT_EQ(QuickArrowPlace(10, 70, 1000, 500).X, 300 + 140);  // the stand arrow runs across
    EXPECT_EQ(QuickArrowPlace(10, 70, 1000, 500).Y, 100);
}

TEST(QuickStartSteps, FourteenWithTheirTexts) {
    EXPECT_STREQ(QuickStartStepAt(0).Gesture, "GestureDown");
    EXPECT_STREQ(QuickStartStepAt(13).Text, "DONE");
    EXPECT_STREQ(QuickStartStepAt(6).Gesture, "");
    EXPECT_EQ(std::string(QuickStartStepAt(3).Text),
              "You can change the limits by clicking on the Table Limit Sign with the mouse.");
}

}  // namespace
}  // namespace ovanta
