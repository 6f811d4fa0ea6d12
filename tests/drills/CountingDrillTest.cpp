/*
 * Plays whole counting drills without a window or a real wait and checks what the frame scored,
 * showed and stored. A test turns options into a setup, builds a HeadlessDrill from it and starts
 * the run with StartOrStop, while the callback given to the waiter plays the user. That callback
 * and the append callback are set before the start, because dealing, questions and even the end of
 * the run can happen inside the StartOrStop call. Finish then carries a run on when the start has
 * returned early. The checks read the drill's frame and the recorded view, which both outlive the
 * run.
 */
#include "drills/CountingDrill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DrillRunSupport.h"
#include "drills/DrillPeek.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {
namespace {

using testing::HeadlessDrill;

// Sets the three choices the tests vary and leaves the rest at the defaults of CountDrillOptions.
// Timer 0 lets the drill run on by itself, 1 counts down and 2 counts up, so Options(3, 2, 8) is
// drill 3 counting up with eight decks.
CountDrillOptions Options(int drill, int timer = 0, int decks = 1) {
    CountDrillOptions o;
    o.Drill = drill;
    o.TimerMode = timer;
    o.Decks = decks;
    return o;
}

// Many runs over every kind, timer mode and input mode, with right, near, wrong and late answers.
TEST(CountingDrillSoak, EveryRunEndsScoresOnceAndIsAppendedOnce) {
    // One fixed seed feeds both the option picks and the simulated answers. A call to pick added
    // or removed anywhere therefore shifts the picks that follow it, and a run number then stands
    // for a different case.
    RandomEngine pick(2024);
    for (int run = 0; run < 1000; ++run) {
        CountDrillOptions o;
        // Drill kinds take turns instead of being drawn, so the 1000 runs are spread evenly over
        // them whatever the seed.
        o.Drill = run % kCountDrillCount;
        o.TimerMode = pick.Uniform(0, 2);
        // About one run in ten uses eight decks, the others one or two.
        o.Decks = pick.Uniform(0, 9) == 0 ? 8 : pick.Uniform(1, 2);
        o.Resolution = pick.Uniform(0, 3);
        o.Accuracy = pick.Uniform(0, 2);
        o.Bias = pick.Uniform(0, 2);
        o.DealUntil = pick.Uniform(0, 2);
        o.CardsMode = pick.Uniform(0, 4);
        o.Orientation = pick.Uniform(0, 2);
        o.Placement = pick.Uniform(0, 3);
        o.TwoCounts = pick.Uniform(0, 3) == 0;
        // A single draw switches both side cards, so a run has the two together or neither.
        o.SideCards[1] = o.SideCards[7] = pick.Uniform(0, 1) == 1;
        o.DealSpeed = pick.Uniform(4, 200);
        o.TestSpeed = pick.Uniform(5, 40);
        auto setup = HeadlessDrill::Setup(o, pick.Uniform(0, 3));
        // The two strategy switches follow the run number with periods 5 and 3, so their
        // combination repeats after 15 runs. Runs 0, 5 and 10 have half-point tags.
        setup.Strategy = testing::DrillStrategy(run % 5 == 0, run % 3 != 0);
        setup.General.Countdown = pick.Uniform(0, 2);
        HeadlessDrill h(setup, static_cast<std::uint64_t>(run));
        CountingDrill& d = *h.Drill;
        DrillFrame& f = d.Frame();
        int appends = 0;
        h.View = {};
        // The callback compares at the moment of appending, so a round counted after the record
        // was made up would show as a difference here. It holds f by reference and must not be
        // called after this loop pass.
        d.Frame().SetAppend([&](const DrillRun& r) {
            ++appends;
            EXPECT_EQ(r.Rounds, f.DrillRounds);
            return PlayerFileStatus{};
        });
        // While the program waits the user answers: right, near, wrong, or not at all (late).
        h.Waiter.SetDuringWait([&] {
            // Choice 3 does nothing at this wait. The choice is drawn again at the next wait if
            // the question is still unanswered, so "late" needs the draw to keep passing the
            // question by until its time is up.
            if (f.QuestionOpen && !f.AnswerGiven) {
                const int what = pick.Uniform(0, 3);
                const bool typed = d.Setup().General.InputMode == 3;
                if (what == 0) h.AnswerRight();
                if (what == 1 && typed)
                    d.TypedAnswer(std::to_string(static_cast<int>(d.Answer().Expected) + 1));
                // Index 0 of X and Y is the right cell and index 3 one of the cells around it.
                // Adding 5 moves the click off the corner pixel, which would not count as an
                // answer.
                if (what == 1 && !typed) d.PadClick(d.Answer().X[3] + 5, d.Answer().Y[3] + 5);
                if (what == 2 && typed) d.TypedAnswer("x");
                // The wrong click is put on the other side of x = 42 from the right cell. A right
                // cell at X = 84 gives a click at 5, and one at X = 0 gives a click at 50, so it
                // cannot hit the right answer by chance.
                if (what == 2 && !typed) d.PadClick(d.Answer().X[0] >= 42 ? 5 : 50, d.Answer().Y[0] + 5);
            } else if (f.PeekEnabled && !f.Paused && pick.Uniform(0, 50) == 0) {
                // Opens or leaves the counts panel on about one wait in 51, so pausing is mixed
                // into the runs as well.
                f.PeekClicked();
            }
        });
        d.StartOrStop();
        // StartOrStop may return with the run still under way, for instance when a timed-out
        // question stays open. The checks below need an ended run.
        h.Finish();
        ASSERT_FALSE(f.Running) << "run " << run;
        EXPECT_EQ(d.CardsLeft(), 0) << "run " << run;
        EXPECT_LE(f.DrillErrors, f.DrillRounds) << "run " << run;
        // Equality means that a question was scored once, whether it was answered or timed out.
        // For a kind that puts no question both sides are 0.
        EXPECT_EQ(f.DrillRounds, f.QuestionsPut) << "run " << run;
        EXPECT_EQ(appends, 1) << "run " << run;  // every run reaches the end of its shoe
        EXPECT_TRUE(f.StatsWritten);
    }
}

// The counts panel's "O/U count" is the over/under true count of the cards dealt: the value the
// "Over/Under Count" question expects at the same moment (6 decks, down to 120 cards left).
TEST(CountingDrillPeek, OverUnderLineIsTheQuestionsAnswer) {
    CountDrillOptions o = Options(10, 0, 6);
    o.Resolution = 0;  // a question after every card
    o.CardsMode = 0;
    CountingDrillSetup setup = HeadlessDrill::Setup(o);
    // An over/under count per half deck, so the values compared are not all 0.
    setup.Table.OverUnder.CountMode = 0;
    // Values 2 to 6 count +1, while 1 and 10 count -1. With 16 ten-valued cards a full deck sums
    // to 20 - 4 - 16 = 0, so the count swings to both sides of zero.
    for (int v = 2; v <= 6; ++v)
        setup.Table.OverUnder.Points[static_cast<std::size_t>(v)] = 1;
    setup.Table.OverUnder.Points[1] = setup.Table.OverUnder.Points[10] = -1;
    HeadlessDrill h(std::move(setup), 11);
    CountingDrill& d = *h.Drill;
    // The two counters guard against a test that passes without having compared anything, or has
    // compared nothing but zeros.
    int compared = 0;
    int nonZero = 0;
    h.Waiter.SetDuringWait([&] {
        // The waiter also calls this while cards are being dealt, when there is no open question
        // and so no answer to compare.
        if (!d.Frame().QuestionOpen || d.Frame().AnswerGiven) return;
        // Starting from 312 cards, the multiples of 23 from 299 down to 138 give eight comparisons
        // and 120 gives the ninth, well above the three demanded below.
        if (d.CardsLeft() % 23 == 0 || d.CardsLeft() == 120) {
            EXPECT_EQ(d.PeekLines()[7], "O/U count: " + d.ShownAnswer()) << d.CardsLeft() << " cards left";
            ++compared;
            nonZero += d.ShownAnswer() != "0" ? 1 : 0;
        }
        // The comparison has to come before this, because it needs the question still open.
        // Closing the frame at 120 cards then ends the run from inside the wait and lets
        // StartOrStop return.
        h.AnswerRight();
        if (d.CardsLeft() <= 120) d.Frame().Close();
    });
    d.StartOrStop();
    EXPECT_GT(compared, 3);
    EXPECT_GT(nonZero, 0);
}

// A new shoe starts the over/under count where the strategy in use says: its starting count plus
// its step for each deck beyond the first. With no points and no divisor every answer is that count.
TEST(CountingDrillQuestions, OverUnderCountStartsAtTheStrategysStartingCount) {
    for (const int decks : {1, 2, 6}) {
        SCOPED_TRACE(decks);
        CountDrillOptions o = Options(10, 0, decks);
        o.Resolution = 0;
        CountingDrillSetup setup = HeadlessDrill::Setup(o);
        // Emptying the table first sets the points to zero, so no card can move the count. The
        // expected answers are 4 for one deck, 4 + 3 = 7 for two and 4 + 15 = 19 for six.
        setup.Table.OverUnder = {};
        setup.Table.OverUnder.CountMode = 2;
        setup.Table.OverUnder.StartCount = 4;
        setup.Table.OverUnder.StartStep = 3;
        HeadlessDrill h(std::move(setup), 3);
        CountingDrill& d = *h.Drill;
        const std::string start = std::to_string(4 + 3 * (decks - 1));
        int asked = 0;
        h.Waiter.SetDuringWait([&] {
            if (!d.Frame().QuestionOpen || d.Frame().AnswerGiven) return;
            EXPECT_EQ(d.ShownAnswer(), start);
            EXPECT_EQ(d.PeekLines()[7], "O/U count: " + start);
            h.AnswerRight();
            // Three questions are enough, since the count must stay at its start. The check on
            // asked after the run shows that the callback was reached and that Close stopped the
            // drill there.
            if (++asked == 3) d.Frame().Close();
        });
        d.StartOrStop();
        EXPECT_EQ(asked, 3);
        EXPECT_EQ(d.Frame().DrillErrors, 0);
    }
}

// The full-table panel shows lines 5 to 7 only with the side counts and options they belong to.
TEST(CountingDrillPeek, FullTableLinesFollowTheSideCountsAndOptions) {
    const StrategyState counting = testing::DrillStrategy(false, false);  // an ace-counting count
    CountInputs table;
    // The first three flags are what the player keeps, the last three which lines must carry a
    // value. The insurance line needs the ace side count without the ten side count: in the third
    // row both are kept and it stays blank, while the ten line is filled.
    struct Case {
        bool aceSide, tenSide, options;
        bool ins, ten, ou;
    };
    for (const Case& c :
         {Case{false, false, false, false, false, false}, Case{true, false, false, true, false, false},
          Case{true, true, true, false, true, true}, Case{false, true, true, false, true, true}}) {
        PlayerRecord player;
        player.AceSideCount = c.aceSide ? 1 : 0;
        player.TenSideCount = c.tenSide ? 1 : 0;
        // Both options are switched together, so a failing O/U line does not tell which of the two
        // it depends on.
        SetOption(player, Opt::OverUnder13, c.options);
        SetOption(player, Opt::WarningOnOverUnderError, c.options);
        CountState count;
        count.RunningCount = 3;
        count.TenCount = 4;
        count.OverUnderCount = 6;
        DrillPeekInputs in;
        in.Decks = 2;
        in.CardsLeft = 52;
        in.Strategy = &counting;
        in.Table = &table;
        in.Player = &player;
        in.OtherSideLine = false;
        const std::vector<std::string> lines = DrillPeekLines(count, in);
        // The panel has eight lines even when some have no value, because a blank line keeps its
        // label. Stopping here on another size protects the indexes 5 to 7 below.
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[5] != "Ins. count: ", c.ins) << lines[5];
        EXPECT_EQ(lines[6], c.ten ? "Ten count: 4" : "Ten count: ");
        EXPECT_EQ(lines[7] != "O/U count: ", c.ou) << lines[7];
        // The counting drills' panel shows all three whatever the player keeps.
        in.OtherSideLine = true;
        const std::vector<std::string> counting9 = DrillPeekLines(count, in);
        EXPECT_NE(counting9[6], "Ten count: ");
        EXPECT_NE(counting9[7], "O/U count: ");
    }
}

