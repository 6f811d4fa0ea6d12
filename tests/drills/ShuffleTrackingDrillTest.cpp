/*
 * Runs the shuffle tracking drill with no window and no real waiting, on a clock the tests move by
 * hand. StartDrill poses a round, JudgeAnswer judges it and poses the next, and a run that ends
 * with judged rounds is handed once to the append callback, which collects it. In Auto the whole
 * run happens inside StartDrill, while Count Up and Count Down return with a round open for the
 * test to answer. Hooks called during the waits let a test click, pause, stop or close in the
 * middle of a run.
 */
#include "drills/ShuffleTrackingDrill.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/ImmediateWaits.h"

namespace ovanta {
namespace {

class RecordingStackView : public StackDrillView {
  public:
    void ShowResults() override { ++ResultsShown; }
    void PlaySound(int effect) override { Sounds.push_back(effect); }
    void ShowRound(const StackRound&) override { ++RoundsShown; }
    void DrawCutFrame(const StackRound&, int n, bool) override { Frames.push_back(n); }
    // The verdict is dereferenced unchecked, so the drill must have judged the round before it
    // calls this.
    void ShowVerdict(const StackRound& r) override { Verdicts.push_back(*r.Verdict); }
    void PausedWarning() override { ++Warnings; }

    std::vector<int> Sounds;
    std::vector<int> Frames;
    std::vector<StackVerdict> Verdicts;
    int ResultsShown = 0;
    int RoundsShown = 0;
    int Warnings = 0;
};

struct HeadlessStack {
    // The fixed seed makes the rounds repeat from run to run. The append callback captures this,
    // so the object must stay where it was built.
    explicit HeadlessStack(StackDrillOptions options) : Random(7), Waiter(Pauses.TestClock()) {
        ShuffleTrackingSetup setup;
        setup.Options = options;
        setup.Countdown = 0;
        // Card 1 alone has a name of its own, so a test can tell the right answer from the target.
        // The capital K lets lower-case answers show that case is ignored.
        setup.Nickname = [](int card) { return card == 1 ? std::string("Kiss") : std::string("other"); };
        Drill = std::make_unique<ShuffleTrackingDrill>(setup, Random, Pauses, Waiter, View);
        Drill->Frame().SetAppend([this](const DrillRun& run) {
            Appended.push_back(run);
            return PlayerFileStatus{};
        });
    }
    // Valid once a round has been posed; a hook that may run earlier has to test Round() first.
    const StackRound& R() const { return *Drill->Round(); }
    // A click on the stack at the round's answer.
    void ClickRight() {
        // The answer lies Unit * Target along the stack. That length runs across for
        // FlatHorizontal and down for the other layouts, so the pixel goes into x or y and the
        // other coordinate is a fixed 100.
        const StackRound& r = R();
        const int px = PositionPixel(r.Layout, r.Cards, r.Unit * r.Target);
        const bool columns = r.Layout == StackLayout::FlatHorizontal;
        Drill->JudgeAnswer(StackAnswer{false, columns ? px : 100, columns ? 100 : px, true, {}});
    }
    // Moves the clock and nothing else; the tests call TickDrillClock afterwards to make the drill
    // read the new time.
    void Advance(double seconds) {
        Pauses.TestClock().Advance(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    }

    // Members are built in this order: Waiter needs the clock of Pauses, and Drill works through
    // the four above it, so it comes last and is destroyed first.
    RandomEngine Random;
    ImmediateWaits Pauses;
    ImmediateDrillWaiter Waiter;
    RecordingStackView View;
    std::vector<DrillRun> Appended;
    std::unique_ptr<ShuffleTrackingDrill> Drill;
};

StackDrillOptions Options(StackDrillKind drill, int timerMode, int rounds) {
    StackDrillOptions o;
    o.Drill = drill;
    o.TimerMode = timerMode;
    o.Rounds = rounds;
    o.Decks = 2;
    // Outside Auto this is the clock's seconds: the alarm time in Count Up and the starting time
    // in Count Down.
    o.Speed = timerMode == 0 ? 50 : 60;
    return o;
}

TEST(ShuffleTrackingDrill, AutoRunJudgesExactlyItsRoundsAndAppendsOnce) {
    HeadlessStack s(Options(StackDrillKind::CutPractice, 0, 4));
    int clicks = 0;
    // The hook can run before the first round and again on an answered one, hence both checks. The
    // two rounds it leaves alone time out and count as errors.
    s.Waiter.SetDuringWait([&] {
        // Two rounds answered right by a click, the rest left to time out.
        if (clicks < 2 && s.Drill->Round() && !s.R().Answered) {
            ++clicks;
            s.ClickRight();
        }
    });
    s.Drill->StartDrill();
    const DrillFrame& f = s.Drill->Frame();
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(f.DrillRounds, 4);
    EXPECT_EQ(f.DrillErrors, 2);
    ASSERT_EQ(s.Appended.size(), 1u);
    EXPECT_EQ(s.Appended[0].Kind, DrillKind::ShuffleTracking);
    EXPECT_EQ(s.Appended[0].SubDrill, 0);
    EXPECT_EQ(s.Appended[0].Rounds, 4);
    EXPECT_EQ(s.View.Verdicts.size(), 4u);
    EXPECT_EQ(std::count(s.View.Sounds.begin(), s.View.Sounds.end(), 20), 2);
    // Stop on the results page stores nothing more.
    s.Drill->EndDrill();
    EXPECT_EQ(s.Appended.size(), 1u);
}

TEST(ShuffleTrackingDrill, ClickOffTheStackLeavesTheRoundOpen) {
    HeadlessStack s(Options(StackDrillKind::CutPractice, 2, 1));
    s.Drill->StartDrill();
    ASSERT_TRUE(s.Drill->Frame().Running);
    // This point misses the stack, so no verdict is given and the same round can still be
    // answered. With Rounds at 1, that answer ends the run.
    s.Drill->JudgeAnswer(StackAnswer{false, 100, 1, true, {}});
    EXPECT_FALSE(s.R().Answered);
    EXPECT_TRUE(s.View.Verdicts.empty());
    s.ClickRight();
    EXPECT_FALSE(s.Drill->Frame().Running);
    EXPECT_EQ(s.Drill->Frame().DrillErrors, 0);
}

TEST(ShuffleTrackingDrill, CountUpSoundsItsAlarmOnceAndRunsOn) {
    HeadlessStack s(Options(StackDrillKind::OtherCut, 2, 3));
    s.Drill->StartDrill();
    DrillFrame& f = s.Drill->Frame();
    ASSERT_TRUE(f.Running);
    s.Advance(59);
    f.TickDrillClock();
    EXPECT_EQ(std::count(s.View.Sounds.begin(), s.View.Sounds.end(), 4), 0);
    s.Advance(1);
    f.TickDrillClock();
    s.Advance(5);
    f.TickDrillClock();
    // The alarm stands at 60 seconds: nothing at 59, and 2 plays in total after the ticks at 60
    // and 65. Reaching it does not end a Count Up run.
    EXPECT_EQ(std::count(s.View.Sounds.begin(), s.View.Sounds.end(), 4), 2);
    EXPECT_TRUE(f.Running);
    // The animation ran from the gap down to 0.
    EXPECT_EQ(s.View.Frames.back(), 0);
    for (int i = 0; i < 3; ++i)
        s.Drill->JudgeAnswer(StackAnswer{false, 0, 0, false, std::to_string(s.R().Target)});
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(f.DrillErrors, 0);
    ASSERT_EQ(s.Appended.size(), 1u);
    EXPECT_EQ(s.Appended[0].SubDrill, 1);
    // The clock was moved by 65 seconds, and the time verdicts stay on show is added to that, so a
    // range is checked.
    EXPECT_GE(s.Appended[0].ElapsedSeconds, 65);
    EXPECT_LT(s.Appended[0].ElapsedSeconds, 75);
}

// The speed leaves out the round on show; Count Down files the clock as it reads, the time left.
TEST(ShuffleTrackingDrill, SpeedAndSecondsOfARunFiled) {
    struct Case {
        int TimerMode;
        int Rounds;
        int SecondsApart;
        double Speed;
        double Seconds;
    };
    // Count Up: 25 rounds of 4 + 1 seconds make 125, and 24 rounds * 60 / 125 = 11.52, filed as
    // 11.5. Count Down: 3 rounds of 14 + 1 use 45 of the 60 seconds and leave 15, and 2 * 60 / 45
    // gives 2.7.
    for (const Case c : {Case{2, 25, 4, 11.5, 125}, Case{1, 3, 14, 2.7, 15}}) {
        SCOPED_TRACE(c.TimerMode);
        HeadlessStack s(Options(StackDrillKind::Nicknames, c.TimerMode, c.Rounds));
        s.Drill->StartDrill();
        // Each right verdict stays on show for a second.
        for (int i = 0; i < c.Rounds; ++i) {
            s.Advance(c.SecondsApart);
            s.Drill->Frame().TickDrillClock();
            s.Drill->JudgeAnswer(StackAnswer{false, 0, 0, false, s.R().Target == 1 ? "kiss" : "other"});
        }
        ASSERT_FALSE(s.Drill->Frame().Running);
        ASSERT_EQ(s.Appended.size(), 1u);
        ASSERT_TRUE(s.Appended[0].Speed);
        EXPECT_DOUBLE_EQ(*s.Appended[0].Speed, c.Speed);
        EXPECT_EQ(s.Appended[0].ElapsedSeconds, c.Seconds);
    }
}

// Stop on a round not yet answered leaves it out of the run: 1 right and 1 wrong are 2 rounds.
TEST(ShuffleTrackingDrill, StopLeavesTheOpenRoundOut) {
    HeadlessStack s(Options(StackDrillKind::CutPractice, 2, 10));
    s.Drill->StartDrill();
    const DrillFrame& f = s.Drill->Frame();
    s.ClickRight();
    s.Drill->JudgeAnswer(StackAnswer{true, 0, 0, false, {}});
    // The third round is already posed and counted here, but the accuracy rests on the two judged
    // ones.
    EXPECT_EQ(f.DrillRounds, 3);
    EXPECT_EQ(f.AccuracyText(), "50%");
    s.Drill->EndDrill();
    ASSERT_EQ(s.Appended.size(), 1u);
    EXPECT_EQ(s.Appended[0].Rounds, 2);
    EXPECT_EQ(s.Appended[0].Errors, 1);
    EXPECT_EQ(f.Results().Accuracy, 50);
}

TEST(ShuffleTrackingDrill, PauseTakesBackOnlyAWrongJudgedRound) {
    HeadlessStack s(Options(StackDrillKind::Nicknames, 1, 10));
    s.Drill->StartDrill();
    DrillFrame& f = s.Drill->Frame();
    bool paused = false;
    // Pause while the wrong verdict is on show.
    s.Pauses.SetDuringWait([&](const ImmediateWaits::Call&) {
        // PauseDrill is a toggle, so a second call from a later wait would continue the run.
        if (!paused) {
            paused = true;
            s.Drill->PauseDrill();
        }
    });
    s.Drill->JudgeAnswer(StackAnswer{false, 0, 0, false, "nothing"});
    s.Pauses.SetDuringWait({});
    EXPECT_TRUE(s.Drill->Paused());
    // The wrong round is taken back with its error, and its number is used again for the round
    // posed on Continue.
    EXPECT_EQ(f.DrillErrors, 0);
    EXPECT_EQ(f.DrillRounds, 1);
    // While paused an answer only warns.
    s.Drill->JudgeAnswer(StackAnswer{false, 0, 0, false, "x"});
    EXPECT_EQ(s.View.Warnings, 1);
    // Continue poses a fresh round in place of the interrupted one.
    const int shown = s.View.RoundsShown;
    s.Drill->PauseDrill();
    EXPECT_FALSE(s.Drill->Paused());
    EXPECT_EQ(f.DrillRounds, 1);
    EXPECT_EQ(s.View.RoundsShown, shown + 1);
    EXPECT_FALSE(s.R().Answered);

    // A right answer, then a pause: nothing to take back.
    s.Drill->JudgeAnswer(StackAnswer{false, 0, 0, false, s.R().Target == 1 ? "kiss" : "OTHER"});
    EXPECT_EQ(f.DrillRounds, 2);
    s.Drill->PauseDrill();
    EXPECT_EQ(f.DrillErrors, 0);
}

TEST(ShuffleTrackingDrill, StopBeforeAnyRoundStoresNothing) {
    StackDrillOptions o = Options(StackDrillKind::CutPractice, 0, 5);
    HeadlessStack s(o);
    ShuffleTrackingSetup setup = s.Drill->Setup();
    // The countdown gives the run a wait before its first round, and the hook below stops it
    // there.
    setup.Countdown = 3;
    s.Drill = std::make_unique<ShuffleTrackingDrill>(setup, s.Random, s.Pauses, s.Waiter, s.View);
    // The callback belongs to the drill's own frame, so the replacement drill needs it set again.
    s.Drill->Frame().SetAppend([&](const DrillRun& run) {
        s.Appended.push_back(run);
        return PlayerFileStatus{};
    });
    s.Pauses.SetDuringWait([&](const ImmediateWaits::Call&) { s.Drill->EndDrill(); });
    s.Drill->StartDrill();
    EXPECT_FALSE(s.Drill->Frame().Running);
    EXPECT_TRUE(s.Appended.empty());
}

TEST(ShuffleTrackingDrill, CloseDuringAVerdictJudgesAndStoresNothingMore) {
    HeadlessStack s(Options(StackDrillKind::OtherCut, 2, 1));
    s.Drill->StartDrill();
    // The single round's verdict would otherwise finish the run and append it. Closing during that
    // wait prevents this, and the later EndDrill adds nothing either.
    s.Pauses.SetDuringWait([&](const ImmediateWaits::Call&) { s.Drill->Close(); });
    s.Drill->JudgeAnswer(StackAnswer{false, 0, 0, false, "0"});
    s.Pauses.SetDuringWait({});
    s.Drill->Frame().EndDrill();
    EXPECT_TRUE(s.Appended.empty());
}

}  // namespace
}  // namespace ovanta
