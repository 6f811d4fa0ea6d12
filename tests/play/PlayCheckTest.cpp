/*
 * Drives the play checker with a fixed 16 against a ten and compares its verdicts, remarks, panels
 * and counters with hand-worked results. The fixture owns the strategy, table, hand and options
 * that the checker reads, together with the state, tallies and error tables that it writes. Its
 * Check helper bundles them into one CheckPlay call, so a test first changes the fields it cares
 * about, then calls Check, then inspects both the returned result and the records. Those records
 * carry over between Check calls within a test. The tests at the end use no fixture and exercise
 * the smaller helpers directly.
 */
#include "play/PlayCheck.h"

#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/IndexCodes.h"
#include "engine/OptionNumbers.h"

namespace ovanta {
namespace {

constexpr int kRowOfTen = 8;
constexpr int kColumnOf16 = 1;

// A strategy that hits everything but 16 against a ten, which stands while at least three decks
// remain (index 21 - 7 x decks left, at a count of 0): at 200 cards of six decks it stands, at
// 205 and beyond it hits, so the close-call probes can disagree with the answer.
class PlayCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With every cell at never act, nothing is split, doubled, insured or stood on, so a hit
        // is the answer wherever a test has not set a cell itself.
        for (IndexTable& t : strategy.IndexTables)
            t.fill(kNeverAct);
        for (int row = 0; row < 10; ++row)
            for (int column = 6; column <= 8; ++column)
                strategy.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
        // The one cell whose answer depends on depth. The close-call tests need it, since a fixed
        // code would give the same play at both probes.
        strategy.IndexTables[kHardStandKind][IndexCell(kColumnOf16, kRowOfTen)] = kCodeVP;
        player.Decks = 6;
        player.TrueCountSettings.Resolution = 3;
        table.DecksInPlay = 6;
        table.CardsDealt = 200;
        // Equal totals mark the hand as hard. A soft hand is set up by making the hard total 10
        // lower, as in 18 and 8.
        hand.PlayerTotal = hand.PlayerHardTotal = 16;
        hand.DealerUpCard = 10;
        hand.CardValues = {10, 6};
        hand.CardCodes = {10, 6};
        // Checking has to be switched on by an option. With none set, CheckPlay returns unchecked
        // and counts nothing.
        options.Set(Opt::WarningOnStrategyError);
    }

    // The engine and request are built anew from the fixture's current fields, so changes made to
    // them before the call take effect. A margin of 0 puts both probes at the actual depth, which
    // rules out a close call. The default of 6 probes 194 and 206 from SetUp's 200 cards.
    PlayCheckResult Check(std::int16_t action, std::int16_t countMode = kCountDecision,
                          std::int16_t margin = 6) {
        PlayCheckEngine engine{strategy, count, table, player, margin};
        PlayCheckRequest request{action, countMode, tipShown, helperVisible};
        return CheckPlay(request, hand, engine, options, state, tallies, errors, random);
    }
    // Hard stand is error table 0, so the cell needs no offset. The other tables start at 100
    // times their number.
    std::int16_t HardStandCell() const { return errors.Tables[IndexCell(kColumnOf16, kRowOfTen)]; }

    StrategyState strategy;
    CountState count;
    CountInputs table;
    PlayerRecord player;
    PlayCheckHand hand;
    OptionFlags options;
    PlayCheckState state;
    PlayCheckTallies tallies;
    ErrorTablesRecord errors;
    RandomEngine random{7};
    // Defaults that keep the tip and the buzz out of the results. Tests that want either one set
    // the flag to false first.
    bool tipShown = true;
    bool helperVisible = true;
};