// The run is closed from a wait, so the time measured is the countdown's own: 0 seconds without
// one and 2.9 with the numbers 3, 2 and 1.
TEST(CountingDrillRun, CountdownsShowFromTheirSettingAndTheClockIncludesThem) {
    for (int countdown : {0, 3}) {
        auto setup = HeadlessDrill::Setup(Options(0));
        setup.General.Countdown = countdown;
        HeadlessDrill h(setup);
        h.Waiter.SetDuringWait([&] { h.Drill->Frame().Close(); });
        h.Drill->StartOrStop();
        if (countdown == 0) {
            EXPECT_TRUE(h.View.Countdown.empty());
            EXPECT_DOUBLE_EQ(h.Seconds(), 0.0);
        } else {
            EXPECT_EQ(h.View.Countdown, (std::vector<int>{3, 2, 1}));
            EXPECT_NEAR(h.Seconds(), 2.9, 1e-9);
        }
    }
}

TEST(CountingDrillRun, CountUpSoundsTheAlarmOnceAtItsTime) {
    HeadlessDrill h(HeadlessDrill::Setup(Options(3, 2, 8)));
    CountDrillOptions o = Options(3, 2, 8);
    o.TestSpeed = 60;
    // The setup was built with the default test speed, so the alarm time of 60 seconds reaches the
    // drill here, before the start.
    h.Drill->SetOptions(o);
    h.Drill->StartOrStop();
    ManualClock& clock = h.Pauses.TestClock();
    for (int s = 0; s < 90; ++s) {
        clock.Advance(std::chrono::seconds(1));
        // Advancing the clock just moves the time; the tick lets the frame look at it and sound
        // the alarm.
        h.Drill->Frame().TickDrillClock();
        // At s = 58 the clock has moved 59 seconds, one short of the alarm. The loop goes on to
        // 90, so an alarm that repeated on later ticks would leave far more than two entries.
        if (s == 58) {
            EXPECT_EQ(std::count(h.View.Sounds.begin(), h.View.Sounds.end(), 4), 0);
        }
    }
    EXPECT_EQ(std::count(h.View.Sounds.begin(), h.View.Sounds.end(), 4), 2);  // played twice, once
}

