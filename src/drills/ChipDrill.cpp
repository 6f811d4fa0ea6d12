/*
 * Runs a typed-answer drill on random chip stacks by sitting between a DrillFrame, which owns the
 * run, and the outer view. Start hands the settings to the frame, which comes back through the
 * policy callbacks to NextQuestion; that stores a drawn question, and Answer or the time-out
 * callback judges text against its total. The verdict goes back to the frame, which moves the run
 * on. As the frame's view, the drill passes calls on to the outer view, but filters sounds and
 * adds one for a near miss.
 */
#include "drills/ChipDrill.h"

#include <algorithm>

namespace ovanta {

// These are the fixed values alone; the constructor adds the callbacks, since they need the drill
// object.
DrillPolicy ChipPolicy() {
    DrillPolicy p;
    p.Kind = DrillKind::Chips;
    p.K = 400;
    p.ReportType = 3;
    p.HelpDuringRun = 198;
    p.HelpAfterRun = 196;
    p.GaugeMaximum = 30;
    p.SubDrillFirst = 0;
    p.SubDrillLast = 0;
    p.AppendOnlyNearShoeEnd = false;
    p.ClockIncludesCountdown = false;
    p.RightAnswerPause = 0;
    p.RightTypedPause = 0;
    p.FirstStepAfter = 0;
    p.NextAfterAnswer = true;
    p.PauseStopsClock = true;
    p.RoundsCountOnShow = true;
    return p;
}

ChipDrill::ChipDrill(ChipDrillOptions options, GeneralDrillOptions general, RandomEngine& random,
                     Waits& waits, DrillWaiter& waiter, DrillFrameView& view)
    : m_options(options),
      m_general(general),
      m_random(random),
      m_waits(waits),
      m_view(view),
      m_frame(
          [this] {
              // The callbacks capture this and read members declared after m_frame, so they may
              // run only once construction has finished.
              DrillPolicy p = ChipPolicy();
              p.NextRound = [this] { NextQuestion(); };
              // Time ran out: what the box holds counts only through the tolerance.
              p.TimeOutVerdict = [this] {
                  const std::string text = BoxText ? BoxText() : std::string();
                  // With a total of 130, typing 130 at time-out gives Near under a tolerance of 5
                  // but Wrong under 0.
                  const ChipVerdict judged = JudgeChipAnswer(text, m_question.Total, m_options.Tolerance);
                  // An exact total passes the tolerance test whenever there is a tolerance.
                  const bool near = judged == ChipVerdict::Near ||
                                    (judged == ChipVerdict::Right && m_options.Tolerance > 0);
                  m_verdict = near ? ChipVerdict::Near : ChipVerdict::Wrong;
                  return m_verdict == ChipVerdict::Near ? AnswerVerdict::Near : AnswerVerdict::Wrong;
              };
              p.MoveOnAfterTimeOut = [] { return true; };
              return p;
          }(),
          waits, waiter, *this) {}

// Start does not call this, so the caller has to check for an empty result first.
std::string ChipDrill::Prepare() const {
    if (!m_options.AnySize()) return "No chip sizes have been selected";
    if (m_options.Testing == 2 && m_options.TimerMode != 0)
        return "If you set TESTS to No Tests, you must set Timer Mode to AUTO.";
    return {};
}

void ChipDrill::Start() {
    m_hasQuestion = false;
    m_busy = false;
    // A go-on Enter left pending by the last run would otherwise swallow a blank Enter in this
    // one.
    m_goOnPending = false;
    DrillRunSettings s;
    s.TimerMode = static_cast<DrillTimerMode>(std::clamp(m_options.TimerMode, 0, 2));
    s.StepSeconds = 0;
    s.TestSpeed = ChipSpeedInRange(m_options.Speed, m_options.TimerMode);
    s.Countdown = m_general.Countdown;
    s.RatingBalance = m_general.RatingBalance;
    s.SubDrill = 0;
    s.Decks = 0;
    m_frame.StartDrill(s);
}

void ChipDrill::NextQuestion() {
    if (!m_frame.Running) return;
    // Tested before drawing: with a TestCount of 50, the call that finds DrillRounds at 50 ends
    // the run.
    if (m_frame.DrillRounds >= m_options.TestCount) {
        m_frame.EndByItself();
        return;
    }
    m_question = DrawChipQuestion(m_options, m_picture, m_random);
    if (m_question.Impossible) {
        m_hasQuestion = false;
        if (Message) Message("There are no possible tests with the current settings.");
        m_frame.EndDrill();
        return;
    }
    // The question is stored and flagged before the frame and the view are told, so both can read
    // it during their calls.
    m_hasQuestion = true;
    m_frame.QuestionPut();
    m_view.QuestionShown();
}

void ChipDrill::Answer(std::string_view typed) {
    DrillFrame& f = m_frame;
    if (!f.Running || m_busy) return;
    if (f.Paused) {
        const std::string paused = "You are Paused. Hit the Continue button";
        if (PausedWarning) {
            PausedWarning(paused);
        } else if (Message) {
            Message(paused);
        }
        return;
    }
    if (!f.QuestionOpen) return;
    const bool goOn = m_goOnPending;
    // The flag is spent by this Enter whatever it carries: "130" is still judged below, while
    // blanks or tabs are dropped.
    m_goOnPending = false;
    // A person who saw the true total presses Enter to go on; the Enter lands on the next
    // question's empty box and is no answer to it.
    if (goOn && typed.find_first_not_of(" \t") == std::string_view::npos) return;
    m_busy = true;
    m_verdict = JudgeChipAnswer(typed, m_question.Total, m_options.Tolerance);
    if (m_verdict == ChipVerdict::Right) {
        // Cleared before the frame moves on, or an answer to a question put inside that call would
        // be refused.
        m_busy = false;
        f.AcceptRightAnswer(true);
        return;
    }
    f.MissedAnswer(m_verdict == ChipVerdict::Near ? AnswerVerdict::Near : AnswerVerdict::Wrong, false);
    // Still busy while the true total is on show: the Enter a person types to go on is no answer.
    if (Warn()) {
        m_waits.Delay(1.5);
        // The run can end during the wait, and a finished run must not be moved on.
        if (!f.Running) {
            m_busy = false;
            return;
        }
    }
    m_busy = false;
    f.MoveOnAfterAnswer(true);
    // Read after the move, because moving on may have ended the run and left no next box to
    // protect.
    m_goOnPending = Warn() && f.Running;
}

void ChipDrill::PauseOrContinue() {
    if (!m_frame.Running) return;
    // Options can be replaced during a pause, so the size check is repeated before the run
    // continues.
    if (m_frame.Paused && !m_options.AnySize()) {
        if (Message) Message("No chip sizes have been selected");
        return;
    }
    // Pausing withdraws the current question; HasQuestion stays false until NextQuestion draws
    // another.
    if (!m_frame.Paused) m_hasQuestion = false;
    m_frame.PauseOrContinue();
}

void ChipDrill::PlaySound(int effect) {
    if ((effect == 1 || effect == 20) && !Warn()) return;
    m_view.PlaySound(effect);
}

void ChipDrill::AnswerFeedback(AnswerVerdict verdict, bool timedOut) {
    m_view.AnswerFeedback(verdict, timedOut);
    // The tolerance saves the answer, but the miss is still sounded.
    if (verdict == AnswerVerdict::Near && Warn()) m_view.PlaySound(20);
}

}  // namespace ovanta
