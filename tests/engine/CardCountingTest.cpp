/*
 * Checks card values, the estimate of the decks left, and the counts that CountCard keeps.
 * CountCard adds a card's tags to the running totals and works out the true, play, bet and
 * insurance counts from them, using the decks in play and the cards dealt. Passing card 0 adds
 * nothing but still works out those counts, which the tests use after setting totals by hand. The
 * state carries over from call to call within a test.
 */
#include <gtest/gtest.h>

#include "StrategyTestSupport.h"
#include "engine/CardCounting.h"

namespace ovanta {
namespace {

// Hi-Lo tags, counted per deck.
StrategyState HiLo(int conversion = 1) {
    StrategyState s;
    for (int v = 1; v <= 10; ++v) {
        // Tags are in tenths of a point: 10 is one point up for 2 to 6, and -10 one point down for
        // aces and tens.
        const std::int16_t tag = (v >= 2 && v <= 6) ? 10 : (v == 1 || v == 10 ? -10 : 0);
        // Both tables hold the same tags, so the suit makes no difference until a test changes one
        // of them.
        s.CountTags[v] = s.SecondCountTags[v] = tag;
    }
    s.CountConversion = static_cast<std::int16_t>(conversion);
    return s;
}

TEST(CardValueTest, ValuesAndRanks) {
    EXPECT_EQ(GetCardValue(1), 1);
    EXPECT_EQ(GetCardValue(13), 10);
    EXPECT_EQ(GetCardValue(27), 1);
    EXPECT_EQ(GetCardValue(52), 10);
    // Zero and negative codes are not cards and come back unchanged.
    EXPECT_EQ(GetCardValue(0), 0);
    EXPECT_EQ(GetCardValue(-3), -3);
    EXPECT_EQ(GetCardRank(25), 12);
    // Codes past 52 go on in steps of 13: (100 - 1) % 13 + 1 = 9.
    EXPECT_EQ(GetCardRank(100), 9);
}

TEST(RemainingDecksTest, EstimateByResolutionAndSetting) {
    // 2.3 decks remain: 30 cards of 10 per deck, 7 seen.
    CountInputs table;
    table.CardsPerDeck = 10;
    PlayerRecord player = testing::TestPlayer();
    CountState count;
    struct Case {
        int estimate, resolution;
        float expected;
    };
    // Resolution 0 works in whole decks, 1 in halves, 2 in quarters, and 3 keeps 2.3 as it is.
    // Estimate 0 takes the nearest step, so quarters give 2.25; 1 and 2 both go up here, to 2.5.
    // The unknown estimate 5 ends at the lowest answer, 0.1.
    const Case cases[] = {
        {0, 0, 2.0F}, {0, 1, 2.5F}, {0, 2, 2.25F}, {0, 3, 2.3F}, {1, 0, 3.0F}, {1, 1, 2.5F},
        {1, 2, 2.5F}, {1, 3, 2.3F}, {2, 0, 3.0F},  {2, 1, 2.5F}, {2, 2, 2.5F}, {5, 0, 0.1F},
    };
    for (const Case& c : cases) {
        player.TrueCountSettings.DeckEstimate = static_cast<std::int16_t>(c.estimate);
        player.TrueCountSettings.Resolution = static_cast<std::int16_t>(c.resolution);
        EXPECT_FLOAT_EQ(GetRemainingDecks(3, 7, count, table, player, 1), c.expected)
            << c.estimate << "/" << c.resolution;
        EXPECT_EQ(count.ResolutionInForce, c.resolution);
    }
    // A per-half-deck count never uses whole decks.
    player.TrueCountSettings.DeckEstimate = 0;
    player.TrueCountSettings.Resolution = 0;
    // With 0 as the last argument, resolution 0 is replaced by 1, so 2.3 becomes 2.5 and not 2.0.
    EXPECT_FLOAT_EQ(GetRemainingDecks(3, 7, count, table, player, 0), 2.5F);
    EXPECT_EQ(count.ResolutionInForce, 1);
}

TEST(RemainingDecksTest, LastDeckSeenCardsFloorAndPlayZone) {
    CountInputs table;
    PlayerRecord player = testing::TestPlayer();
    CountState count;
    player.TrueCountSettings.Resolution = 0;
    // In the last deck this setting takes the place of Resolution, as the 3 in force shows. Two
    // cards of 52 are left, and the result is held at 0.1.
    player.TrueCountSettings.LastDeck = 3;
    EXPECT_FLOAT_EQ(GetRemainingDecks(1, 50, count, table, player, 1), 0.1F);  // 0.04 decks
    EXPECT_EQ(count.ResolutionInForce, 3);

    player.TrueCountSettings.Resolution = 3;
    table.SlotCards = 6;
    table.SlotCardsFaceDown = 2;
    player.TrueCountSettings.RemainingCards = 1;  // cards shown
    // The two face-down cards are not counted as seen: 54 - 2 = 52, which leaves one deck of two.
    EXPECT_FLOAT_EQ(GetRemainingDecks(2, 54, count, table, player, 1), 1.0F);
    EXPECT_EQ(count.CardsSeenEstimate, 52);
    player.TrueCountSettings.RemainingCards = 2;  // cards in the tray
    // Here all six cards on the table are left out: 58 - 6 = 52.
    EXPECT_FLOAT_EQ(GetRemainingDecks(2, 58, count, table, player, 1), 1.0F);
    table.TableSuspended = true;
    // The comma makes the call run first and then compares the estimate it stored. With the table
    // suspended nothing is taken off the 58.
    EXPECT_EQ((GetRemainingDecks(2, 58, count, table, player, 1), count.CardsSeenEstimate), 58);

    table.TableSuspended = false;
    player.TrueCountSettings.RemainingCards = 0;
    table.PlayZoneSavedCount = 251;
    table.PlayZone = {1, 26, 0, 26};
    // The play zone decides alone: the 6 decks and 1 seen card passed in do not enter the result.
    EXPECT_FLOAT_EQ(GetRemainingDecks(6, 1, count, table, player, 1), 0.5F);  // (26 - 0) / 52
}

class CountCardTest : public ::testing::Test {
  protected:
    void Count(int card) { CountCard(card, count, strategy, table, player); }

