/*
 * Runs the flash-card and chip drills from start to finish with a recording view and waits that
 * return at once, and checks what they count, file and report. A fixture builds a drill from a set
 * of options, wires its callbacks to plain members, and the tests then feed it answers, pauses and
 * stops. A finished or stopped run arrives as a DrillRun in Runs, while a test script gets its own
 * figures, which can differ. Options and callbacks have to be in place before Start, because a
 * timed run plays through to its end inside that call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../engine/StrategyTestSupport.h"
#include "DrillRunSupport.h"
#include "drills/ChipDrill.h"
#include "drills/FlashDrill.h"

namespace ovanta {
namespace {

// Hard hands hit and soft hands stand; nothing is doubled, split or surrendered.
FlashEngine HitHardStandSoft() {
    FlashEngine e;
    // The blanket fill comes first; run after the two exceptions below, it would wipe them out.
    for (IndexTable& t : e.Strategy.IndexTables)
        t.fill(kNeverAct);
    e.Strategy.IndexTables[kSoftStandKind].fill(kAlwaysAct);
    for (int row = 0; row < 10; ++row)
        for (int column = 6; column <= 8; ++column)
            e.Strategy.IndexTables[kSurrenderKind][IndexCell(column, row)] = kNoEntry;
    e.Table.DecksInPlay = 6;
    e.Player = testing::TestPlayer();
    return e;
}

// Owns one flash drill and the things it works on. The callbacks capture this, so the fixture has
// to stay where it was built. Members are initialised in declaration order: Pauses must stand
// before Waiter, which takes its clock, and both before Drill, which is also destroyed ahead of
// them.
struct HeadlessFlash {
    explicit HeadlessFlash(FlashDrillOptions options) : Waiter(Pauses.TestClock()) {
        FlashDrillSetup setup;
        setup.Options = options;
        setup.General.Countdown = 0;
        setup.Engine = HitHardStandSoft();
        setup.DrillKeys = "HSPRD";
        Drill = std::make_unique<FlashDrill>(std::move(setup), Random, Pauses, Waiter, View);
        Drill->Message = [this](const std::string& m) { Messages.push_back(m); };
        Drill->ErrorsChanged = [this](const ErrorTablesRecord&) { ++ErrorWrites; };
        Drill->Frame().SetScript(&Script);
        // Collects filed runs in memory and reports a default status back, so no player file is
        // needed.
        Drill->Frame().SetAppend([this](const DrillRun& run) {
            Runs.push_back(run);
            return PlayerFileStatus{};
        });
    }
    // The engine's play, asked of a copy.
    int Right() const {
        // The answer depends on the hand and count on show at the moment of the call, so ask again
        // for each new round. An answer worked out before the drill moved on belongs to the
        // previous hand.
        FlashEngine e = Drill->Setup().Engine;
        return FlashCorrectPlay(Drill->Hand(), 0, AllowedActions(Drill->Setup().Options), Drill->CountShown(),
                                false, e);
    }
    // Differs from Right() whatever that returns: a right hit gives stand, and anything else gives
    // hit.
    int WrongAnswer() const { return Right() == kActionHit ? kActionStand : kActionHit; }
    // A failed ASSERT returns from this helper alone; the calling test carries on and may then
    // fail on later lines too.
    void Start() {
        ASSERT_EQ(Drill->Prepare(), "");
        Drill->Start();
    }
    // A test script step that shows its results.
    void StartScripted() {
        Script.Running = true;
        Script.ShowIntermediateResults = true;
        Start();
    }

    // The seed is fixed, and the tests ask Right() for the play instead of naming one, so a
    // different sequence of hands need not break them.
    RandomEngine Random{21};
    ImmediateWaits Pauses;
    ImmediateDrillWaiter Waiter;
    testing::RecordingDrillView View;
    DrillScriptRun Script;
    std::unique_ptr<FlashDrill> Drill;
    std::vector<std::string> Messages;
    std::vector<DrillRun> Runs;
    int ErrorWrites = 0;
};

// Rounds in this timer mode wait for Answer, which lets a test step through them one at a time.
// Testing keeps its default, under which a wrong answer holds the round open.
FlashDrillOptions CountUp(int rounds) {
    FlashDrillOptions o;
    o.TimerMode = 2;
    o.Speed = 60;
    o.Rounds = rounds;
    return o;
}

TEST(FlashDrillTest, ButtonRunEndsByItselfAfterItsRounds) {
    HeadlessFlash h(CountUp(10));
    h.Start();
    for (int i = 0; i < 10; ++i) {
        // Answer opens the next situation before it returns, so the loop needs no wait between
        // rounds.
        ASSERT_TRUE(h.Drill->Frame().QuestionOpen) << i;
        h.Drill->Answer(h.Right());
        ASSERT_TRUE(h.Drill->LastRight()) << i;
    }
    // Nobody called EndDrill: the tenth answer closed the run and filed it.
    EXPECT_FALSE(h.Drill->Frame().Running);
    EXPECT_TRUE(h.Script.StepDone);
    ASSERT_EQ(h.Runs.size(), 1u);
    EXPECT_EQ(h.Runs[0].Kind, DrillKind::Flashcard);
    EXPECT_EQ(h.Runs[0].SubDrill, 6);
    EXPECT_EQ(h.Runs[0].Rounds, 10);
    EXPECT_EQ(h.Runs[0].Errors, 0);
    EXPECT_EQ(h.ErrorWrites, 0);
}

// Stopped with the seventh situation on show after six answers and one error: the statistics and
// the rating take the six answered rounds (83 %), the test script the seven shown (86 %).
TEST(FlashDrillTest, StopGivesTheScriptTheSituationOnShow) {
    FlashDrillOptions o = CountUp(20);
    // With this setting a wrong answer uses up its round, so six calls to Answer make six rounds
    // even with the miss at the third.
    o.Testing = 1;
    HeadlessFlash h(o);
    h.StartScripted();
    for (int i = 0; i < 6; ++i)
        h.Drill->Answer(i == 2 ? h.WrongAnswer() : h.Right());
    ASSERT_TRUE(h.Drill->Frame().QuestionOpen);
    h.Drill->Frame().EndDrill();
    ASSERT_EQ(h.Runs.size(), 1u);
    EXPECT_EQ(h.Runs[0].Rounds, 6);
    EXPECT_EQ(h.Runs[0].Errors, 1);
    EXPECT_EQ(FiguresOfRun(h.Runs[0]).AccuracyPercent, 83);
    EXPECT_EQ(h.Drill->Frame().Results().Accuracy, 83);
    ASSERT_TRUE(h.Script.Figures.has_value());
    // Six answered with one error give 5/6 = 83.3 %. The script adds the open situation without an
    // error, 6/7 = 85.7 %, rounded up to 86.
    EXPECT_EQ(h.Script.Figures->AccuracyPercent, 86);
    EXPECT_EQ(h.Script.Figures->Rating, h.Runs[0].Rating);
}

// Stopped before the first answer, the situation on show still files the run (rating 0); a
// situation dropped by Pause is not counted again after Continue.
TEST(FlashDrillTest, ShownRoundsFileTheRunAndPauseDropsOne) {
    HeadlessFlash first(CountUp(20));
    first.StartScripted();
    first.Drill->Frame().EndDrill();
    ASSERT_EQ(first.Runs.size(), 1u);
    EXPECT_EQ(first.Runs[0].Rounds, 0);
    EXPECT_EQ(first.Runs[0].Rating, 0);
    ASSERT_TRUE(first.Script.Figures.has_value());
    // One situation shown and no error make 1/1, although nothing was answered.
    EXPECT_EQ(first.Script.Figures->AccuracyPercent, 100);

    FlashDrillOptions o = CountUp(20);
    o.Testing = 1;
    HeadlessFlash h(o);
    h.StartScripted();
    h.Drill->Answer(h.WrongAnswer());
    h.Drill->PauseOrContinue();
    h.Drill->PauseOrContinue();
    h.Drill->Answer(h.Right());
    h.Drill->Frame().EndDrill();
    // Shown: the answered one, the one Pause dropped (taken back), its replacement, the one on
    // show at Stop.
    ASSERT_TRUE(h.Script.Figures.has_value());
    EXPECT_EQ(h.Drill->Frame().RoundsShown, 3);
    // Three shown and one error give 2/3 = 66.7 %. Had the dropped situation stayed in the count,
    // it would be 3/4 = 75 %.
    EXPECT_EQ(h.Script.Figures->AccuracyPercent, 67);
}

TEST(FlashDrillTest, WarnOnErrorKeepsTheRoundAndCountsOneError) {
    HeadlessFlash h(CountUp(3));
    h.Start();
    // Taken by value, so that the comparison below sets the hand before the wrong answers against
    // the one after them.
    const FlashHand shown = h.Drill->Hand();
    h.Drill->Answer(h.WrongAnswer());
    h.Drill->Answer(h.WrongAnswer());
    EXPECT_EQ(h.Drill->Hand().Numbers, shown.Numbers);
    EXPECT_EQ(h.Drill->MarkedButton(), h.Right());
    EXPECT_EQ(h.Drill->Frame().DrillErrors, 1);
    // The miss log and the error callback take both wrong answers, while the error count of the
    // run rises once per round.
    EXPECT_EQ(h.Drill->MissLog().Used, 2);
    EXPECT_EQ(h.ErrorWrites, 2);
    h.Drill->Answer(h.Right());
    EXPECT_EQ(h.Drill->Frame().DrillRounds, 1);
    EXPECT_EQ(h.Drill->MarkedButton(), -1);
    // Two misses, then the right answer that closes the round.
    EXPECT_EQ(h.View.Sounds, (std::vector<int>{20, 20, 1}));
}

TEST(FlashDrillTest, ErrorsAtEndMoveOnSilently) {
    FlashDrillOptions o = CountUp(4);
    o.Testing = 1;
    HeadlessFlash h(o);
    h.Start();
    for (int i = 0; i < 4; ++i)
        h.Drill->Answer(i % 2 ? h.Right() : h.WrongAnswer());
    ASSERT_EQ(h.Runs.size(), 1u);
    EXPECT_EQ(h.Runs[0].Errors, 2);
    EXPECT_EQ(h.Runs[0].Rounds, 4);
    EXPECT_TRUE(h.View.Sounds.empty());
}

TEST(FlashDrillTest, AutoRoundsTimeOut) {
    FlashDrillOptions o;
    o.Speed = 5;
    o.Rounds = 5;
    o.Testing = 1;
    HeadlessFlash h(o);
    // No answer is ever given. The waits return at once, so all five rounds time out and the run
    // is filed before Start returns.
    h.Start();
    EXPECT_FALSE(h.Drill->Frame().Running);
    ASSERT_EQ(h.Runs.size(), 1u);
    EXPECT_EQ(h.Runs[0].Rounds, 5);
    EXPECT_EQ(h.Runs[0].Errors, 5);
    EXPECT_EQ(h.Drill->MissLog().Used, 5);

    // With "Warn on Error" a timed-out round waits for its right answer, without further time-outs.
    o.Testing = 0;
    HeadlessFlash warned(o);
    warned.Start();
    EXPECT_TRUE(warned.Drill->Frame().Running);
    EXPECT_EQ(warned.Drill->Frame().DrillErrors, 1);
    EXPECT_EQ(warned.Drill->MarkedButton(), warned.Right());
}

TEST(FlashDrillTest, PauseDropsTheRoundWithWhatItCounted) {
    HeadlessFlash h(CountUp(5));
    h.Start();
    h.Drill->Answer(h.Right());
    // The missed round already counts as the second one although it is still open, which is why
    // Pause has both a round and an error to take back: 2 and 1 become 1 and 0.
    h.Drill->Answer(h.WrongAnswer());
    ASSERT_EQ(h.Drill->Frame().DrillRounds, 2);
    ASSERT_EQ(h.Drill->Frame().DrillErrors, 1);
    h.Drill->PauseOrContinue();
    EXPECT_EQ(h.Drill->Frame().DrillRounds, 1);
    EXPECT_EQ(h.Drill->Frame().DrillErrors, 0);
    // While paused, an answer brings up the message and is not judged.
    h.Drill->Answer(0);
    EXPECT_EQ(h.Messages, std::vector<std::string>{"You are Paused. Hit the Continue button"});
    h.Drill->PauseOrContinue();
    EXPECT_TRUE(h.Drill->Frame().QuestionOpen);
    EXPECT_FALSE(h.Drill->Frame().Paused);
}

TEST(FlashDrillTest, NoDrawableSituationEndsTheRun) {
    FlashDrillOptions o = CountUp(5);
    // One situation is selected, so Prepare accepts the options; the lack of a matching hand shows
    // up when Start tries to draw. Unlike a run that finishes its rounds, this one leaves StepDone
    // false.
    o.Situations = {false, false, false, false, true, false};
    HeadlessFlash h(o);
    h.Start();
    EXPECT_EQ(h.Messages,
              std::vector<std::string>{
                  "There are no situations selected. Try changing the Situations or Hands option."});
    EXPECT_FALSE(h.Drill->Frame().Running);
    EXPECT_FALSE(h.Script.StepDone);
}

TEST(FlashDrillTest, LaunchRefusals) {
    FlashDrillOptions o;
    o.Situations = {};
    EXPECT_EQ(HeadlessFlash(o).Drill->Prepare(), "No situations have been selected");
    // Back to the defaults, so that the second refusal cannot come from the situations cleared
    // above.
    o = FlashDrillOptions{};
    o.Testing = 2;
    o.TimerMode = 1;
    EXPECT_EQ(HeadlessFlash(o).Drill->Prepare(),
              "If you set TESTS to No Tests, you must set Timer Mode to AUTO.");
}

TEST(FlashDrillTest, GorillaAsksForTheWaitStepFirst) {
    FlashDrillOptions o = CountUp(50);
    o.Gorilla = true;
    o.Count = kCountRandom;
    o.Hands = kHandsIndexes;
    o.Situations = {false, false, false, true, false, false};
    HeadlessFlash h(o);
    // 16 v ten stands at 0 and up: the only index of the strategy.
    h.Drill->Setup().Engine.Strategy.IndexTables[kHardStandKind][IndexCell(1, 8)] = 0;
    h.Start();
    ASSERT_TRUE(h.Drill->GorillaPending());
    // A play given while the wait step is pending counts as an error, and the marked button is the
    // wait step, not a play.
    h.Drill->Answer(kActionHit);
    EXPECT_EQ(h.Drill->MarkedButton(), 6);
    EXPECT_EQ(h.Drill->Frame().DrillErrors, 1);
    h.Drill->Answer(6);
    // The index is 0 and is reached at equality: a count of 0 or 3 gives "Deviate", -2 gives
    // "Basic". The count is random, so the expected caption has to be worked out from the one
    // shown.
    EXPECT_EQ(h.Drill->WaitCaption(), h.Drill->CountShown() >= 0 ? "Deviate" : "Basic");
    EXPECT_FALSE(h.Drill->GorillaPending());
}

TEST(FlashDrillTest, KeysAnswer) {
    HeadlessFlash h(CountUp(2));
    h.Start();
    // The keys were set up in capitals, yet the lower-case letter is accepted. A letter outside
    // that set returns false, as 'q' does below.
    EXPECT_TRUE(h.Drill->Key(h.Right() == kActionHit ? 'h' : 's'));
    EXPECT_EQ(h.Drill->Frame().DrillRounds, 1);
    EXPECT_EQ(h.Drill->Frame().DrillErrors, 0);
    EXPECT_FALSE(h.Drill->Key('q'));
}

// The chip counterpart of HeadlessFlash, with the same rule on member order and on staying in
// place. It has no test script, and its tests call Start directly.
struct HeadlessChips {
    explicit HeadlessChips(ChipDrillOptions options) : Waiter(Pauses.TestClock()) {
        GeneralDrillOptions general;
        general.Countdown = 0;
        Drill = std::make_unique<ChipDrill>(options, general, Random, Pauses, Waiter, View);
        Drill->SetPicture({600, 520, 66, 50, 6});
        Drill->Message = [this](const std::string& m) { Messages.push_back(m); };
        Drill->Frame().SetAppend([this](const DrillRun& run) {
            Runs.push_back(run);
            return PlayerFileStatus{};
        });
    }
    RandomEngine Random{8};
    ImmediateWaits Pauses;
    ImmediateDrillWaiter Waiter;
    testing::RecordingDrillView View;
    std::unique_ptr<ChipDrill> Drill;
    std::vector<std::string> Messages;
    std::vector<DrillRun> Runs;
};

TEST(ChipDrillTest, RunToItsEndWithNearAnswers) {
    ChipDrillOptions o = UnpackChipOptions(0);
    o.TimerMode = 2;
    o.TestCount = 3;
    o.Tolerance = 10;
    HeadlessChips h(o);
    h.Drill->Start();
    const std::int64_t total = h.Drill->Question().Total;
    h.Drill->Answer(std::to_string(total));
    // Asks for the question again, because the first answer has already replaced it. The factor
    // adds 5 %: 200 becomes 210. Integer division would return a total below 20 unchanged, which
    // would make this an exact answer.
    h.Drill->Answer(std::to_string(h.Drill->Question().Total * 21 / 20));  // within 10 %
    h.Drill->Answer("abc");
    ASSERT_EQ(h.Runs.size(), 1u);
    EXPECT_EQ(h.Runs[0].Kind, DrillKind::Chips);
    EXPECT_EQ(h.Runs[0].SubDrill, 0);
    EXPECT_EQ(h.Runs[0].Rounds, 3);
    EXPECT_EQ(h.Runs[0].Errors, 1);
    // The near answer sounds like the miss after it, yet counts no error.
    EXPECT_EQ(h.View.Sounds, (std::vector<int>{1, 20, 20}));
}

TEST(ChipDrillTest, AutoTimeOutJudgesTheBoxByTheToleranceOnly) {
    ChipDrillOptions o = UnpackChipOptions(0);
    o.Speed = 5;
    o.TestCount = 2;
    o.Testing = 1;
    HeadlessChips h(o);
    // Installed before Start, as both time-outs happen inside it. The text is worked out at each
    // call, so it matches the question then on show.
    h.Drill->BoxText = [&h] { return std::to_string(h.Drill->Question().Total); };
    h.Drill->Start();
    ASSERT_EQ(h.Runs.size(), 1u);
    EXPECT_EQ(h.Runs[0].Errors, 2);  // tolerance 0: an exact total left in the box is wrong

    // With a tolerance of 10 the exact totals pass its test: no errors.
    o.Tolerance = 10;
    HeadlessChips tolerant(o);
    tolerant.Drill->BoxText = [&tolerant] { return std::to_string(tolerant.Drill->Question().Total); };
    tolerant.Drill->Start();
    ASSERT_EQ(tolerant.Runs.size(), 1u);
    EXPECT_EQ(tolerant.Runs[0].Rounds, 2);
    EXPECT_EQ(tolerant.Runs[0].Errors, 0);
}

// The rounds readout counts the question on show; the accuracy and the run's figures count only
// the questions answered: a run stopped on an unanswered question leaves it out.
TEST(ChipDrillTest, RoundsCountTheQuestionOnShow) {
    ChipDrillOptions o = UnpackChipOptions(0);
    o.TimerMode = 2;
    o.Testing = 1;
    o.TestCount = 10;
    HeadlessChips h(o);
    // A reference to the live frame, so the checks below see the counts change.
    DrillFrame& f = h.Drill->Frame();
    h.Drill->Start();
    EXPECT_EQ(f.DrillRounds, 1);
    EXPECT_EQ(f.AccuracyText(), "0%");
    h.Drill->Answer(std::to_string(h.Drill->Question().Total));
    EXPECT_EQ(f.DrillRounds, 2);
    EXPECT_EQ(f.AccuracyText(), "100%");
    h.Drill->Answer("abc");
    EXPECT_EQ(f.DrillRounds, 3);
    EXPECT_EQ(f.AccuracyText(), "50%");
    // Two answered in a minute: the speed leaves out the question on show.
    h.Pauses.TestClock().Advance(std::chrono::seconds(60));
    f.TickDrillClock();
    // Two answers in one minute; counting the open question would give 3.
    EXPECT_EQ(f.SpeedShown, 2.0);
    // Continue takes back the question Pause dropped; the new one counts itself.
    h.Drill->PauseOrContinue();
    EXPECT_EQ(f.DrillRounds, 3);
    h.Drill->PauseOrContinue();
    // Three less the dropped question plus its replacement is three again. Stopping then leaves
    // out the open one, which makes two.
    EXPECT_EQ(f.DrillRounds, 3);
    f.EndDrill();
    EXPECT_EQ(f.DrillRounds, 2);
    ASSERT_EQ(h.Runs.size(), 1u);
    EXPECT_EQ(h.Runs[0].Rounds, 2);
    EXPECT_EQ(h.Runs[0].Errors, 1);
    EXPECT_EQ(f.Results().Rounds, 2);
    EXPECT_EQ(f.Results().Accuracy, 50);
    EXPECT_EQ(h.Runs[0].Rating, DrillRating(2.0, 1, 2, 400, 2));
}

// Wrong answers only, then Stop: as many rounds as answers, none of them right; the live accuracy
// reads 0% from the first miss on. Stop while paused leaves out the question Pause dropped.
TEST(ChipDrillTest, StopCountsNoOpenQuestionAsRight) {
    ChipDrillOptions o = UnpackChipOptions(0);
    o.TimerMode = 2;
    o.TestCount = 10;
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst);
        // A fresh drill for each pass, so no counts carry over from the first.
        HeadlessChips h(o);
        DrillFrame& f = h.Drill->Frame();
        h.Drill->Start();
        for (int i = 0; i < 3; ++i) {
            h.Drill->Answer("1");
            EXPECT_EQ(f.AccuracyText(), "0%");
        }
        if (pausedFirst) h.Drill->PauseOrContinue();
        f.EndDrill();
        ASSERT_EQ(h.Runs.size(), 1u);
        EXPECT_EQ(h.Runs[0].Rounds, 3);
        EXPECT_EQ(h.Runs[0].Errors, 3);
        // Counting the open fourth question as right would give 1/4 = 25 %.
        EXPECT_EQ(f.Results().Accuracy, 0);
    }
}

// A pause during the review of a wrong answer takes its error back, and the question it dropped.
TEST(ChipDrillTest, PauseInTheReviewTakesTheErrorBack) {
    ChipDrillOptions o = UnpackChipOptions(0);
    o.TimerMode = 2;
    o.TestCount = 10;
    HeadlessChips h(o);
    DrillFrame& f = h.Drill->Frame();
    h.Drill->Start();
    h.Drill->Answer(std::to_string(h.Drill->Question().Total));
    // Pauses from inside Answer, during the wait of 1.5 seconds that shows the review. If the
    // drill's wait had another length the hook would not fire, and the check on Paused below would
    // fail.
    h.Pauses.SetDuringWait([&h](const ImmediateWaits::Call& call) {
        if (call.Seconds == 1.5) h.Drill->PauseOrContinue();
    });
    h.Drill->Answer("abc");
    // Removed before going on, or a later wait of the same length would toggle the pause again.
    h.Pauses.SetDuringWait({});
    ASSERT_TRUE(f.Paused);
    EXPECT_EQ(f.DrillErrors, 0);
    h.Drill->PauseOrContinue();
    EXPECT_FALSE(f.Paused);
    EXPECT_TRUE(h.Drill->HasQuestion());
    // The question answered right and the new one on show; the reviewed one is gone together with
    // its error.
    EXPECT_EQ(f.DrillRounds, 2);
    EXPECT_EQ(f.DrillErrors, 0);
}

}  // namespace
}  // namespace ovanta