TEST(CountingDrillRun, CountDownPastTheAlarmShowsNoSpeedAndRatesZero) {
    CountDrillOptions o = Options(4, 1, 1);
    o.TestSpeed = 30;
    HeadlessDrill h(HeadlessDrill::Setup(o));
    h.Drill->StartOrStop();
    h.Pauses.TestClock().Advance(std::chrono::seconds(40));
    // One tick after a jump of 40 seconds must show 30 - 40 = -10, so the clock is worked out from
    // elapsed time and not from the number of ticks.
    h.Drill->Frame().TickDrillClock();
    EXPECT_EQ(h.Drill->Frame().ClockSeconds, -10);
    EXPECT_FALSE(h.Drill->Frame().SpeedShown);
    h.Finish();
    // A run with no questions is also rated 0, so this makes sure that questions were scored in
    // the run whose rating is checked.
    EXPECT_GT(h.Drill->Frame().Results().Rounds, 0);
    EXPECT_EQ(h.Drill->Frame().Results().Rating, 0);
    EXPECT_FALSE(h.Drill->Frame().Results().Speed);
}

// No waiter callback is set, so nobody answers and the question runs out of time inside
// StartOrStop. The error and the round are booked at that point, not when the answer finally
// comes.
TEST(CountingDrillRun, ATimeOutCountsOneErrorAndOneRoundAndKeepsTheQuestionOpen) {
    HeadlessDrill h(HeadlessDrill::Setup(Options(3)));
    DrillFrame& f = h.Drill->Frame();
    h.Drill->StartOrStop();  // Card resolution: the first question comes after one card
    EXPECT_TRUE(f.QuestionOpen);
    EXPECT_EQ(f.DrillErrors, 1);
    EXPECT_EQ(f.DrillRounds, 1);
    EXPECT_EQ(std::count(h.View.Sounds.begin(), h.View.Sounds.end(), 20), 1);
    // The answer lets dealing go on within the same call up to the next time-out. Both counters
    // thus go from 1 to 2; had the late answer been scored too, the rounds would be 3.
    h.AnswerRight();              // the late right answer neither counts again nor leaves the run stuck
    EXPECT_EQ(f.DrillRounds, 2);  // the next question timed out as well
    EXPECT_EQ(f.DrillErrors, 2);
}

