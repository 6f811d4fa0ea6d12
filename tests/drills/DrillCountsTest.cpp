/*
 * Checks the numbers a count drill asks for. UpdateDrillCounts fills the true, bet, play and
 * insurance counts of a CountState from its running count, its aces and the state of the shoe;
 * ExpectedDrillAnswer then picks the figure for the kind of question. The derived counts must be
 * refreshed before a question reads them. QuestionsEnded tells when an ace drill has nothing left
 * to ask.
 */
#include "drills/DrillCounts.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

TEST(UpdateDrillCounts, TrueAndAceAdjustedCountsForTheDrillShoe) {
    struct Case {
        const char* Name;
        DrillCountInputs Shoe;
        float Running;
        std::int16_t Aces;
        std::int16_t True, Bet, Play, Insurance;
    };
    // In the half deck row 26 cards left are one half deck, so the true count is 3 / 1 = 3; two
    // aces were due in the 26 dealt and none came, which lifts the bet count to 5. Thirteen cards
    // are a quarter deck, so 5 / 0.25 = 20. In the last row 26 cards are two quarters, and 3 / 2 =
    // 1.5 rounds to 2.
    const Case cases[] = {
        // Two decks, one dealt, two aces short of the four expected: play and insurance adjust.
        {"ace counted, per deck", {2, 52, 1, -10, -10}, 4.0F, 2, 4, 4, 2, 0},
        // Ace-neutral: the bet count takes the ace surplus.
        {"ace neutral, per half deck", {1, 26, 0, 0, -10}, 3.0F, 0, 3, 5, 3, 3},
        // Fewer than 13 cards left divide as if 13 were left.
        {"thirteen at least", {1, 5, 1, -10, -10}, 5.0F, 4, 20, 20, 24, 28},
        {"running count rounds to even", {1, 52, 2, -10, -10}, 2.5F, 0, 2, 2, 2, 2},
        {"per quarter deck", {1, 26, 3, 0, -10}, 3.0F, 2, 2, 2, 2, 2},
    };
    for (const auto& c : cases) {
        CountState count;
        count.RunningCount = c.Running;
        count.AceCount = c.Aces;
        count.TrueCount = 99;  // a peek may have left the player's own figures here
        count.BetCount = 99;
        UpdateDrillCounts(count, c.Shoe);
        EXPECT_EQ(count.TrueCount, c.True) << c.Name;
        EXPECT_EQ(count.BetCount, c.Bet) << c.Name;
        EXPECT_EQ(count.PlayCount, c.Play) << c.Name;
        EXPECT_EQ(count.InsuranceCount, c.Insurance) << c.Name;
    }
}

TEST(ExpectedDrillAnswer, EachKindAsksItsNumber) {
    CountState count;
    count.RunningCount = 2.5F;
    count.TrueCount = 3;
    count.BetCount = 4;
    count.PlayCount = 5;
    count.InsuranceCount = 6;
    count.AceCount = 3;
    count.TenCount = -7;
    count.RankTallies[2] = 1;
    count.RankTallies[7] = 1;
    // Rank 9 is left unchecked below, so its 5 must not enter the side counts.
    count.RankTallies[9] = 5;
    const DrillCountInputs shoe{2, 78, 1, -10, -10};
    DrillQuestionInputs sides;
    sides.SideRanks[2] = sides.SideRanks[7] = true;
    // Half of the two decks is... out: eight cards a deck of the two checked ranks make 4
    // expected, and 4 - 2 seen = 2. Aces left come from the full shoe, 2 * 4 - 3 = 5.
    sides.RemainingDecks = 1.5F;

    const struct {
        CountDrill Kind;
        DrillQuestionInputs Extra;
        double Units;
    } cases[] = {
        {CountDrill::AcesLeft, {}, 5},          {CountDrill::AcesDealt, {}, 3},
        {CountDrill::RunningCount, {}, 2.5},    {CountDrill::TrueCount, {}, 3},
        {CountDrill::AceBetCount, {}, 4},       {CountDrill::AcePlayCount, {}, 5},
        {CountDrill::AceInsureDelta, {}, 6},    {CountDrill::TenSideCount, {}, -7},
        {CountDrill::OtherSideDealt, {}, 0},  // no rank checked
        {CountDrill::OtherSideDelta, {}, 0},    {CountDrill::OtherSideDealt, sides, 2},
        {CountDrill::OtherSideDelta, sides, 2},  // half a deck out: 4 expected, 2 seen
    };
    for (const auto& c : cases) {
        DrillQuestionInputs q = c.Extra;
        q.Kind = c.Kind;
        const DrillQuestionValue v = ExpectedDrillAnswer(count, shoe, q);
        EXPECT_DOUBLE_EQ(v.PadUnits, c.Units) << static_cast<int>(c.Kind);
        EXPECT_FALSE(v.Exact);
    }
}

TEST(ExpectedDrillAnswer, HalfPointsAndTwoCounts) {
    CountState count;
    count.RunningCount = 2.5F;
    count.TrueCount = 1;
    DrillQuestionInputs q;
    q.HalfPointTags = true;
    const DrillQuestionValue half = ExpectedDrillAnswer(count, {}, q);
    // The pad gets the count in half points, 2 * 2.5 = 5, and Exact carries the 2.5 that typed
    // answers are judged by.
    EXPECT_DOUBLE_EQ(half.PadUnits, 5.0);
    EXPECT_EQ(half.Exact, 2.5F);

    q.TwoCountsFirst = true;  // first of two: the true count on a whole-number pad
    const DrillQuestionValue first = ExpectedDrillAnswer(count, {}, q);
    EXPECT_DOUBLE_EQ(first.PadUnits, 1.0);
    EXPECT_FALSE(first.Exact);
}

TEST(QuestionsEnded, OnlyAceDrillsStopAskingOnceTheAcesAreOut) {
    CountState count;
    count.AceCount = 4;
    // One deck has four aces, so a count of four ends the ace questions; two decks have eight and
    // still hold four.
    EXPECT_TRUE(QuestionsEnded(CountDrill::AcesLeft, count, 1));
    EXPECT_TRUE(QuestionsEnded(CountDrill::AcesDealt, count, 1));
    EXPECT_FALSE(QuestionsEnded(CountDrill::AcesLeft, count, 2));
    EXPECT_FALSE(QuestionsEnded(CountDrill::RunningCount, count, 1));
}

}  // namespace
}  // namespace ovanta