TEST_F(PlayCheckTest, ProbesMoveTheDepthByTheMarginEitherWay) {
    // The strategy changes its answer between 200 and 205 cards, so each row depends on which side
    // the probes fall. From 208 with a margin of 6 they are 202, which stands, and 214, which
    // hits. From 200 with a margin of 2 they are 198 and 202, which both stand.
    const struct {
        int cardsDealt;
        int margin;
        PlayAction correct, shallower, deeper;
    } cases[] = {
        {200, 6, kActionStand, kActionStand, kActionHit},  // 206 has two decks left
        {200, 2, kActionStand, kActionStand, kActionStand},
        {200, 0, kActionStand, kActionStand, kActionStand},
        {208, 6, kActionHit, kActionStand, kActionHit},
        {3, 26, kActionStand, kActionStand, kActionStand},  // the shallow probe stops at one card
        {310, 6, kActionHit, kActionHit, kActionHit},       // the deep probe stops inside the shoe
    };
    for (const auto& c : cases) {
        table.CardsDealt = static_cast<std::int16_t>(c.cardsDealt);
        const CountInputs before = table;
        const PlayerRecord p = player;
        PlayCheckEngine engine{strategy, count, table, p, static_cast<std::int16_t>(c.margin)};
        const PlayVerdict v = JudgePlay(PlayCheckQuestion(hand, kActionHit, 0), kStepHardStand, engine);
        EXPECT_EQ(v.Correct, c.correct) << c.cardsDealt << " margin " << c.margin;
        EXPECT_EQ(v.Shallower, c.shallower) << c.cardsDealt << " margin " << c.margin;
        EXPECT_EQ(v.Deeper, c.deeper) << c.cardsDealt << " margin " << c.margin;
        // Judging at other depths must leave the caller's table at its real depth, or later
        // decisions would be made for the wrong number of cards.
        EXPECT_EQ(table.CardsDealt, before.CardsDealt);
    }
}

TEST_F(PlayCheckTest, AWrongPlayCountsAndFillsTheErrorTable) {
    const PlayCheckResult r = Check(kActionHit, kCountDecision, 0);
    EXPECT_TRUE(r.Wrong);
    EXPECT_FALSE(r.CloseCall);
    EXPECT_EQ(r.Word, "Stand");
    EXPECT_EQ(r.LogErrorLetter, 't');
    // Either wording passes, so the test does not depend on which one is picked.
    EXPECT_TRUE(r.Remark == "That should have been a Stand" || r.Remark == "Stand is the correct play.")
        << r.Remark;
    EXPECT_EQ(r.Panel, AdvicePanel::Error);
    EXPECT_TRUE(r.WriteErrorTables);
    EXPECT_TRUE(r.PauseForError);
    // Element 0 counts the decisions checked and element 1 the wrong ones. The tallies for each
    // step use the same pair.
    EXPECT_EQ(tallies.SessionTotals[0], 1);
    EXPECT_EQ(tallies.SessionTotals[1], 1);
    EXPECT_EQ(tallies.SessionTallies[kStepHardStand][0], 1);
    EXPECT_EQ(tallies.SessionTallies[kStepHardStand][1], 1);
    EXPECT_EQ(HardStandCell(), 1);
    EXPECT_EQ(state.LastErrorText, "Stand");
    EXPECT_EQ(state.LastCheckedAction, kActionHit);
    EXPECT_FALSE(r.Buzz);  // the helper says it instead
}

TEST_F(PlayCheckTest, ASoftStandErrorGoesToTheSoftTable) {
    // Ace and 7: 18 with the ace as 11, 8 with it as 1. The soft stand table still says never act,
    // so hitting is right and the stand is the error.
    hand.PlayerTotal = 18;
    hand.PlayerHardTotal = 8;
    hand.CardValues = {1, 7};
    const PlayCheckResult r = Check(kActionStand, kCountDecision, 0);
    EXPECT_EQ(r.Word, "Hit");
    EXPECT_EQ(tallies.SessionTallies[kStepSoftStand][1], 1);
    // Table 4 is soft stand, and the column counts down from 9 by the card beside the ace: 9 - 7 =
    // 2 for a 7.
    EXPECT_EQ(errors.Tables[4 * 100 + IndexCell(9 - 7, kRowOfTen)], 1);
}

TEST_F(PlayCheckTest, AnActionRightAtAProbeDepthIsACloseCall) {
    // At 200 cards the answer is stand, but the deeper probe at 206 says hit. The user's hit
    // matches that probe, which softens the remark and keeps the error out of the error tables.
    const PlayCheckResult r = Check(kActionHit);
    EXPECT_TRUE(r.CloseCall);
    EXPECT_EQ(r.Remark, "Close call. But it should have been a Stand");
    EXPECT_EQ(r.Panel, AdvicePanel::CloseCall);
    EXPECT_FALSE(r.WriteErrorTables);
    EXPECT_EQ(HardStandCell(), 0);
    EXPECT_EQ(tallies.SessionTotals[1], 1);                   // a session error all the same
    EXPECT_EQ(tallies.SessionTallies[kStepHardStand][1], 0);  // but not a step error
}

