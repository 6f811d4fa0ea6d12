/*
 * Checks the texts that explain a wrong play and the display values made from a strategy's tags,
 * insurance numbers and start counts. The warning test fills a WarningInputs and compares whole
 * strings. The insurance test fills a record, runs FillStartCounts and then reads the view that
 * MakeInsuranceCounts builds, so the filled counts are part of what is shown.
 */
#include <gtest/gtest.h>

#include "engine/IndexCodes.h"
#include "strategies/InsuranceCounts.h"
#include "strategies/StrategyWarning.h"

namespace ovanta {
namespace {

TEST(StrategyWarning, HandAndActionTexts) {
    struct Case {
        std::int16_t total, hard, first, second, third;
        const char* player;
    };
    // A hard total below the player's total marks a soft hand: 12 with a hard total of 2 is two
    // aces. The cards are named only for two-card hands, so a third card of 4 drops the bracket.
    const Case cases[] = {
        {16, 16, 10, 6, 0, "Player has: Hard 16 (Ten, 6)"},
        {16, 16, 8, 8, 0, "Player has: Hard 16 (Pair of 8's)"},
        {16, 16, 10, 2, 4, "Player has: Hard 16"},
        {12, 2, 1, 1, 0, "Player has: Soft 12 (Two Aces)"},
        {18, 8, 1, 7, 0, "Player has: Soft 18 (Ace, 7)"},
    };
    for (const Case& c : cases) {
        WarningInputs in;
        in.PlayerTotal = c.total;
        in.PlayerHardTotal = c.hard;
        in.CheckedFirstCard = c.first;
        in.CheckedSecondCard = c.second;
        in.ThirdCard = c.third;
        EXPECT_EQ(MakeWarningTexts(in).Player, c.player);
    }
    WarningInputs in;
    in.SuggestedAction = "Pass";
    in.LastPlayAction = 5;
    in.ErrorBustOutOffer = true;
    in.DecisionStep = 7;
    in.DealerUpCard = 1;
    in.PlayStrategyName = "Hi-Lo";
    WarningTexts t = MakeWarningTexts(in);
    EXPECT_EQ(t.Caption, "Warning Explanation - Hi-Lo");
    EXPECT_EQ(t.YourAction, "Your Action: B.O.");
    EXPECT_EQ(t.Suggested, "Suggested Action: Pass");
    EXPECT_EQ(t.HeaderStrip, "    Your action should be Pass");
    EXPECT_EQ(t.Dealer, "Dealer has: Ace");
    EXPECT_FALSE(t.HighlightedKind);
    // The inputs are changed in place, so the suggestion and strategy name carry over from above.
    // An up card of 13 reads as Ten.
    in.ErrorBustOutOffer = false;
    in.LastPlayAction = 6;
    in.DecisionStep = 5;
    in.DealerUpCard = 13;
    t = MakeWarningTexts(in);
    EXPECT_EQ(t.YourAction, "Your Action: ");
    EXPECT_EQ(t.Dealer, "Dealer has: Ten");
    EXPECT_EQ(t.HighlightedKind, kSoftStandKind);
}

TEST(InsuranceCounts, TagsInsuranceAndStartCounts) {
    PlayStrategyRecord r;
    // Tags are stored in tenths: -10 shows as "-1" and 15 as "1.5". The record's index runs one
    // ahead of the view's, so TagValues[2] appears as Tags[1].
    r.TagValues[1] = -10;
    r.TagValues[2] = 5;
    r.TagValues[7] = kColourRuleTag;
    r.SeparateColourTags = 1;
    r.SecondTagValues[7] = 0;
    r.SecondTagValues[2] = 15;
    r.InsuranceRule = kInsuranceByHandRule;
    // Also tenths, but shown as whole numbers with halves going to the even neighbour: 25 gives 2,
    // 35 gives 4 and -15 gives -2.
    r.InsuranceByDecks = {25, 35, -15, 0, 0, 0, 0, 0};
    r.InsuranceByHand[0] = -15;
    r.StartCountOneDeck = 2;
    r.StartCountStep = 2;
    // The result tells whether anything was filled in, so a second call on the same record returns
    // false.
    EXPECT_TRUE(FillStartCounts(r));
    EXPECT_FALSE(FillStartCounts(r));
    const InsuranceCountsView v = MakeInsuranceCounts(r);
    EXPECT_EQ(v.Tags[0], "-1");
    EXPECT_EQ(v.Tags[1], "0.5");
    EXPECT_EQ(v.Tags[6], "*");
    EXPECT_EQ(v.SecondTags[6], "");
    EXPECT_EQ(v.SecondTags[1], "1.5");
    EXPECT_EQ(v.InsuranceRuleOption, 3);
    EXPECT_EQ(v.InsuranceByDecks[0], "2");
    EXPECT_EQ(v.InsuranceByDecks[1], "4");
    EXPECT_EQ(v.InsuranceByDecks[2], "-2");
    EXPECT_EQ(v.InsuranceByHand[0], "-2");
    EXPECT_EQ(v.StartCounts[0], "2");
    // Eight decks: 2 + 7 * 2 = 16.
    EXPECT_EQ(v.StartCounts[7], "16");

    // The deck values are still in the record; the rule alone blanks them in the view.
    r.InsuranceRule = kNeverInsure;
    EXPECT_EQ(MakeInsuranceCounts(r).InsuranceByDecks[0], "");
    EXPECT_EQ(MakeInsuranceCounts(r).InsuranceRuleOption, 0);
    r.InsuranceRule = kRedSevenRule;
    EXPECT_EQ(MakeInsuranceCounts(r).InsuranceRuleOption, 1);

    // A huge base does not wrap.
    PlayStrategyRecord big;
    big.StartCountOneDeck = 32000;
    big.StartCountStep = 30000;
    FillStartCounts(big);
    // 32000 + 7 * 30000 is 242000, far beyond 16 bits, so the value is held at the largest one
    // that fits.
    EXPECT_EQ(big.StartCounts[7], 32767);
}

TEST(InsuranceCounts, SpecialConditions) {
    const auto running = SpecialConditionCodes(kHardStandKind, 2);
    // Counts the code instead of just finding it, so a list that held it twice would fail.
    EXPECT_EQ(std::count(running.begin(), running.end(), 1042), 1);
    EXPECT_EQ(SpecialConditionCodes(kSplitKind, 1),
              (std::vector<std::int16_t>{1015, 1016, 1017, 1018, 1038}));
}

}  // namespace
}  // namespace ovanta