    StrategyState strategy = HiLo();
    CountInputs table;
    PlayerRecord player = testing::TestPlayer();
    CountState count;
};

// Five low cards give +5, the ace and two tens -3, and the 7 nothing, so the running count is 2;
// with one deck left the true count is 2 as well.
TEST_F(CountCardTest, CountsTagsTalliesAndTrueCount) {
    table.DecksInPlay = 2;
    table.CardsDealt = 52;  // one deck left
    for (int card : {2, 3, 4, 5, 6, 1, 10, 11, 7})
        Count(card);
    EXPECT_FLOAT_EQ(count.RunningCount, 2.0F);
    EXPECT_EQ(count.TrueCount, 2);
    EXPECT_EQ(count.PlayCount, 2);
    EXPECT_EQ(count.BetCount, 2);
    EXPECT_EQ(count.AceCount, 1);
    // Seven cards that are not tens add 1 each, and the two tens take off 2 each.
    EXPECT_EQ(count.TenCount, 7 - 4);
    EXPECT_EQ(count.RankTallies[10], 2);

    const CountState before = count;
    // Codes of 0 and below leave the running count and the tallies as they were.
    Count(0);
    Count(-4);
    EXPECT_FLOAT_EQ(count.RunningCount, before.RunningCount);
    EXPECT_EQ(count.RankTallies, before.RankTallies);

    count.CountingOff = true;
    Count(5);
    EXPECT_FLOAT_EQ(count.RunningCount, 2.0F);
}

TEST_F(CountCardTest, DivisionSettingRoundsTruncatesOrFloors) {
    table.DecksInPlay = 4;
    table.CardsDealt = 104;  // two decks left
    struct Case {
        int division;
        float running;
        int expected;
    };
    // Setting 0 rounds halves to the even number, so 2.5 gives 2 and 3.5 gives 4. Setting 1 cuts
    // towards zero and setting 2 goes down, which differ at -2.5: -2 against -3.
    const Case cases[] = {{0, 5, 2}, {0, 7, 4}, {1, 5, 2}, {2, 5, 2}, {0, -5, -2}, {1, -5, -2}, {2, -5, -3}};
    for (const Case& c : cases) {
        player.TrueCountSettings.Division = static_cast<std::int16_t>(c.division);
        count.RunningCount = c.running;
        Count(0);
        EXPECT_EQ(count.TrueCount, c.expected) << c.division << " " << c.running;
    }
    // Once every card is dealt the true count keeps its value.
    table.CardsDealt = 208;
    count.RunningCount = 20;
    Count(0);
    // This is the result of the last case above; 20 with no decks left is not divided.
    EXPECT_EQ(count.TrueCount, -3);
}

TEST_F(CountCardTest, ColourRuleAndSeparateColourTags) {
    // With this tag a 7 counts 0 in the first two suits and one point in the last two.
    strategy.CountTags[7] = strategy.SecondCountTags[7] = kColourRuleTag;
    for (int card : {7, 20}) {
        Count(card);
        EXPECT_FLOAT_EQ(count.RunningCount, 0.0F) << card;
    }
    Count(33);
    EXPECT_FLOAT_EQ(count.RunningCount, 1.0F);
    Count(46);
    EXPECT_FLOAT_EQ(count.RunningCount, 2.0F);

    // Changes the ten in the second table alone. The king of the second suit then counts -2, while
    // the ace after it still counts -1.
    strategy.SecondCountTags[10] = -20;
    count.RunningCount = 0;
    Count(26);  // king of the second suit
    EXPECT_FLOAT_EQ(count.RunningCount, -2.0F);
    Count(27);  // ace of the third suit
    EXPECT_FLOAT_EQ(count.RunningCount, -3.0F);
}

TEST_F(CountCardTest, AceAdjustmentOfPlayAndInsurance) {
    // With conversion 2 the running count is not divided: it stays 5 although five decks are left.
    strategy.CountConversion = 2;
    player.AceSideCount = -1;
    table.DecksInPlay = 6;
    table.CardsDealt = 52;
    // One deck has been seen, so four aces were due and two came. The play count loses the two
    // missing, the insurance count twice that.
    count.AceCount = 2;
    count.RunningCount = 5;
    Count(0);
    EXPECT_EQ(count.TrueCount, 5);
    EXPECT_EQ(count.PlayCount, 3);       // 5 - (4 - 2)
    EXPECT_EQ(count.InsuranceCount, 1);  // 5 - 2 x 2
}

// The ace has no tag here, so missing aces are added to the bet count, 1 + 4 = 5, and the play
// count is left alone.
TEST_F(CountCardTest, AceNeutralBetAdjustment) {
    for (int v = 1; v <= 10; ++v)
        strategy.CountTags[v] = strategy.SecondCountTags[v] = (v >= 3 && v <= 6) ? 10 : (v == 10 ? -10 : 0);
    strategy.CountConversion = 2;
    player.AceSideCount = -1;
    table.DecksInPlay = 2;
    table.CardsDealt = 52;  // one deck seen: 4 aces expected, none came
    count.RunningCount = 1;
    Count(0);
    EXPECT_EQ(count.BetCount, 5);
    EXPECT_EQ(count.PlayCount, 1);
}

TEST_F(CountCardTest, HalfPointBettingTagsAccumulate) {
    // Tenths are kept between cards, so one five shows 0 and the second completes a whole point: 5
    // + 5 = 10 tenths.
    player.BetSideCountTags[5] = 5;  // half a point per five
    Count(5);
    EXPECT_EQ(count.BettingSideCount, 0);
    Count(18);
    EXPECT_EQ(count.BettingSideCount, 1);
    Count(31);
    Count(44);
    EXPECT_EQ(count.BettingSideCount, 2);
    EXPECT_EQ(count.BettingSideTenths, 20);
    // The bet count carries the side count on top of the running count.
    table.DecksInPlay = 2;
    Count(0);
    EXPECT_EQ(count.BetCount, 3);  // round((4 + 2) / 2 decks)
}

TEST_F(CountCardTest, OverUnderCountAndSideCount) {
    // Indexed by card value: aces and tens score a point each, so the four cards below give 4, and
    // with one deck left the true count is also 4.
    table.OverUnder.Points = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    table.OverUnder.CountMode = 1;
    table.DecksInPlay = 2;
    table.CardsDealt = 52;
    strategy.SideCount.SideCountRanks[1] = 1;
    player.SideCountStrategyNumber = 9;
    for (int card : {1, 13, 12, 14})
        Count(card);
    EXPECT_EQ(count.OverUnderCount, 4);
    EXPECT_EQ(count.OverUnderTrueCount, 4);
    // The side count takes in value 1 alone, and cards 1 and 14 are the two aces.
    EXPECT_EQ(count.SideCount, 2);
}

}  // namespace
}  // namespace ovanta