TEST_F(PlayCheckTest, TheRightPlayCountsNoError) {
    // The deeper probe says hit here too, but a play that is right at the actual depth is never
    // turned into a close call by a probe.
    const PlayCheckResult r = Check(kActionStand);
    EXPECT_FALSE(r.Wrong);
    EXPECT_EQ(r.Panel, AdvicePanel::Unchanged);
    EXPECT_EQ(r.Remark, "");
    EXPECT_EQ(tallies.SessionTotals[0], 1);
    EXPECT_EQ(tallies.SessionTotals[1], 0);
}

// An error is charged to the table that decided, unless the user's own action has a table the
// engine passed first (a double where the hard table says stand): the tally row, the error table
// and the step the warning lights up are that one table.
TEST_F(PlayCheckTest, AnErrorIsChargedToTheTableTheUserWentAgainst) {
    constexpr int kColumnOfEights = 3;
    strategy.IndexTables[kSplitKind][IndexCell(kColumnOfEights, kRowOfTen)] = kAlwaysAct;
    const struct {
        const char* what;
        std::int16_t action;
        bool pair;
        std::int16_t step;
        int table;  // the errs.dat table
    } cases[] = {
        {"a hit where the split was right", kActionHit, true, kStepSplit, 3},
        {"a stand where the split was right", kActionStand, true, kStepSplit, 3},
        {"a double where the stand was right", kActionDouble, false, kStepHardDouble, 1},
    };
    for (const auto& c : cases) {
        // Records build up over calls, so each case starts from empty ones. Otherwise the counts
        // of 1 and the zero cells below would pick up the previous case's error.
        tallies = {};
        errors = {};
        // Both hands total 16, so SetUp's totals fit either one.
        hand.CardValues = c.pair ? std::array<std::int16_t, 2>{8, 8} : std::array<std::int16_t, 2>{10, 6};
        hand.CardCodes = c.pair ? std::array<std::int16_t, 2>{8, 21} : std::array<std::int16_t, 2>{10, 6};
        hand.SplitEnabled = c.pair;
        hand.DoubleEnabled = true;
        const PlayCheckResult r = Check(c.action, kCountDecision, 0);
        EXPECT_TRUE(r.Wrong) << c.what;
        EXPECT_EQ(state.DecidedStep, c.step) << c.what;
        EXPECT_EQ(tallies.SessionTallies[static_cast<std::size_t>(c.step)][1], 1) << c.what;
        // No other table takes the error (a double of 16 has no cell in the double table).
        for (int other = 0; other < 6; ++other) {
            // The charged table is left out of the zero check. For the pairs its cell is checked
            // below.
            if (other == c.table) continue;
            for (int cell = 0; cell < 100; ++cell)
                EXPECT_EQ(errors.Tables[static_cast<std::size_t>(other * 100 + cell)], 0) << c.what;
        }
        if (c.pair) {
            EXPECT_EQ(errors.Tables[300 + IndexCell(kColumnOfEights, kRowOfTen)], 1) << c.what;
        }
    }
}

TEST_F(PlayCheckTest, ErrorRateAloneBuzzesAndCountsWithoutAdvice) {
    options = OptionFlags{}.Set(Opt::DisplayErrorRate);
    helperVisible = false;
    const PlayCheckResult r = Check(kActionHit, kCountDecision, 0);
    EXPECT_TRUE(r.Buzz);
    EXPECT_EQ(r.Word, "");
    EXPECT_FALSE(r.WriteErrorTables);
    EXPECT_EQ(tallies.SessionTotals[1], 1);
    EXPECT_EQ(r.Accuracy, std::optional<std::int16_t>(0));
    // Accuracy is the share of right plays so far: 0 of 1 after the wrong hit, then 2 of 3 after
    // two stands, 66.7 rounded to 67.
    Check(kActionStand);
    EXPECT_EQ(Check(kActionStand).Accuracy, std::optional<std::int16_t>(67));
}

