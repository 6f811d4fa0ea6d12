/*
 * Runs a drill from Start to its results: a countdown, timed dealing and questions, scoring,
 * pause, and the filing of the finished run. The policy's hooks deal and put questions, and this
 * code decides when to call them and reports changes to the view. In Automatic one pacing loop
 * reads the shared run flags, while answers, pauses and closing change those flags and wake it. In
 * the other timer modes the loop does nothing, and rounds come from Next or directly from the
 * handlers. Waits can let a handler end the run, so run state is tested again after them.
 */
#include "drills/DrillFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/Rounding.h"

namespace ovanta {

namespace {

// Rounds up to whole milliseconds, so the deadline is never earlier than the time asked for:
// 1.0004 s becomes 1001 ms. Rounding down would wake the pacing loop before its step is due and
// send it round again.
Clock::SteadyPoint PointAt(Clock::SteadyPoint epoch, double seconds) {
    return epoch + std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

// A step is due when the clock is within a microsecond of it, so rounding never leaves a wait of
// nothing to spin on.
bool Before(double now, double due) {
    return now + 1e-6 < due;
}

}  // namespace

void ImmediateDrillWaiter::WaitUntil(Clock::SteadyPoint deadline) {
    ++m_waits;
    // Cleared before the hook runs, so that a Wake left over from an earlier moment cannot cut
    // this wait short.
    m_woken = false;
    if (m_hook) m_hook();
    if (m_woken) return;
    const auto now = m_clock.SteadyNow();
    // A deadline already passed leaves the clock where it is; the clock is never moved back.
    if (deadline > now) m_clock.Advance(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
}

// The help number is read from m_policy, not from the parameter, which has been moved from by
// then. This relies on m_policy being declared before m_help. The waits, waiter and view are held
// by reference and must outlive the frame.
DrillFrame::DrillFrame(DrillPolicy policy, Waits& waits, DrillWaiter& waiter, DrillFrameView& view)
    : m_policy(std::move(policy)),
      m_waits(waits),
      m_waiter(waiter),
      m_view(view),
      m_help(m_policy.HelpAfterRun) {}

// Counted from the steady clock's epoch, which is also the origin WaitTill uses to turn seconds
// back into a deadline; the two must stay on the same scale.
double DrillFrame::Now() const {
    return std::chrono::duration<double>(m_waits.Time().SteadyNow().time_since_epoch()).count();
}

// The clock readout is refreshed after each wait, whether the deadline came or a flag change woke
// it.
void DrillFrame::WaitTill(double seconds) {
    m_waiter.WaitUntil(PointAt(Clock::SteadyPoint{}, seconds));
    TickDrillClock();
}

std::string DrillFrame::AccuracyText() const {
    // Counted on show, the first question is open until the second one is shown.
    // Once the run is over its rounds are all answered ones.
    const int none = m_policy.RoundsCountOnShow && Running ? 2 : 1;
    // With one question on show in a running on-show drill, DrillRounds is 1, which is below 2, so
    // the text stays at 0 plus the suffix.
    if (DrillRounds < none) return "0" + m_policy.AccuracySuffix;
    const DrillScore score{AnsweredRounds(), DrillErrors, AnswerGiven};
    return std::to_string(AccuracyPercent(score)) + m_policy.AccuracySuffix;
}

int DrillFrame::AnsweredRounds() const {
    if (!m_policy.RoundsCountOnShow) return DrillRounds;
    // The question on show counts once it is answered; one Pause dropped counts not at all.
    const bool unanswered = (QuestionOpen && !AnswerGiven) || m_droppedOnPause;
    // With five questions shown and the fifth still open, this gives 4. The lower bound keeps the
    // result from going negative.
    return std::max(0, DrillRounds - (unanswered ? 1 : 0));
}

void DrillFrame::ShowDrillAccuracy() {
    m_view.AccuracyChanged();
}

void DrillFrame::StartDrill(const DrillRunSettings& settings) {
    m_help = m_policy.HelpDuringRun;
    // The same button stops a run, so a call during a run ends it and ignores the new settings.
    if (Running) {
        EndDrill();
        return;
    }
    m_settings = settings;
    m_settings.Countdown = std::clamp(m_settings.Countdown, 0, 5);
    m_settings.RatingBalance = std::clamp(m_settings.RatingBalance, 0, 4);
    ClockSeconds = 0;
    DrillElapsed = 0;
    StatsWritten = false;
    Running = true;
    Paused = false;
    QuestionOpen = false;
    LoopDepth = 0;
    ShoeDone = false;
    DrillRounds = 0;
    DrillErrors = 0;
    QuestionsPut = 0;
    RoundsShown = 0;
    m_droppedOnPause = false;
    AlarmArmed = true;
    m_usedUpShoe = false;
    // True means that no flash is running, which lets the first QuestionPut start one.
    m_flashDone = true;
    m_pausedAt.reset();
    SpeedShown.reset();
    AccuracyTape.clear();
    SpeedTape.clear();
    m_results = {};
    if (m_script) m_script->StepDone = false;
    SayTimeUp(TimeUpNote::None);
    ShowDrillAccuracy();
    NextEnabled = m_settings.TimerMode != DrillTimerMode::Automatic;
    if (m_policy.NewShoe) m_policy.NewShoe();
    DrillStartTime.reset();
    // Set here, the start time makes the countdown part of the run's time; otherwise it stays
    // empty and is set once the countdown is over.
    if (m_policy.ClockIncludesCountdown) DrillStartTime = m_waits.Time().SteadyNow();
    CardsToQuestion = m_policy.NextGroupSize ? m_policy.NextGroupSize() : kNoQuestion;
    PeekEnabled = m_settings.SubDrill == 0 && m_policy.Kind == DrillKind::Counting;
    m_view.RunStateChanged();

    if (m_settings.Countdown > 0) {
        m_view.ShowCountdown(m_settings.Countdown);
        // A countdown of 3 shows 3, 2 and 1: two waits of 1 s, then the 0.9 s below, 2.9 s in all.
        for (int n = m_settings.Countdown - 1; n >= 1; --n) {
            m_waits.Delay(1.0);
            // A Stop or a close during the wait has already ended the run, so nothing further may
            // be switched on.
            if (!Live()) return;
            m_view.ShowCountdown(n);
        }
        m_waits.Delay(0.9);
        if (!Live()) return;
        m_view.HideCountdown();
    }
    DealingOn = true;
    DrillActive = true;
    if (!DrillStartTime) DrillStartTime = m_waits.Time().SteadyNow();
    // Set back in time so that the first step falls due early. With steps of 1 s and no
    // FirstStepAfter it lies 0.5 s back, and the first deal comes 0.5 s from now; with
    // FirstStepAfter at 0.2 it lies 0.8 s back, and the deal comes after 0.2 s.
    LastDealTime = Now() - (m_policy.FirstStepAfter < 0 ? m_settings.StepSeconds / 2.0
                                                        : m_settings.StepSeconds - m_policy.FirstStepAfter);
    AnswerGiven = false;
    // Outside Automatic the loop below returns without dealing, so the first round is dealt here.
    if (m_settings.TimerMode != DrillTimerMode::Automatic && m_policy.NextRound) m_policy.NextRound();
    AutoDrillLoop();
}

void DrillFrame::TickDrillClock() {
    if (!DrillStartTime || !Running || m_usedUpShoe) return;
    if (Paused && m_policy.PauseStopsClock) return;
    const double elapsed =
        std::chrono::duration<double>(m_waits.Time().SteadyNow() - *DrillStartTime).count();
    // The speed counts answered questions: without the one on show when rounds count on show.
    const int answered = m_policy.RoundsCountOnShow ? std::max(0, DrillRounds - 1) : DrillRounds;
    const DrillClockReading reading =
        ReadDrillClock(m_settings.TimerMode, elapsed, m_settings.TestSpeed, answered);
    // After the final stop the last readings stay as they are, and the alarm cannot sound.
    if (ShoeDone) return;
    ClockSeconds = reading.Shown;
    DrillElapsed = reading.Elapsed;
    SpeedShown = reading.Speed;
    if (AlarmArmed && AlarmDue(m_settings.TimerMode, reading, m_settings.TestSpeed)) {
        // Disarmed at the first alarm, so later ticks past the limit stay silent.
        AlarmArmed = false;
        m_view.PlaySound(4);
        m_view.PlaySound(4);
    }
    m_view.ClockChanged();
}

void DrillFrame::SampleTape() {
    if (!Running) return;
    // Without rounds there is nothing to divide by, so that sample is skipped; the two tapes can
    // therefore differ in length. One error in 4 rounds adds 75.
    if (DrillRounds > 0)
        AccuracyTape.push_back(RoundHalfEven((1.0 - static_cast<double>(DrillErrors) / DrillRounds) * 100.0));
    if (SpeedShown) SpeedTape.push_back(*SpeedShown);
}

// Each pass does one thing, a wait, a flash end, a deal or a time-out, and then starts again from
// the flags. Hooks and handlers may change these at any point, so nothing decided in one pass is
// carried into the next.
void DrillFrame::AutoDrillLoop() {
    // One loop at a time: a handler that changes the flags inside the open loop's wait only
    // wakes it, and the loop reads the flags again.
    if (LoopDepth > 0) {
        m_waiter.Wake();
        return;
    }
    ++LoopDepth;
    while (Live() && m_settings.TimerMode == DrillTimerMode::Automatic && !Paused) {
        if (!m_flashDone && m_settings.FlashSeconds > 0) {
            const double flashEnd = m_flashFrom + m_settings.FlashSeconds;
            if (!Before(Now(), flashEnd)) {
                m_flashDone = true;
                if (m_policy.FlashOver) m_policy.FlashOver();
                continue;
            }
            const double next =
                DealingOn ? LastDealTime + m_settings.StepSeconds : LastDealTime + m_settings.TestSeconds();
            // Waits for the flash end only when it comes before the next step or time-out. For a
            // question put at 10 s with a flash of 0.5 s and TestSpeed 20, the loop wakes at 10.5
            // to clear the picture, then waits until 12.
            if (flashEnd < next && (DealingOn || (QuestionOpen && !AnswerGiven))) {
                WaitTill(flashEnd);
                continue;
            }
        }
        if (DealingOn) {
            const double due = LastDealTime + m_settings.StepSeconds;
            if (Before(Now(), due)) {
                WaitTill(due);
                continue;
            }
            // From the planned time, so that late steps catch up instead of drifting.
            LastDealTime = due;
            // LastDealTime is set before this call because the hook may put a question, and
            // QuestionPut then restarts the time from now. Setting it afterwards would overwrite
            // that. With steps of 1 s, a deal due at 10 but made at 10.3 is followed by one due at
            // 11.
            if (m_policy.NextRound) m_policy.NextRound();
            continue;
        }
        if (DrillActive && QuestionOpen && !AnswerGiven) {
            const double due = LastDealTime + m_settings.TestSeconds();
            if (Before(Now(), due)) {
                WaitTill(due);
                continue;
            }
            LastDealTime = due;
            const AnswerVerdict verdict =
                m_policy.TimeOutVerdict ? m_policy.TimeOutVerdict() : AnswerVerdict::Wrong;
            const bool movesOn = m_policy.MoveOnAfterTimeOut && m_policy.MoveOnAfterTimeOut();
            // Said before the feedback's pauses: a person who missed the time must not wait unaware.
            SayTimeUp(movesOn ? TimeUpNote::MovedOn : TimeUpNote::AnswerAwaited, CountsWrong(verdict, true));
            // Marks the question as answered, which keeps the next pass from timing it out again.
            MissedAnswer(verdict, true);
            // Called with this loop still open, so its own call of AutoDrillLoop only wakes the
            // waiter; this loop goes on dealing.
            if (movesOn) MoveOnAfterAnswer(false);
            continue;
        }
        // Nothing is due, for instance when a missed question waits for the right answer. The loop
        // ends here, and the handler that moves the run on starts it again.
        break;
    }
    --LoopDepth;
}

void DrillFrame::SetTestSpeed(int tenths) {
    if (!Running || m_settings.TimerMode != DrillTimerMode::Automatic || tenths <= 0) return;
    m_settings.TestSpeed = tenths;
    // The loop works out the due time anew on each pass. For a question put at 10 s, going from 50
    // to 20 tenths moves its end from 15 to 12; if it is already 13, the question times out at
    // once.
    m_waiter.Wake();
}

void DrillFrame::NextClicked() {
    // Tested first, because after a used-up shoe Next ends the run instead of dealing.
    if (Live() && m_usedUpShoe) {
        EndByItself();
        return;
    }
    if (!Live() || !NextEnabled || Paused || QuestionOpen) return;
    if (m_policy.NextRound) m_policy.NextRound();
}

void DrillFrame::PeekClicked() {
    if (!Live()) return;
    if (!Paused) {
        if (!PeekEnabled || QuestionOpen) return;
        Paused = true;
        DealingOn = false;
        DrillActive = false;
        LastDealTime = Now();
        SayTimeUp(TimeUpNote::None);
        m_view.PeekChanged();
        m_waiter.Wake();
        return;
    }
    Paused = false;
    // The next automatic step comes a full step after Continue, however long the pause was.
    LastDealTime = Now();
    if (m_settings.TimerMode == DrillTimerMode::Automatic)
        DealingOn = true;
    else
        DrillActive = true;
    m_view.PeekChanged();
    // Continue after FinalStop finishes the run here instead of resuming the pacing loop.
    if (ShoeDone) {
        // The rest of the shoe, at most two steps a second apart, and no question in between.
        CardsToQuestion = kNoQuestion;
        if (m_policy.NextRound) m_policy.NextRound();
        if (Live() && DealingOn) {
            m_waits.Delay(1.0);
            if (!Live()) return;
            if (m_policy.NextRound) m_policy.NextRound();
        }
        if (!Live()) return;
        if (m_script) m_script->StepDone = true;
        EndDrill();
        return;
    }
    AutoDrillLoop();
}

void DrillFrame::PauseOrContinue() {
    if (!Live()) return;
    const bool automatic = m_settings.TimerMode == DrillTimerMode::Automatic;
    if (!Paused) {
        // Read before Paused is set, since a drill whose pause stops the clock gets no more
        // readings after that.
        TickDrillClock();
        Paused = true;
        DealingOn = false;
        DrillActive = false;
        // An open question with AnswerGiven set was missed and already scored. Its round and its
        // error are taken back, as the question is dropped. Where rounds count on show, the round
        // is taken back at Continue instead, and AnsweredRounds leaves it out until then.
        if (QuestionOpen && AnswerGiven) {
            if (!m_policy.RoundsCountOnShow) DrillRounds = std::max(0, DrillRounds - 1);
            if (QuestionErrorCounted) DrillErrors = std::max(0, DrillErrors - 1);
        }
        m_droppedOnPause = QuestionOpen;
        QuestionOpen = false;
        AnswerGiven = false;
        QuestionErrorCounted = false;
        m_pausedAt = m_waits.Time().SteadyNow();
        SayTimeUp(TimeUpNote::None);
        ShowDrillAccuracy();
        m_view.PeekChanged();
        m_waiter.Wake();
        return;
    }
    Paused = false;
    if (m_droppedOnPause) {
        RoundsShown = std::max(0, RoundsShown - 1);
        if (m_policy.RoundsCountOnShow) DrillRounds = std::max(0, DrillRounds - 1);
    }
    m_droppedOnPause = false;
    // Moves the start forward by the length of the pause. A run started at 100 s, paused at 130
    // and continued at 150 now starts at 120, so the elapsed time is still 30 s.
    if (DrillStartTime && m_pausedAt) *DrillStartTime += m_waits.Time().SteadyNow() - *m_pausedAt;
    m_pausedAt.reset();
    DrillActive = true;
    DealingOn = automatic;
    // A full step back, so the first automatic step is due at once.
    LastDealTime = Now() - m_settings.StepSeconds;
    m_view.PeekChanged();
    if (!automatic) {
        if (m_policy.NextRound) m_policy.NextRound();
        return;
    }
    AutoDrillLoop();
}

void DrillFrame::FinalStop() {
    AlarmArmed = false;
    ShoeDone = true;
    NextEnabled = false;
    m_view.RunStateChanged();
    m_waits.Delay(m_policy.FinalStopPause);
    if (!Live()) return;
    // PeekClicked refuses to pause while Peek is disabled, so it is enabled first. The call then
    // opens the pause, and the next press deals the rest.
    PeekEnabled = true;
    PeekClicked();
}

// Running stays as it is; DrillClosing alone makes Live false. The flags are set before the wake,
// so the loop finds them changed when it looks again. EndDrill files nothing from then on.
void DrillFrame::Close() {
    DrillClosing = true;
    DealingOn = false;
    DrillActive = false;
    m_waiter.Wake();
}

void DrillFrame::ShoeUsedUp() {
    const bool automatic = m_settings.TimerMode == DrillTimerMode::Automatic;
    if (m_policy.NextEndsUsedUpShoe) {
        // The clock stops where the shoe ran out.
        TickDrillClock();
        // Set after the tick above, because TickDrillClock returns early once this is true.
        m_usedUpShoe = true;
        if (!automatic) {
            DealingOn = false;
            NextEnabled = true;
            m_view.RunStateChanged();
            return;
        }
    }
    if (automatic) {
        // With 2 steps of 1.5 s the run ends 3 s after the shoe ran out.
        m_waits.Delay(m_policy.ShoeEndPauseSteps * m_settings.StepSeconds);
        if (!Live()) return;
    }
    EndByItself();
}

void DrillFrame::EndByItself() {
    // Set before EndDrill, which may close the window of a script step. Stop calls EndDrill
    // directly, so a run stopped by hand does not mark the step as done.
    if (m_script) m_script->StepDone = true;
    EndDrill();
}

void DrillFrame::QuestionPut() {
    DealingOn = false;
    LastDealTime = Now();
    // A question put while an earlier flash is still running keeps that flash's start, so the
    // picture's time is not extended.
    if (m_flashDone) {
        m_flashDone = false;
        m_flashFrom = LastDealTime;
    }
    AnswerGiven = false;
    QuestionOpen = true;
    QuestionErrorCounted = false;
    NextEnabled = false;
    ++QuestionsPut;
    // Unlike QuestionsPut, this count is lowered again when Continue replaces a question that
    // Pause dropped.
    ++RoundsShown;
    if (m_policy.RoundsCountOnShow) {
        ++DrillRounds;
        // The readouts count the question on show, as the results will.
        ShowDrillAccuracy();
    }
    m_view.RunStateChanged();
}

void DrillFrame::AcceptRightAnswer(bool typed) {
    if (!Live() || !QuestionOpen) return;
    SayTimeUp(TimeUpNote::None);
    // A question missed before has already been counted as a round, so a wrong answer followed by
    // the right one makes one round and one error.
    if (!AnswerGiven && !m_policy.RoundsCountOnShow) ++DrillRounds;
    AnswerGiven = true;
    m_view.AnswerFeedback(AnswerVerdict::Right, false);
    m_view.PlaySound(1);
    m_waits.Delay(typed ? m_policy.RightTypedPause : m_policy.RightAnswerPause);
    if (!Live()) return;
    // When the hook opens a second question the round is not closed; pacing resumes for that
    // question.
    if (m_policy.SecondQuestion && m_policy.SecondQuestion()) {
        ShowDrillAccuracy();
        AutoDrillLoop();
        return;
    }
    MoveOnAfterAnswer(typed);
}

void DrillFrame::MoveOnAfterAnswer(bool typed) {
    if (!Live() || !QuestionOpen) return;
    QuestionOpen = false;
    ShowDrillAccuracy();
    if (m_policy.QuestionClosed) m_policy.QuestionClosed(typed);
    NextEnabled = m_settings.TimerMode != DrillTimerMode::Automatic;
    CardsToQuestion = m_policy.NextGroupSize ? m_policy.NextGroupSize() : kNoQuestion;
    // Half a step back, so the next automatic deal comes half a step after the question closes.
    LastDealTime = Now() - m_settings.StepSeconds / 2.0;
    m_view.RunStateChanged();
    if (m_settings.TimerMode != DrillTimerMode::Automatic && m_policy.NextAfterAnswer) {
        // NextClicked refuses while a question is open or Next is disabled, so both were changed
        // above.
        NextClicked();
        return;
    }
    if (m_settings.TimerMode == DrillTimerMode::Automatic) {
        const int token = ++ResumeToken;
        if (token == ResumeToken) {
            DealingOn = true;
            AnswerGiven = false;
            AutoDrillLoop();
        }
    }
}

// A near answer is no error. A near verdict on a time-out is spared only when the policy has its
// own TimeOutVerdict; without one, a time-out counts as wrong.
bool DrillFrame::CountsWrong(AnswerVerdict verdict, bool timedOut) const {
    return verdict != AnswerVerdict::Near || (timedOut && !m_policy.TimeOutVerdict);
}

void DrillFrame::SayTimeUp(TimeUpNote note, bool wrong) {
    if (TimeUp == note && TimeUpWrong == wrong) return;
    TimeUp = note;
    TimeUpWrong = wrong;
    m_view.TimeUpChanged();
}

void DrillFrame::MissedAnswer(AnswerVerdict verdict, bool timedOut) {
    if (!Live() || !QuestionOpen) return;
    // The user's own answer to a later question ends the note on the one that timed out.
    if (!timedOut && TimeUp == TimeUpNote::MovedOn) SayTimeUp(TimeUpNote::None);
    const bool wrong = CountsWrong(verdict, timedOut);
    m_view.AnswerFeedback(wrong ? AnswerVerdict::Wrong : AnswerVerdict::Near, timedOut);
    if (wrong) {
        m_view.PlaySound(20);
        // Only the first miss of a question adds an error; further wrong tries give the feedback
        // and the sound alone. This must run before ScoreMissedAnswer, which sets AnswerGiven.
        if (!AnswerGiven) {
            ++DrillErrors;
            QuestionErrorCounted = true;
        }
    }
    ScoreMissedAnswer();
}

// Near answers pass through here too: they count as a round without adding an error. Repeated
// misses leave the round count unchanged.
void DrillFrame::ScoreMissedAnswer() {
    if (!AnswerGiven && !m_policy.RoundsCountOnShow) ++DrillRounds;
    AnswerGiven = true;
    ShowDrillAccuracy();
}

void DrillFrame::EndDrill() {
    if (Running && !ShoeDone) TickDrillClock();
    // A question stopped before it was answered is no round of the run; the readouts follow.
    const bool takeBack = Running && !DrillClosing && AnsweredRounds() != DrillRounds;
    if (takeBack) DrillRounds = AnsweredRounds();
    m_droppedOnPause = false;
    m_usedUpShoe = false;
    const bool wasRunning = Running;
    DealingOn = false;
    DrillActive = false;
    Running = false;
    Paused = false;
    PeekEnabled = false;
    NextEnabled = false;
    QuestionOpen = false;
    m_help = m_policy.HelpAfterRun;
    SayTimeUp(TimeUpNote::None);
    // Woken after the flags are cleared, so an open pacing loop sees that the run is over and
    // unwinds.
    m_waiter.Wake();
    if (takeBack) ShowDrillAccuracy();
    m_view.RunStateChanged();
    // A run is filed and shown at most once; a second call, a call without a run, or a closing
    // window ends here.
    if (StatsWritten || !wasRunning || DrillClosing) return;
    StatsWritten = true;

    m_results = {};
    m_results.Speed = SpeedShown;
    m_results.Rounds = DrillRounds;
    m_results.Errors = DrillErrors;
    // The gauge grows with a fast run: a maximum of 60 and a speed of 72 give 72.
    m_results.GaugeMaximum = std::max(m_policy.GaugeMaximum, SpeedShown.value_or(0.0));
    if (DrillRounds > 0) m_results.Accuracy = AccuracyPercent(DrillScore{DrillRounds, DrillErrors, true});
    m_results.Rating =
        DrillRating(SpeedShown, DrillErrors, DrillRounds, m_policy.K, m_settings.RatingBalance);

    DrillRun run;
    run.Kind = m_policy.Kind;
    run.SubDrill = m_settings.SubDrill;
    run.Speed = SpeedShown;
    run.Rounds = DrillRounds;
    run.Errors = DrillErrors;
    run.ElapsedSeconds = m_policy.FilesClockShown ? ClockSeconds : DrillElapsed;
    run.Decks = m_settings.Decks;
    run.Rating = m_results.Rating;
    const bool onShow = m_policy.ScriptCountsRoundOnShow;
    // Each policy restriction must hold where it is switched on. Near the shoe's end means 2 cards
    // left or fewer; 3 are too many, and a policy without a CardsLeft hook does not pass that
    // test.
    const bool mayAppend =
        (!m_policy.AppendOnlyNearShoeEnd || (m_policy.CardsLeft && m_policy.CardsLeft() < 3)) &&
        (!m_policy.AppendOnlyScoredRuns || DrillRounds > 0) && (!onShow || RoundsShown > 0);
    if (mayAppend) {
        ++Appends;
        // Says that the run qualified for filing; it is set whether or not an append function
        // exists, and a failed write is reported to the view separately.
        m_results.Appended = true;
        if (m_append) {
            const PlayerFileStatus status = m_append(run);
            if (!status.Ok) m_view.AppendFailed(status);
        }
        if (m_script && m_script->Running) {
            // A copy, so that the script can count the question on show while the filed run and
            // the rating keep the answered rounds.
            DrillRun scripted = run;
            if (onShow) scripted.Rounds = RoundsShown;
            m_script->Figures = FiguresOfRun(scripted);
        }
    }
    // A script that skips intermediate results closes the window at once, even when the run did
    // not qualify for filing.
    if (m_script && m_script->Running && !m_script->ShowIntermediateResults) {
        m_view.CloseWindow();
        return;
    }
    m_view.ShowResults();
}

}  // namespace ovanta
