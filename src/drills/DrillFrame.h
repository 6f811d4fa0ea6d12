#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Waits.h"
#include "drills/DrillAnswers.h"
#include "drills/DrillClock.h"
#include "drills/DrillStats.h"
#include "engine/PlayerFile.h"

namespace ovanta {

// The pacing loop's wait: until the deadline, or earlier when a run flag changes (Wake). Nothing
// polls: the program's waiter runs a local event loop, the tests' one moves a manual clock.
class DrillWaiter {
  public:
    virtual ~DrillWaiter() = default;
    virtual void WaitUntil(Clock::SteadyPoint deadline) = 0;
    virtual void Wake() = 0;
};

// Waiter for headless runs: each wait first runs the hook (a simulated user acting while the
// program waits); unless the hook woke it, the clock jumps to the deadline.
class ImmediateDrillWaiter : public DrillWaiter {
  public:
    explicit ImmediateDrillWaiter(ManualClock& clock) : m_clock(clock) {}
    void WaitUntil(Clock::SteadyPoint deadline) override;
    void Wake() override { m_woken = true; }
    void SetDuringWait(std::function<void()> hook) { m_hook = std::move(hook); }
    int Waits() const { return m_waits; }

  private:
    ManualClock& m_clock;
    std::function<void()> m_hook;
    bool m_woken = false;
    int m_waits = 0;
};

// How a test script step runs the window; the test-script manager and editor fill it.
struct DrillScriptRun {
    bool Running = false;
    bool Editing = false;
    int Step = 0;
    bool ShowIntermediateResults = false;
    // Written by the frame.
    bool StepDone = false;
    std::optional<DrillRunFigures> Figures;
    // Written by the window on closing while editing: the chosen sub-drill's caption.
    std::string StepText;
};

// The settings of one run, read from the option page at Start.
struct DrillRunSettings {
    DrillTimerMode TimerMode = DrillTimerMode::Automatic;
    double StepSeconds = 1.0;  // the deal interval (counting) or the table time
    int TestSpeed = 10;        // tenths of a second in Automatic, alarm seconds otherwise
    int Countdown = 2;
    int RatingBalance = 2;
    int SubDrill = 0;
    int Decks = 4;
    // How long a table stays on show in Automatic (0: until the next step).
    double FlashSeconds = 0;

    double TestSeconds() const { return TestSpeed / 10.0; }
};

// What differs between the drill windows; the deal, question and repaint steps are the drill's.
struct DrillPolicy {
    DrillKind Kind = DrillKind::Counting;
    int K = 100;
    int ReportType = 4;
    int HelpDuringRun = 204;
    int HelpAfterRun = 13;
    double GaugeMaximum = 60;
    int SubDrillFirst = 0;
    int SubDrillLast = 18;
    // The counting drills append a run only when fewer than 3 cards are left.
    bool AppendOnlyNearShoeEnd = true;
    // A run stopped before any question was scored leaves no statistics and no script result.
    bool AppendOnlyScoredRuns = false;
    // The flash card drill counts the situation on show in the test script's rounds, and files a
    // run once a situation was shown; its statistics and rating take the answered rounds.
    bool ScriptCountsRoundOnShow = false;
    // The chip drill's DrillRounds counts the question on show: every figure of the run (rounds
    // readout, accuracy, speed, statistics, rating) reads it, and Continue takes back the question
    // that Pause dropped.
    bool RoundsCountOnShow = false;
    // The shuffle-tracking drill files the clock as it reads (under Count Down, the time left) as
    // the run's seconds; the others file the seconds elapsed.
    bool FilesClockShown = false;
    std::string AccuracySuffix = "%";
    // The counting drills start the clock before the countdown.
    bool ClockIncludesCountdown = true;
    double RightAnswerPause = 0.1;  // after a pad or key answer
    double RightTypedPause = 0.1;
    // Seconds from the countdown's end to the first automatic step; below 0, half a step.
    double FirstStepAfter = -1;
    // The pause before an Automatic run ends at the end of the shoe, in steps.
    double ShoeEndPauseSteps = 2.0;
    // Outside Automatic a used-up shoe stops the clock and leaves the run to the Next button.
    bool NextEndsUsedUpShoe = false;
    // Outside Automatic a right answer moves on as if Next were pressed.
    bool NextAfterAnswer = false;
    // The wait between the final stop of "Deal Until" and the counts panel.
    double FinalStopPause = 2.0;
    // Pause stops the clock, and Continue puts a new question (the flash card and chip drills).
    bool PauseStopsClock = false;