TEST_F(PlayCheckTest, NothingIsCheckedWithoutTheOptions) {
    options = OptionFlags{};
    EXPECT_FALSE(Check(kActionHit).Checked);
    EXPECT_EQ(tallies.SessionTotals[0], 0);
}

TEST_F(PlayCheckTest, AComputerHandIsJudgedOnlyWhenItDeclinesInsurance) {
    hand.SeatKind = 3;
    EXPECT_FALSE(Check(kActionHit).Checked);
    EXPECT_FALSE(Check(kActionInsure).Checked);
    const PlayCheckResult r = Check(kActionNoInsurance);
    EXPECT_TRUE(r.Checked);
    EXPECT_FALSE(r.Wrong);  // the strategy never insures
}

TEST_F(PlayCheckTest, InsuranceAnswersCountInTheInsuranceRow) {
    const PlayCheckResult r = Check(kActionInsure);
    EXPECT_TRUE(r.Wrong);
    EXPECT_EQ(r.Word, "Pass");
    EXPECT_EQ(r.LogErrorLetter, 'a');
    EXPECT_EQ(tallies.SessionTallies[kStepInsurance][0], 1);
    EXPECT_EQ(tallies.SessionTallies[kStepInsurance][1], 1);
    EXPECT_EQ(tallies.SessionTallies[kStepHardStand][0], 0);
    // The insurance step has no error table, so its mistakes show only in the tallies.
    EXPECT_EQ(errors, ErrorTablesRecord{});
}

TEST_F(PlayCheckTest, ASuggestionDuringTheInsuranceOfferAsksTheInsuranceQuestion) {
    // Without the open offer the same request would be answered for the 16 itself, with a stand.
    hand.InsuranceOfferOpen = true;
    const PlayCheckResult r = Check(kCheckSuggest, kCountNothing);
    EXPECT_EQ(r.Remark, "I suggest a Pass");
    EXPECT_EQ(r.Panel, AdvicePanel::Normal);
    EXPECT_EQ(state.LastErrorText, "");
    EXPECT_EQ(tallies.SessionTotals[0], 0);
    // -1 is the value before any decision is checked. Asking for advice must not pass for a play
    // by the user.
    EXPECT_EQ(state.LastCheckedAction, -1);
}

TEST_F(PlayCheckTest, PlayForMeOnlyNamesTheAction) {
    const PlayCheckResult r = Check(kCheckPlayForMe, kCountNothing);
    EXPECT_EQ(state.SuggestedAction, kActionStand);
    EXPECT_EQ(r.Remark, "");
    EXPECT_EQ(tallies.SessionTotals[0], 0);
}

// The hit would be a close call at this margin, yet the gate still holds it. It stays pending
// until a right action clears it.
TEST_F(PlayCheckTest, TheCorrectionGateHoldsAWrongAction) {
    Check(kActionHit, kCountCorrection);
    EXPECT_TRUE(state.PlayCorrectionPending);
    Check(kActionStand, kCountCorrection);
    EXPECT_FALSE(state.PlayCorrectionPending);
}

TEST_F(PlayCheckTest, SurrenderAfterDoubleForgivesAStandWhereHitWasRight) {
    table.CardsDealt = 250;  // 16 v 10 hits here
    options.Set(Opt::SurrenderAfterDouble);
    // This is what earns the forgiveness: the right play is a hit, which the hand is not allowed
    // to make.
    hand.HitEnabled = false;
    const PlayCheckResult r = Check(kActionStand, kCountDecision, 0);
    EXPECT_FALSE(r.Wrong);
    EXPECT_EQ(tallies.SessionTotals[1], 0);
    EXPECT_EQ(tallies.SessionTallies[kStepHardStand][1], 1);  // the tally came first

    // Nor is a hit suggested for a hand that may not hit.
    const PlayCheckResult suggestion = Check(kCheckSuggest, kCountNothing, 0);
    EXPECT_EQ(suggestion.Remark, "");
    EXPECT_EQ(suggestion.Word, "");
    EXPECT_FALSE(suggestion.PauseForError);
}

