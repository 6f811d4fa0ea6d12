/*
 * Plays complete discard tray drills with no window and no real waiting. HeadlessTray joins the
 * drill to a view that counts calls, a clock the tests move by hand and a list that takes the
 * stored runs. A test starts the drill, clicks a button chosen by the verdict the judge gives it,
 * and reads score, sounds and clock from the frame. Start has to come before a click, since the
 * click helpers read the open question.
 */
#include "drills/DiscardTrayDrill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "base/ImmediateWaits.h"

namespace ovanta {
namespace {

class RecordingTrayView : public DiscardTrayView {
  public:
    void ShowResults() override { ++ResultsShown; }
    void CloseWindow() override { ++Closes; }
    void PlaySound(int effect) override { Sounds.push_back(effect); }
    void ShowQuestion(const DepthQuestion&) override { ++Questions; }

    std::vector<int> Sounds;
    int ResultsShown = 0;
    int Closes = 0;
    int Questions = 0;
};

// Drill is declared last so that it is destroyed first, while the engine, waits, waiter and view
// handed to it still exist. Pauses stands before Waiter because the waiter is built from its
// clock. The object must stay where it was built, as the append callback holds its address.
struct HeadlessTray {
    explicit HeadlessTray(DepthDrillOptions options, std::uint64_t seed = 11)
        : Random(seed), Waiter(Pauses.TestClock()) {
        DiscardTrayDrillSetup setup;
        setup.Options = options;
        setup.Countdown = 0;
        Drill = std::make_unique<DiscardTrayDrill>(setup, Random, Pauses, Waiter, View);
        Drill->Frame().SetAppend([this](const DrillRun& run) {
            Appended.push_back(run);
            return PlayerFileStatus{};
        });
        Drill->Frame().SetScript(&Script);
    }

    DrillFrame& Frame() { return Drill->Frame(); }
    // Dereferences without a check, so it needs a question to exist.
    const DepthQuestion& Q() const { return *Drill->Question(); }

    // The top left pixel of the first button of the pad that the judge gives the verdict.
    std::optional<PadCell> Find(DepthClick want) const {
        const DepthPad& pad = Drill->Pad();
        // The scan runs row by row from the top, so among several near or wrong buttons the
        // topmost, then leftmost, is taken.
        for (int r = 0; r < pad.Rows; ++r)
            for (int c = 0; c < kDepthPadColumns; ++c)
                if (pad.HasButton(r, c) && JudgeDepthClick(pad, Q().Cells, c * kDepthButtonWidth,
                                                           r * kDepthButtonHeight, false) == want)
                    return PadCell{c * kDepthButtonWidth, r * kDepthButtonHeight};
        return std::nullopt;
    }
    // Cell 0 is the right button; 20 and 17 pixels in is about the middle of its 42 by 34 face.
    void ClickRight() { Drill->PadClick(Q().Cells.X[0] + 20, Q().Cells.Y[0] + 17); }
    // When no button has the verdict, the ASSERT fails the test but leaves just this helper; the
    // calling test runs on.
    void Click(DepthClick want) {
        const std::optional<PadCell> cell = Find(want);
        ASSERT_TRUE(cell);
        Drill->PadClick(cell->X + 1, cell->Y + 1);
    }
    // Moves the clock and nothing else; a test calls TickDrillClock afterwards to make the frame
    // read it.
    void Advance(int seconds) { Pauses.TestClock().Advance(std::chrono::seconds(seconds)); }