    std::function<void()> NewShoe;
    std::function<void()> NextRound;
    std::function<void()> Repaint;
    std::function<int()> CardsLeft;
    // Cards until the next question after a finished one.
    std::function<int()> NextGroupSize;
    // Opens the second question of "Two Counts" when one is due; false when the round is over.
    std::function<bool()> SecondQuestion;
    // The question is over (pads and boxes hide); typed says how it was answered.
    std::function<void(bool typed)> QuestionClosed;
    // The flash time of a table is over: the picture is cleared.
    std::function<void()> FlashOver;
    // The verdict of a question whose time ran out; unset, it is wrong.
    std::function<AnswerVerdict()> TimeOutVerdict;
    // Whether the run moves on after a question timed out; unset, the question stays open.
    std::function<bool()> MoveOnAfterTimeOut;
};

// The frame's window side; every call has a do-nothing default so headless runs need none.
class DrillFrameView {
  public:
    virtual ~DrillFrameView() = default;
    virtual void ShowCountdown(int /*value*/) {}
    virtual void HideCountdown() {}
    virtual void RunStateChanged() {}
    virtual void ClockChanged() {}
    virtual void AccuracyChanged() {}
    virtual void ShowResults() {}
    virtual void CloseWindow() {}
    virtual void PlaySound(int /*effect*/) {}
    // Feedback of a scored answer; shown is the answer the user must still give.
    virtual void AnswerFeedback(AnswerVerdict /*verdict*/, bool /*timedOut*/) {}
    virtual void PeekChanged() {}
    virtual void AppendFailed(const PlayerFileStatus& /*status*/) {}
    // The drill's own steps: a group was dealt, a question shown or put away.
    virtual void RoundDealt() {}
    virtual void QuestionShown() {}
    virtual void QuestionHidden(bool /*typed*/) {}
    // The note on a question whose time ran out came or went (the frame's TimeUp).
    virtual void TimeUpChanged() {}
};

// What the drill screen says of the last question whose time ran out: nothing, that it waits for
// the answer shown, or that the run went on without it.
enum class TimeUpNote { None, AnswerAwaited, MovedOn };

// The results page's values.
struct DrillResults {
    std::optional<double> Speed;
    int Rounds = 0;
    int Errors = 0;
    std::optional<int> Accuracy;  // none after a run without rounds
    std::int32_t Rating = 0;
    double GaugeMaximum = 60;
    bool Appended = false;
};

// The run control every drill window shares: countdown, clock, pacing, pause, scoring, rating.
class DrillFrame {
  public:
    DrillFrame(DrillPolicy policy, Waits& waits, DrillWaiter& waiter, DrillFrameView& view);

    // Files a finished run; unset, nothing is appended.
    void SetAppend(std::function<PlayerFileStatus(const DrillRun&)> append) { m_append = std::move(append); }
    void SetScript(DrillScriptRun* script) { m_script = script; }

    // The Start/Stop button (and Launch): starts a run, or ends the one going on.
    void StartDrill(const DrillRunSettings& settings);
    void EndDrill();
    void TickDrillClock();
    void AutoDrillLoop();
    // "&Next" of the timer modes Count Down and Count Up.
    void NextClicked();
    // The Peek button: pause, or Continue. Peek is refused while a question is open.
    void PeekClicked();
    // The final stop of "Deal Until": the deal step calls this.
    void FinalStop();
    // The window is closing: every loop ends, nothing more is dealt or rated.
    void Close();
    // The speed bar moved during an Automatic run: the open question's time and the next ones
    // follow at once. Outside Automatic the bar is the alarm, fixed at the start.
    void SetTestSpeed(int tenths);