TEST_F(PlayCheckTest, TheCorrectionTipShowsOncePerPlayer) {
    tipShown = false;
    EXPECT_TRUE(Check(kActionHit, kCountDecision, 0).ShowCorrectionTip);
    options.Set(Opt::AllowPlayCorrection);
    // Nothing in this test sets tipShown to true. The second call differs by having play
    // correction switched on, and then no tip is expected.
    EXPECT_FALSE(Check(kActionHit, kCountDecision, 0).ShowCorrectionTip);
}

TEST(PlayCheckTables, ErrorCellsStopAt32000AndIgnoreCellsOutside) {
    ErrorTablesRecord tables;
    // The last cell of the last table, 5 x 100 + 99 = 599, one short of the limit. The first call
    // brings it to 32000 and the second leaves it there. Both return true, because the result
    // tells whether the cell exists, not whether it grew.
    tables.Tables[5 * 100 + 99] = 31999;
    EXPECT_TRUE(CountPlayError(tables, 5, 9, 9));
    EXPECT_TRUE(CountPlayError(tables, 5, 9, 9));
    EXPECT_EQ(tables.Tables[599], 32000);
    EXPECT_FALSE(CountPlayError(tables, -1, 0, 0));
    EXPECT_FALSE(CountPlayError(tables, 0, 0, 10));
    EXPECT_FALSE(CountPlayError(tables, 6, 0, 0));  // the drill's tables are not the checker's
}

TEST(PlayCheckTables, WordsStepsAndTables) {
    const struct {
        std::int16_t action;
        bool bustOut;
        const char* word;
        const char* spoken;
    } words[] = {{0, false, "Hit", "Hit"},         {1, false, "Stand", "Stand"},
                 {2, false, "DD", "Double Down"},  {3, false, "Split", "Split"},
                 {4, false, "Surr.", "Surrender"}, {5, false, "Insure", "Insure"},
                 {5, true, "B.O.", "B.O."},        {7, false, "Pass", "Pass"}};
    for (const auto& w : words) {
        EXPECT_EQ(PlayActionWord(w.action, w.bustOut), w.word);
        EXPECT_EQ(SpokenActionWord(w.word), w.spoken);
    }
    EXPECT_EQ(UserDecisionStep(kActionHit, true, 0), kStepSoftStand);
    EXPECT_EQ(UserDecisionStep(kActionDouble, true, 0), kStepSoftDouble);
    EXPECT_EQ(UserDecisionStep(kActionDouble, false, 0), kStepHardDouble);
    // Insurance has no step of its own in this mapping, so the step that decided is handed back.
    EXPECT_EQ(UserDecisionStep(kActionInsure, false, kStepSplit), kStepSplit);
    // Indexed by step. -1 marks a step whose errors go to no table.
    const int tableOf[] = {-1, 5, 3, 2, 1, 4, 0, -1};
    for (std::int16_t step = 0; step < 8; ++step)
        EXPECT_EQ(ErrorTableOfStep(step), tableOf[step]) << step;
    // With nothing checked there is no percentage to give, which also avoids dividing by zero.
    EXPECT_EQ(PlayAccuracyPercent(0, 0), std::nullopt);
    EXPECT_EQ(PlayAccuracyPercent(8, 1), std::optional<std::int16_t>(88));  // 87.5 to even
}

TEST(PlayCheckQuestionTest, ASoftHandAsksWithAnAceAndTheRest) {
    PlayCheckHand hand;
    hand.PlayerTotal = 18;
    hand.PlayerHardTotal = 8;
    // The first two cards are 5 and 2, but the question is built from the totals: an ace, and the
    // hard total of 8 less 1, which is 7. Strategy tables can then treat a soft hand of several
    // cards like a two-card one.
    hand.CardValues = {5, 2};
    hand.CardCount = 3;
    hand.DoubleEnabled = true;
    const PlayQuestion q = PlayCheckQuestion(hand, kActionHit, 4);
    EXPECT_EQ(q.Card1, 1);
    EXPECT_EQ(q.Card2, 7);
    EXPECT_TRUE(q.SoftDoubleAllowed && q.HardDoubleAllowed);
    EXPECT_EQ(q.QuestionKind, 0);
    EXPECT_EQ(q.Count, 4);
    // An insurance answer is asked as kind -1, while a play is kind 0.
    EXPECT_EQ(PlayCheckQuestion(hand, kActionNoInsurance, 0).QuestionKind, -1);
}

}  // namespace
}  // namespace ovanta