    RandomEngine Random;
    ImmediateWaits Pauses;
    ImmediateDrillWaiter Waiter;
    RecordingTrayView View;
    DrillScriptRun Script;
    std::vector<DrillRun> Appended;
    std::unique_ptr<DiscardTrayDrill> Drill;
};

// Speed depends on the timer mode: with the clock modes 60 is an alarm time in seconds, while the
// automatic run below reads 20 as two seconds a question.
DepthDrillOptions CountUp(int subDrill) {
    DepthDrillOptions o;
    o.SubDrill = subDrill;
    o.TimerMode = 2;
    o.Speed = 60;
    o.Accuracy = 1;
    o.Resolution = 2;
    o.Decks = 4;
    return o;
}

TEST(DiscardTrayRun, EverySubDrillScoresRightNearAndWrongOnce) {
    for (int sub = 0; sub < kDepthDrillCount; ++sub) {
        SCOPED_TRACE(sub);
        HeadlessTray t(CountUp(sub));
        t.Drill->Start();
        ASSERT_TRUE(t.Frame().QuestionOpen);
        // Wrong: buzz, error, round; the right button is revealed and the question waits for it.
        t.Click(DepthClick::Wrong);
        EXPECT_EQ(t.Frame().DrillRounds, 1);
        EXPECT_EQ(t.Frame().DrillErrors, 1);
        EXPECT_EQ(std::count(t.View.Sounds.begin(), t.View.Sounds.end(), 20), 1);
        EXPECT_EQ(t.Drill->Face(t.Q().Cells.Y[0] / 34, t.Q().Cells.X[0] / 42), DepthFace::Revealed);
        // A second miss on the same question counts nothing.
        t.Click(DepthClick::Wrong);
        EXPECT_EQ(t.Frame().DrillRounds, 1);
        EXPECT_EQ(t.Frame().DrillErrors, 1);
        // The miss already counted the round, so this click just settles the question and brings
        // up the second one.
        t.ClickRight();
        EXPECT_EQ(t.View.Questions, 2);
        EXPECT_EQ(t.Frame().DrillRounds, 1);
        // Near: a round without an error or a buzz.
        const std::size_t buzzes = t.View.Sounds.size();
        t.Click(DepthClick::Near);
        EXPECT_EQ(t.Frame().DrillRounds, 2);
        EXPECT_EQ(t.Frame().DrillErrors, 1);
        // The list still holds the buzz of the first question, so counting starts at the size
        // taken before the near click.
        EXPECT_EQ(std::count(t.View.Sounds.begin() + static_cast<long>(buzzes), t.View.Sounds.end(), 20), 0);
        // The first click settles the near question without a new round; the second answers the
        // third question at once, which makes round 3.
        t.ClickRight();
        t.ClickRight();
        EXPECT_EQ(t.Frame().DrillRounds, 3);
        t.Drill->Stop();
        ASSERT_EQ(t.Appended.size(), 1U);
        EXPECT_EQ(t.Appended[0].Kind, DrillKind::DiscardTray);
        EXPECT_EQ(t.Appended[0].SubDrill, sub);
        // One error in three rounds: 2 / 3 is 66.7 percent, rounded to 67.
        EXPECT_EQ(t.Frame().Results().Accuracy, 67);
    }
}

TEST(DiscardTrayRun, AutoRunEndsAtItsCount) {
    DepthDrillOptions o;
    o.AutoRounds = 3;
    HeadlessTray t(o);
    t.Script.Running = true;
    // The user answers right while each question waits.
    t.Waiter.SetDuringWait([&] {
        if (t.Frame().QuestionOpen && !t.Frame().AnswerGiven) t.ClickRight();
    });
    t.Drill->Start();
    EXPECT_FALSE(t.Frame().Running);
    EXPECT_EQ(t.Frame().DrillRounds, 3);
    EXPECT_EQ(t.Frame().DrillErrors, 0);
    EXPECT_EQ(t.View.Questions, 3);
    EXPECT_TRUE(t.Script.StepDone);
    ASSERT_TRUE(t.Script.Figures);
    EXPECT_EQ(t.Script.Figures->AccuracyPercent, 100);
    EXPECT_EQ(t.View.Closes, 1);  // a script step without intermediate results closes
}

TEST(DiscardTrayRun, AutoTimeOutScoresAnErrorAndWaitsForTheRightButton) {
    DepthDrillOptions o;
    o.AutoRounds = 2;
    o.Speed = 20;  // two seconds a question
    HeadlessTray t(o);
    t.Drill->Start();
    // Nobody clicks, so the two seconds run out inside Start, which returns with the run still on
    // and the question unsettled.
    EXPECT_TRUE(t.Frame().Running);
    EXPECT_EQ(t.Frame().DrillRounds, 1);
    EXPECT_EQ(t.Frame().DrillErrors, 1);
    EXPECT_EQ(t.View.Sounds, std::vector<int>{20});
    EXPECT_EQ(t.Drill->Face(t.Q().Cells.Y[0] / 34, t.Q().Cells.X[0] / 42), DepthFace::Revealed);
    t.ClickRight();  // the next question times out too
    EXPECT_EQ(t.Frame().DrillRounds, 2);
    EXPECT_EQ(t.Frame().DrillErrors, 2);
    // Both rounds are scored by now, yet the run ends only when this click settles the second
    // question.
    t.ClickRight();
    EXPECT_FALSE(t.Frame().Running);
    EXPECT_EQ(t.Frame().Results().Rating, 0);
}

TEST(DiscardTrayRun, CountDownAlarmAndStoredSeconds) {
    DepthDrillOptions o = CountUp(0);
    o.TimerMode = 1;
    HeadlessTray t(o);
    t.Drill->Start();
    // One scored round is needed here, because a run without a score is not stored.
    t.ClickRight();
    t.Advance(60);
    t.Frame().TickDrillClock();
    EXPECT_EQ(t.View.Sounds, (std::vector<int>{1, 4, 4}));
    t.Advance(15);
    t.Frame().TickDrillClock();
    // The alarm time less the elapsed time: 60 - 75 = -15.
    EXPECT_EQ(t.Frame().ClockSeconds, -15);
    EXPECT_FALSE(t.Frame().SpeedShown);
    EXPECT_TRUE(t.Frame().Running);  // the run goes on after the alarm
    t.Drill->Stop();
    ASSERT_EQ(t.Appended.size(), 1U);
    // The record takes the 75 seconds that passed, not the -15 on show.
    EXPECT_EQ(t.Appended[0].ElapsedSeconds, 75);
}

TEST(DiscardTrayRun, PauseDropsTheQuestionAndStopsTheClock) {
    HeadlessTray t(CountUp(0));
    t.Drill->Start();
    t.Click(DepthClick::Wrong);
    t.Advance(10);
    t.Drill->PauseOrContinue();
    EXPECT_TRUE(t.Drill->Paused());
    EXPECT_TRUE(t.Drill->PadCleared());
    t.Drill->PadClick(1, 1);  // the cleared pad takes nothing
    t.Advance(30);
    t.Drill->PauseOrContinue();
    EXPECT_FALSE(t.Drill->Paused());
    EXPECT_TRUE(t.Frame().QuestionOpen);
    EXPECT_EQ(t.View.Questions, 2);
    // The round and error of the dropped question stay counted, and continuing opens a fresh
    // question without adding to them.
    EXPECT_EQ(t.Frame().DrillRounds, 1);
    EXPECT_EQ(t.Frame().DrillErrors, 1);
    t.Advance(5);
    t.Frame().TickDrillClock();
    // 10 seconds before the pause and 5 after it; the 30 in between are left out.
    EXPECT_EQ(t.Frame().ClockSeconds, 15);
}

TEST(DiscardTrayRun, StopBeforeAnyScoreStoresNothing) {
    HeadlessTray t(CountUp(0));
    t.Script.Running = true;
    t.Script.ShowIntermediateResults = true;
    t.Drill->Start();
    t.Drill->Stop();
    EXPECT_TRUE(t.Appended.empty());
    EXPECT_FALSE(t.Script.Figures);
    // With intermediate results asked for, the step shows its results even though nothing was
    // scored.
    EXPECT_EQ(t.View.ResultsShown, 1);
    EXPECT_FALSE(t.Frame().Results().Accuracy);
    // Pause while no run is on is ignored.
    t.Drill->PauseOrContinue();
    EXPECT_FALSE(t.Drill->Paused());
}

TEST(DiscardTrayRun, AccuracyShown) {
    ImmediateWaits waits;
    ImmediateDrillWaiter waiter(waits.TestClock());
    DrillFrameView view;
    DrillFrame f(DiscardTrayPolicy(), waits, waiter, view);
    struct Case {
        int Rounds, Errors;
        const char* Text;
    };
    // Halves round to the even number: 7 / 8 is 87.5 and gives 88, 5 / 8 is 62.5 and gives 62. No
    // rounds read as 0% with no division, although Results leaves its accuracy empty in that case.
    for (const Case& c : {Case{0, 0, "0%"}, Case{16, 7, "56%"}, Case{8, 1, "88%"}, Case{8, 3, "62%"}}) {
        f.DrillRounds = c.Rounds;
        f.DrillErrors = c.Errors;
        EXPECT_EQ(f.AccuracyText(), c.Text);
    }
}

}  // namespace
}  // namespace ovanta