    // Question and answer contract (the drill's question step and answer input).
    void QuestionPut();
    void AcceptRightAnswer(bool typed);
    // A wrong or near answer, or a time-out (wrong); the question stays open.
    void MissedAnswer(AnswerVerdict verdict, bool timedOut);
    void ScoreMissedAnswer();
    // After a scored answer: the question closes and the run moves on as after a right answer.
    void MoveOnAfterAnswer(bool typed);
    // Pause and Continue of the drills whose pause drops the question on show: what it counted
    // is taken back, and Continue puts a new one.
    void PauseOrContinue();
    // The deal step found the shoe used up.
    void ShoeUsedUp();
    // The run reached its end by itself (not by Stop).
    void EndByItself();
    // Sets the note on a timed-out question; `wrong` says whether it was scored wrong.
    void SayTimeUp(TimeUpNote note, bool wrong = true);
    bool ShoeUsedUpWaiting() const { return m_usedUpShoe; }

    // Run state under the names the windows share.
    int DrillRounds = 0;
    int DrillErrors = 0;
    std::optional<Clock::SteadyPoint> DrillStartTime;
    double LastDealTime = 0;  // seconds on the frame's clock
    bool DealingOn = false;
    bool DrillActive = false;
    bool AnswerGiven = false;
    bool ShoeDone = false;
    bool AlarmArmed = false;
    int ClockSeconds = 0;
    int DrillElapsed = 0;
    bool StatsWritten = false;
    int LoopDepth = 0;
    bool DrillClosing = false;
    int CardsToQuestion = 0;
    int ResumeToken = 0;
    // The Start button reads "&Stop" while a run is on; Peek reads "&Continue" while paused.
    bool Running = false;
    bool Paused = false;
    bool PeekEnabled = false;
    bool NextEnabled = false;
    bool QuestionOpen = false;
    bool QuestionErrorCounted = false;
    int QuestionsPut = 0;
    // Questions shown in this run, the one on show included; Continue takes back the one that
    // Pause dropped.
    int RoundsShown = 0;
    int Appends = 0;
    TimeUpNote TimeUp = TimeUpNote::None;
    bool TimeUpWrong = false;
    // The speed panel: none while blank.
    std::optional<double> SpeedShown;
    std::vector<double> AccuracyTape;
    std::vector<double> SpeedTape;

    const DrillRunSettings& Settings() const { return m_settings; }
    const DrillPolicy& Policy() const { return m_policy; }
    const DrillResults& Results() const { return m_results; }
    int HelpContext() const { return m_help; }
    std::string AccuracyText() const;
    // The rounds of the run that were answered: DrillRounds without a question on show that was
    // not (or was dropped by Pause), where rounds count on show.
    int AnsweredRounds() const;
    // Seconds on the frame's clock (the clock of the waits).
    double Now() const;
    // Adds the tape's samples (the window's clock timer calls this once a second).
    void SampleTape();

  private:
    void ShowDrillAccuracy();
    void WaitTill(double seconds);
    // Whether a missed answer with this verdict counts as an error.
    bool CountsWrong(AnswerVerdict verdict, bool timedOut) const;
    bool Live() const { return Running && !DrillClosing; }

    DrillPolicy m_policy;
    Waits& m_waits;
    DrillWaiter& m_waiter;
    DrillFrameView& m_view;
    DrillRunSettings m_settings;
    DrillResults m_results;
    DrillScriptRun* m_script = nullptr;
    std::function<PlayerFileStatus(const DrillRun&)> m_append;
    int m_help = 13;
    bool m_usedUpShoe = false;
    bool m_flashDone = true;
    double m_flashFrom = 0;
    std::optional<Clock::SteadyPoint> m_pausedAt;
    bool m_droppedOnPause = false;
};

}  // namespace ovanta
