/*
 * Checks the true count calculator's text helpers and its recalculation without opening a window.
 * The plain tests pass literal values to the helpers. The fixture sets up a shoe, a strategy and a
 * count, lets the play checker record a wrong stand, then runs RecalcTrueCount under different
 * settings. Player, count, table and checker state are shared members, so a recalculation leaves
 * its result there for the next one. The error must be recorded before a recalculation can name an
 * action.
 */
#include <gtest/gtest.h>

#include "calculators/TrueCountCalc.h"

#include "base/Random.h"
#include "engine/CardCounting.h"
#include "engine/IndexCodes.h"
#include "engine/OptionNumbers.h"

namespace ovanta {
namespace {

// Codes without an action, here 6, -1 and 8, give an empty name. The second argument selects the
// bust-out wording: it turns 5 from Insure into B.O. and leaves 1 alone.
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
        // Blank text means no error, so three spaces must act like the empty string even though
        // action code 1 has a name.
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
    // The last deck group starts at 1 and the others at 0: -1 becomes 1 as the last deck in the
    // third row but 0 as the resolution in the fourth. Fields are repaired one by one, so the
    // valid division 2 in the fourth row survives.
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

// Six decks with three left, a running count of -2: 16 against a ten stands from a true count of
// 0 and hits below. The play checker has just judged the user's stand at -1 (rounded) wrong.
class RecalcTrueCountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With kNeverAct as the background, the single stand index set below decides the play.
        for (IndexTable& t : strategy.IndexTables)
            t.fill(kNeverAct);
        for (int row = 0; row < 10; ++row)
            for (int column = 6; column <= 8; ++column)
                strategy.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
        strategy.IndexTables[kHardStandKind][IndexCell(1, 8)] = 0;  // 16 v T: stand from 0
        player.Decks = 6;
        // Six decks are 312 cards; with 156 dealt, 156 cards or 3.0 decks remain. -2 / 3 is -0.67,
        // which division 0 rounds to -1, one below the stand index of 0.
        player.TrueCountSettings = {3, 0, 1, 0, 0};
        table.DecksInPlay = 6;
        table.CardsDealt = 156;
        table.SlotCards = 5;
        table.SlotCardsFaceDown = 1;
        count.RunningCount = -2;
        // Runs last because the true count is derived from the settings and table figures filled
        // in above, and CheckPlay needs that count to judge the stand.
        CountCard(0, count, strategy, table, player);
    }

    void ErrorAtTheTable() {
        PlayCheckHand hand;
        hand.PlayerTotal = hand.PlayerHardTotal = 16;
        hand.DealerUpCard = 10;
        hand.CardValues = {10, 6};
        hand.CardCodes = {10, 6};
        OptionFlags options;
        options.Set(Opt::WarningOnStrategyError);
        PlayCheckTallies tallies;
        ErrorTablesRecord errors;
        RandomEngine random{3};
        const PlayCheckEngine engine{strategy, count, table, player, 0};
        CheckPlay({kActionStand, kCountDecision, true, true}, hand, engine, options, check, tallies, errors,
                  random);
    }

    // Hands over the fixture's own objects, so a test can read the outcome from the returned lines
    // and also from player and count.
    TrueCountResults Recalc(const PlayerRecord::TrueCountSettingsGroup& s) {
        return RecalcTrueCount(s, {player, strategy, count, table, peek}, check);
    }

    StrategyState strategy;
    CountState count;
    CountInputs table;
    PlayerRecord player;
    PeekPanelData peek;
    PlayCheckState check;
};