TEST(CountingDrillRun, StopWithThreeCardsLeftShowsResultsButAppendsNothing) {
    HeadlessDrill h(HeadlessDrill::Setup(Options(0)));
    DrillFrame& f = h.Drill->Frame();
    int appends = 0;
    f.SetAppend([&](const DrillRun&) {
        ++appends;
        return PlayerFileStatus{};
    });
    h.Waiter.SetDuringWait([&] {
        // StartOrStop called during a run stops it, here from inside its own wait. The test relies
        // on the number of cards left passing through exactly 3; a deal that skipped 3 would run
        // to the end and fail below.
        if (h.Drill->CardsLeft() == 3) h.Drill->StartOrStop();
    });
    h.Drill->StartOrStop();
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(h.Drill->CardsLeft(), 3);
    EXPECT_EQ(h.View.ResultsShown, 1);
    EXPECT_EQ(appends, 0);
}

// Quick Count puts no question: its run to the end of the shoe is still kept, rated 0 with no
// accuracy, and gives the test script its figures.
TEST(CountingDrillRun, QuickCountToTheEndIsKeptRatedZero) {
    HeadlessDrill h(HeadlessDrill::Setup(Options(0)));
    DrillFrame& f = h.Drill->Frame();
    std::vector<DrillRun> appended;
    f.SetAppend([&](const DrillRun& run) {
        appended.push_back(run);
        return PlayerFileStatus{};
    });
    DrillScriptRun script;
    script.Running = true;
    script.ShowIntermediateResults = true;
    // The frame keeps a pointer to the script and writes the step's figures into it, so the script
    // must stay alive for the whole run.
    f.SetScript(&script);
    h.Drill->StartOrStop();
    h.Finish();
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(h.Drill->CardsLeft(), 0);
    EXPECT_EQ(h.View.ResultsShown, 1);
    EXPECT_TRUE(f.Results().Appended);
    // Must stop the test on a wrong size, because the checks below read element 0.
    ASSERT_EQ(appended.size(), 1U);
    EXPECT_EQ(appended[0].SubDrill, 0);
    EXPECT_EQ(appended[0].Rounds, 0);
    EXPECT_EQ(appended[0].Rating, 0);
    EXPECT_EQ(appended[0].Decks, 1);
    EXPECT_GT(appended[0].ElapsedSeconds, 0);
    ASSERT_TRUE(script.Figures);
    EXPECT_EQ(script.Figures->AccuracyPercent, 0);
    EXPECT_EQ(script.Figures->Rating, 0);
}

