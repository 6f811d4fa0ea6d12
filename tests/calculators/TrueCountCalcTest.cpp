#include <gtest/gtest.h>

#include "calculators/TrueCountCalc.h"

namespace ovanta {
namespace {

TEST(TrueCountCalc, ActionNames) {
    const std::pair<int, const char*> names[] = {{0, "Hit"},   {1, "Stand"},  {2, "DD"},   {3, "Split"},
                                                 {4, "Surr."}, {5, "Insure"}, {7, "Pass"}, {6, ""},
                                                 {-1, ""},     {8, ""}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(TrueCountActionName(code, false), name) << code;
    EXPECT_EQ(TrueCountActionName(5, true), "B.O.");
    EXPECT_EQ(TrueCountActionName(1, true), "Stand");
}

TEST(TrueCountCalc, ActionLinesFollowThePendingError) {
    // The last decision was correct: only "No error detected", and nothing after a change.
    for (const char* none : {"", "   "}) {
        const OpeningActionLines lines = OpeningActions(none, 1, false);
        EXPECT_EQ(lines.Act2, "");
        EXPECT_EQ(lines.Act1, "No error detected");
        EXPECT_EQ(NowYouShouldLine(none, 0, false), "");
    }
    // After a playing error: the player's action, the advice trimmed, then the new count's action.
    const OpeningActionLines lines = OpeningActions("  Stand on 16 v T at +1 ", 0, false);
    EXPECT_EQ(lines.Act2, "Your Action: Hit");
    EXPECT_EQ(lines.Act1, "Suggested Action: Stand on 16 v T at +1");
    EXPECT_EQ(NowYouShouldLine("Stand on 16 v T at +1", 0, false), "Now you should: Hit");
    EXPECT_EQ(OpeningActions("Take the bust-out", 5, true).Act2, "Your Action: B.O.");
}

TEST(TrueCountCalc, RemainingCardsLine) {
    EXPECT_EQ(RemainingCardsLine(0, 52), "Cards Dealt: 52");
    EXPECT_EQ(RemainingCardsLine(1, 40), "Cards Shown: 40");
    EXPECT_EQ(RemainingCardsLine(2, 31), "Cards in Discard Tray: 31");
}

TEST(TrueCountCalc, SettingsOutsideTheirGroupsTakeTheFirstBox) {
    using S = PlayerRecord::TrueCountSettingsGroup;
    struct Case {
        S in, out;
        bool changed;
    };
    const Case cases[] = {
        {{2, 1, 3, 2, 2}, {2, 1, 3, 2, 2}, false},  // every field in its group
        {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, true},   // last deck 0 opens as Half Deck
        {{9, 3, -1, 7, 3}, {0, 0, 1, 0, 0}, true},  // damaged: 9, 3, -1, 7 and 3
        {{-1, 2, 4, 0, -5}, {0, 2, 1, 0, 0}, true}, {{3, 2, 2, 2, 2}, {3, 2, 2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        S s = c.in;
        EXPECT_EQ(RepairTrueCountSettings(s), c.changed);
        EXPECT_EQ(s, c.out) << s.Resolution << " " << s.Division << " " << s.LastDeck << " "
                            << s.RemainingCards << " " << s.DeckEstimate;
    }
}

}  // namespace
}  // namespace ovanta