TEST_F(RecalcTrueCountTest, ASettingChangesTheLiveCountAndTheActionNow) {
    ErrorAtTheTable();
    ASSERT_EQ(check.LastErrorText, "Hit");
    EXPECT_EQ(OpeningActions(check.LastErrorText, check.LastCheckedAction, false).Act2, "Your Action: Stand");

    using S = PlayerRecord::TrueCountSettingsGroup;  // resolution, division, last deck, remaining, estimate
    // -2 over 3 decks is -0.67: divisions 0 and 2 give -1 and a hit, division 1 drops the fraction
    // and gives 0, where the index says stand. Of the 156 cards dealt, leaving out the 5 slot
    // cards puts 151 in the tray, with 161 cards or 3.1 decks to come; leaving out the 1 face-down
    // card makes 155 shown, with 157 cards or 3.0 decks to come.
    const struct {
        S settings;
        int trueCount;
        const char* trueLine;
        const char* decksLine;
        const char* remaining;
        const char* now;
    } cases[] = {
        {{3, 0, 1, 0, 0},
         -1,
         "True count: -1",
         "Remaining Decks: 3.0",
         "Cards Dealt: 156",
         "Now you should: Hit"},
        {{3, 1, 1, 0, 0},
         0,
         "True count: 0",
         "Remaining Decks: 3.0",
         "Cards Dealt: 156",
         "Now you should: Stand"},
        {{3, 2, 1, 0, 0},
         -1,
         "True count: -1",
         "Remaining Decks: 3.0",
         "Cards Dealt: 156",
         "Now you should: Hit"},
        // Whole decks: 3 decks estimated, -2 / 3 truncated.
        {{0, 1, 1, 0, 0},
         0,
         "True count: 0",
         "Remaining Decks: 3",
         "Cards Dealt: 156",
         "Now you should: Stand"},
        // Cards in the tray are fewer than cards dealt: 151 gone, 3.1 decks left.
        {{3, 0, 1, 2, 0},
         -1,
         "True count: -1",
         "Remaining Decks: 3.1",
         "Cards in Discard Tray: 151",
         "Now you should: Hit"},
        {{3, 0, 1, 1, 0},
         -1,
         "True count: -1",
         "Remaining Decks: 3.0",
         "Cards Shown: 155",
         "Now you should: Hit"},
    };
    // The cases share one fixture without a reset, so the expected values must follow from the
    // settings passed in, not from the case before.
    for (const auto& c : cases) {
        const TrueCountResults r = Recalc(c.settings);
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(player.TrueCountSettings, c.settings);
        EXPECT_EQ(count.TrueCount, c.trueCount);
        EXPECT_EQ(count.PlayCount, c.trueCount);
        EXPECT_EQ(r.Counts.Lines[2], c.trueLine);
        EXPECT_EQ(r.Counts.Lines[0], c.decksLine);
        EXPECT_EQ(r.Remaining, c.remaining);
        EXPECT_EQ(r.NowYouShould, c.now);
    }
    // The peek lines follow the player's side counts.
    EXPECT_FALSE(Recalc({3, 0, 1, 0, 0}).Counts.Enabled[3]);
    player.AceSideCount = -1;
    EXPECT_TRUE(Recalc({3, 0, 1, 0, 0}).Counts.Enabled[3]);
}

TEST_F(RecalcTrueCountTest, WithoutAPendingErrorNothingIsAsked) {
    const TrueCountResults r = Recalc({3, 1, 1, 0, 0});
    EXPECT_EQ(r.NowYouShould, "");
    EXPECT_EQ(count.TrueCount, 0);
    // An error that a later correct decision cleared asks nothing either.
    ErrorAtTheTable();
    // Clearing the text is enough to silence the line, although the other fields of the checked
    // decision stay filled in.
    check.LastErrorText.clear();
    EXPECT_EQ(Recalc({3, 0, 1, 0, 0}).NowYouShould, "");
}

TEST_F(RecalcTrueCountTest, TheCheckedDecisionIsAskedAsTheCheckerAskedIt) {
    // Inputs 0 and 1 become the two cards and the later ones the permissions. Ace and six make 17
    // soft but 7 hard, so mixing up the two totals would show.
    check.DecisionInputs = {1, 6, 1, 1, 0, 1, 0};
    check.CheckedTotal = 17;
    check.CheckedHardTotal = 7;
    check.CheckedUpCard = 9;
    check.CheckedCardCount = 2;
    const PlayQuestion q = CheckedQuestion(check, 4);
    EXPECT_EQ(q.Total, 17);
    EXPECT_EQ(q.HardTotal, 7);
    EXPECT_EQ(q.UpCard, 9);
    EXPECT_EQ(q.Card1, 1);
    EXPECT_EQ(q.Card2, 6);
    EXPECT_TRUE(q.HardDoubleAllowed && q.SoftDoubleAllowed && q.SurrenderAllowed);
    EXPECT_FALSE(q.SplitAllowed);
    // The count comes from the caller and not from the stored decision, so the same hand can be
    // asked again at a new count.
    EXPECT_EQ(q.Count, 4);
    EXPECT_FALSE(q.BustOutAsked);
    check.DecisionInputs[6] = -1;
    check.LastErrorBustOut = true;
    EXPECT_TRUE(CheckedQuestion(check, 0).BustOutAsked);
}

}  // namespace
}  // namespace ovanta