TEST(CountingDrillRun, ScriptStepsCloseAfterTheRunOrShowIntermediateResults) {
    for (bool intermediate : {false, true}) {
        HeadlessDrill h(HeadlessDrill::Setup(Options(3)));
        DrillScriptRun script;
        script.Running = true;
        script.ShowIntermediateResults = intermediate;
        h.Drill->Frame().SetScript(&script);
        h.Drill->StartOrStop();
        h.Finish();
        EXPECT_TRUE(script.StepDone);
        ASSERT_TRUE(script.Figures);
        // A script step either closes the drill or shows its results, not both. The figures and
        // StepDone are set in both cases, so the script can go on.
        EXPECT_EQ(h.View.Closes, intermediate ? 0 : 1);
        EXPECT_EQ(h.View.ResultsShown, intermediate ? 1 : 0);
    }
}

TEST(CountingDrillRun, DealUntilTwoCardsStopsThenContinueDealsTheRestAndEnds) {
    CountDrillOptions o = Options(3);
    o.DealUntil = 2;
    o.Resolution = 3;
    HeadlessDrill h(HeadlessDrill::Setup(o));
    DrillFrame& f = h.Drill->Frame();
    h.Waiter.SetDuringWait([&] {
        if (f.QuestionOpen && !f.AnswerGiven) h.AnswerRight();
    });
    h.Drill->StartOrStop();
    // Goes forward in small steps so that the loop can stop as soon as the drill pauses at two
    // cards. Testing Running as well ends the loop if the run finishes without pausing.
    while (f.Running && !f.Paused)
        h.Finish(1);
    EXPECT_TRUE(f.ShoeDone);
    EXPECT_EQ(h.Drill->CardsLeft(), 2);
    const int questions = f.QuestionsPut;
    // The panel button works as Continue once the shoe is done. The last two cards are dealt
    // within this call, so no Finish is needed before the checks.
    f.PeekClicked();  // Continue
    EXPECT_FALSE(f.Running);
    EXPECT_EQ(h.Drill->CardsLeft(), 0);
    EXPECT_EQ(f.QuestionsPut, questions);  // no question among the last cards
    EXPECT_TRUE(f.Results().Appended);
}

TEST(CountingDrillRun, ClosingDuringARunEndsItWithoutRatingOrAppending) {
    HeadlessDrill h(HeadlessDrill::Setup(Options(0, 0, 8)));
    int appends = 0;
    h.Drill->Frame().SetAppend([&](const DrillRun&) {
        ++appends;
        return PlayerFileStatus{};
    });
    h.Waiter.SetDuringWait([&] {
        // Eight decks hold 416 cards, so the close comes soon after the start. The check for more
        // than 300 cards left shows that dealing really stopped.
        if (h.Drill->CardsLeft() < 400) h.Drill->Frame().Close();
    });
    h.Drill->StartOrStop();
    EXPECT_GT(h.Drill->CardsLeft(), 300);
    // Ending a drill that is already closed must not bring the rating or the append back.
    h.Drill->Frame().EndDrill();
    EXPECT_EQ(appends, 0);
    EXPECT_EQ(h.View.ResultsShown, 0);
}

TEST(CountingDrillQuestions, TwoCountsAsksTheTrueCountFirstOnAWholeNumberPad) {
    CountDrillOptions o = Options(3, 2);
    o.TwoCounts = true;
    auto setup = HeadlessDrill::Setup(o);
    setup.Strategy = testing::DrillStrategy(true);
    HeadlessDrill h(setup);
    CountingDrill& d = *h.Drill;
    d.StartOrStop();  // Count Up deals the first group at once
    d.Frame().NextClicked();
    ASSERT_TRUE(d.Frame().QuestionOpen);
    // The strategy has half-point tags, yet the true count is asked in whole numbers. The pad
    // changes to half points for the running count that follows, and the two answers count as two
    // rounds.
    EXPECT_FALSE(d.HalfPointPad());
    EXPECT_EQ(d.Answer().Expected, d.Count().TrueCount);
    h.AnswerRight();
    ASSERT_TRUE(d.Frame().QuestionOpen);
    EXPECT_EQ(d.SecondCountAsked(), 1);
    EXPECT_TRUE(d.HalfPointPad());
    EXPECT_EQ(d.Answer().Expected, d.Count().RunningCount);
    h.AnswerRight();
    EXPECT_FALSE(d.Frame().QuestionOpen);
    EXPECT_EQ(d.Frame().DrillRounds, 2);
}

TEST(CountingDrillQuestions, KeysClickThePadInTheirModes) {
    for (int mode : {1, 2}) {
        auto setup = HeadlessDrill::Setup(Options(2, 2), mode);
        setup.General.KeyCount = 4;
        HeadlessDrill h(setup);
        CountingDrill& d = *h.Drill;
        d.StartOrStop();
        d.Frame().NextClicked();
        ASSERT_TRUE(d.Frame().QuestionOpen);
        // A key that is not in use returns false and leaves the question open without an error, as
        // the zero errors at the end confirm.
        EXPECT_FALSE(d.KeyPressed('0'));
        EXPECT_FALSE(d.KeyPressed('E'));  // the fifth key is not in use with four keys
        // Aces dealt so far is 0 or 1: the cell of value 0 or 1.
        const int value = static_cast<int>(d.Answer().Expected);
        // Value 0 lies on '4' in mode 1 and on 'b' in mode 2, and value 1 on the next character,
        // '5' or 'c'.
        const char key = mode == 1 ? static_cast<char>('4' + value) : static_cast<char>('b' + value);
        EXPECT_TRUE(d.KeyPressed(key));
        EXPECT_FALSE(d.Frame().QuestionOpen);
        EXPECT_EQ(d.Frame().DrillErrors, 0);
    }
}

// A click on a face's grey corner is no answer; one pixel inside it is.
TEST(CountingDrillQuestions, AClickOnAButtonCornerDoesNothing) {
    HeadlessDrill h(HeadlessDrill::Setup(Options(2, 2)));
    CountingDrill& d = *h.Drill;
    d.StartOrStop();
    d.Frame().NextClicked();
    ASSERT_TRUE(d.Frame().QuestionOpen);
    // Takes a copy, so the coordinates stay those of this question whatever the drill does with
    // its answer after a click.
    const PlacedAnswer a = d.Answer();
    d.PadClick(a.X[0], a.Y[0]);
    // A cell covers X to X + width - 1, so this is its last pixel at the bottom right. Neither
    // corner click may score a round, not even a wrong one.
    d.PadClick(a.X[0] + kPadCellWidth - 1, a.Y[0] + kPadCellHeight - 1);
    EXPECT_TRUE(d.Frame().QuestionOpen);
    EXPECT_EQ(d.Frame().DrillRounds, 0);
    d.PadClick(a.X[0] + 1, a.Y[0]);
    EXPECT_FALSE(d.Frame().QuestionOpen);
    EXPECT_EQ(d.Frame().DrillErrors, 0);
}

TEST(AnswerPadLabels, WholeAndHalfPointLabels) {
    // Labels grow by one to the right and fall by the column count with each row. With eight rows
    // of four, the top row runs from 13 to 16 and the bottom row from -15 to -12.
    const AnswerPad mouse{8, 4, 0};
    EXPECT_EQ(AnswerPadLabel(mouse, 0, 0, false), "13");
    EXPECT_EQ(AnswerPadLabel(mouse, 7, 3, false), "-12");
    const AnswerPad numPad{3, 3, 0};
    EXPECT_EQ(AnswerPadLabel(numPad, 0, 2, false), "5");
    EXPECT_EQ(AnswerPadLabel(numPad, 2, 0, false), "-3");
    const AnswerPad keys{1, 3, 0};
    EXPECT_EQ(AnswerPadLabel(keys, 0, 0, false), "-1");
    // Half points: the cell counting 1 half reads "0½", -1 reads "-½", -3 reads "-1½".
    EXPECT_EQ(AnswerPadLabel(mouse, 3, 0, true), "0\xC2\xBD");
    // Row 4, column 2 counts 13 - 16 + 2 = -1 half. The sign must be kept although the whole part
    // is 0, and "½" takes two bytes in UTF-8.
    EXPECT_EQ(AnswerPadLabel(mouse, 4, 2, true), "-\xC2\xBD");
    EXPECT_EQ(AnswerPadLabel(mouse, 4, 0, true), "-1\xC2\xBD");
    EXPECT_EQ(AnswerPadLabel(mouse, 0, 3, true), "8");
    EXPECT_TRUE(HasHalfPointTags(testing::DrillStrategy(true).CountTags));
    // A 5 at index 10 alone does not ask for the half-point pad, although other tables with half
    // points do.
    std::array<std::int16_t, 11> tenOnly{};
    tenOnly[10] = 5;
    EXPECT_FALSE(HasHalfPointTags(tenOnly));
}

}  // namespace
}  // namespace ovanta
