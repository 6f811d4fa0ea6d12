/*
 * Runs the shuffle-tracking drills: it poses a round, draws it, judges the answer and goes on to
 * the next. The frame handles the start, the clock and the results, while this class paces its own
 * rounds. StartDrill poses the first round, and after that JudgeAnswer calls NextDrillRound
 * itself, whether the answer came from the player or from a time-out in AutoDrillLoop. The waits
 * may let a stop, a pause or a new round in, so code after a wait checks the run state, and where
 * needed the round number, before it goes on.
 */
#include "drills/ShuffleTrackingDrill.h"

#include <algorithm>
#include <chrono>

namespace ovanta {

namespace {

constexpr int kErrorSound = 20;  // the buzz

// Rounds up to a whole millisecond, so that a wait does not end before the moment asked for:
// 1.2345 s becomes 1235 ms.
Clock::SteadyPoint PointAt(double seconds) {
    return Clock::SteadyPoint{} +
           std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

// Clears a busy flag on every way out.
struct BusyGuard {
    bool& Flag;
    ~BusyGuard() { Flag = false; }
};

}  // namespace

DrillPolicy ShuffleTrackingPolicy() {
    DrillPolicy p;
    p.Kind = DrillKind::ShuffleTracking;
    p.K = 10;
    p.ReportType = 0;
    p.HelpDuringRun = 219;
    p.HelpAfterRun = 211;
    p.GaugeMaximum = 60;
    p.SubDrillFirst = 0;
    p.SubDrillLast = 2;
    p.AppendOnlyNearShoeEnd = false;
    // A run stopped before its first round was posed leaves no statistics.
    p.AppendOnlyScoredRuns = true;
    p.ClockIncludesCountdown = false;
    p.FirstStepAfter = 0;
    p.PauseStopsClock = true;
    // A round counts from the moment it is posed; the speed leaves out the one on show.
    p.RoundsCountOnShow = true;
    p.FilesClockShown = true;
    return p;
}

ShuffleTrackingDrill::ShuffleTrackingDrill(ShuffleTrackingSetup setup, RandomEngine& random, Waits& waits,
                                           DrillWaiter& waiter, StackDrillView& view)
    : m_setup(std::move(setup)),
      m_random(random),
      m_waits(waits),
      m_waiter(waiter),
      m_view(view),
      m_frame(PolicyFor(*this), waits, waiter, static_cast<DrillFrameView&>(*this)) {}

DrillPolicy ShuffleTrackingDrill::PolicyFor(ShuffleTrackingDrill& drill) {
    DrillPolicy p = ShuffleTrackingPolicy();
    // The frame's own pacing only hands over the first round; this drill paces its rounds itself.
    p.NextRound = [&drill] {
        drill.m_frame.DealingOn = false;
        drill.m_posePending = true;
    };
    return p;
}

void ShuffleTrackingDrill::StartDrill() {
    if (m_frame.Running) return;
    const StackDrillOptions& o = m_setup.Options;
    DrillRunSettings s;
    // The clamp keeps a stray stored number within the three modes: 7 becomes 2, -1 becomes 0.
    s.TimerMode = static_cast<DrillTimerMode>(std::clamp(o.TimerMode, 0, 2));
    s.StepSeconds = 0;
    s.TestSpeed = o.Speed;
    s.Countdown = m_setup.Countdown;
    s.RatingBalance = m_setup.RatingBalance;
    s.SubDrill = static_cast<int>(o.Drill);
    s.Decks = o.Decks;
    m_round.reset();
    m_posePending = false;
    m_answerBusy = false;
    m_frame.StartDrill(s);
    // If the run ended during the frame's start, or no round was asked for, there is nothing to
    // pose.
    if (!Live() || !m_posePending) return;
    m_posePending = false;
    NextDrillRound();
    AutoDrillLoop();
}

void ShuffleTrackingDrill::NextDrillRound() {
    if (!Live()) return;
    const StackDrillOptions& o = m_setup.Options;
    ++m_frame.DrillRounds;
    // Identifies a round for code that waits. DrillRounds cannot do this, as Continue takes it
    // back by one and poses again under the same count; this number just grows, even across runs.
    ++m_roundNumber;
    StackRound r;
    r.Drill = o.Drill;
    r.Cards = o.Cards();
    // A random number is drawn for the layout only when the layout is random, so a fixed layout
    // does not use one up from the sequence.
    r.Layout = ChooseStackLayout(o.Layout, o.Layout == StackLayoutChoice::Random ? m_random.Rnd() : 0.0);
    r.Width = StackWidth(o.Thickness);
    r.Margin = StackMargin(r.Width);
    r.CutGap = m_cutGap;
    if (o.CutDrill() && o.RandomLocations) {
        r.RandomPlace = true;
        r.PlaceX = m_random.Rnd();
        r.PlaceY = m_random.Rnd();
    }
    switch (o.Drill) {
        case StackDrillKind::CutPractice: {
            const StackTarget t = CutPracticeTarget(o, m_random.Rnd());
            r.Shown = t.Shown;
            r.Target = t.Target;
            r.Unit = o.BySegment ? o.SegmentSize : 1;
            break;
        }
        case StackDrillKind::OtherCut: {
            const StackTarget t = OtherCutTarget(o, m_random.Rnd());
            // The cut that is drawn is itself the answer, so both fields hold the same number.
            r.Shown = t.Target;
            r.Target = t.Target;
            break;
        }
        case StackDrillKind::Nicknames:
            r.Target = NicknameCard(m_random.Rnd());
            break;
    }
    m_round = r;
    m_frame.QuestionOpen = true;
    m_frame.AnswerGiven = false;
    m_view.AccuracyChanged();
    DrawShuffleStack();
    if (!Live()) return;
    // The round's time starts after the drawing, so the animation does not shorten the time to
    // answer. The wake lets a waiting loop work out its new due time.
    RoundStartTime = m_frame.Now();
    m_waiter.Wake();
}

void ShuffleTrackingDrill::DrawShuffleStack() {
    if (!m_round) return;
    m_view.ShowRound(*m_round);
    if (m_round->Drill != StackDrillKind::OtherCut) return;
    const int number = m_roundNumber;
    const std::vector<int> steps =
        CutAnimationSteps(m_round->Layout, m_round->CutGap, m_setup.Options.NoAnimation);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        m_view.DrawCutFrame(*m_round, steps[i], last);
        // The last frame is followed by no delay, as nothing remains to be drawn.
        if (last) break;
        m_waits.AnimationDelay(0.02);
        // A stop, a close or a new round during the wait ends this drawing.
        if (!m_frame.Running || m_frame.DrillClosing || number != m_roundNumber || !m_round) return;
    }
}

void ShuffleTrackingDrill::Redraw() {
    if (!m_round || !Live()) return;
    if (m_round->Drill == StackDrillKind::Nicknames) m_round->Target = NicknameCard(m_random.Rnd());
    // A round copies the gap when it is posed, so a gap changed by a new layout has to be copied
    // in again before drawing.
    m_round->CutGap = m_cutGap;
    DrawShuffleStack();
}

void ShuffleTrackingDrill::AutoDrillLoop() {
    // A loop is already running further up the call stack, for example when Continue is pressed
    // during one of its waits. Waking that loop is enough; a second one would pace the same rounds
    // twice.
    if (m_frame.LoopDepth > 0) {
        m_waiter.Wake();
        return;
    }
    ++m_frame.LoopDepth;
    while (Live() && !m_frame.Paused && m_frame.Settings().TimerMode == DrillTimerMode::Automatic) {
        // The pace is read afresh at each use.
        const double due = RoundStartTime + m_setup.Options.Speed / 10.0;
        // The tiny allowance absorbs rounding in the sum. While a verdict is on show the loop
        // looks again every 0.05 seconds instead of judging.
        if (m_frame.Now() + 1e-6 < due || m_answerBusy) {
            m_waiter.WaitUntil(PointAt(m_answerBusy ? m_frame.Now() + 0.05 : due));
            m_frame.TickDrillClock();
            continue;
        }
        // Moves the start on by one pace. Without it, a round already answered would stay overdue
        // and the loop would spin without waiting.
        RoundStartTime = due;
        if (m_round && !m_round->Answered) {
            // A time-out is always wrong, and the next round follows its verdict.
            m_frame.SayTimeUp(TimeUpNote::MovedOn);
            StackAnswer timeout;
            timeout.TimedOut = true;
            JudgeAnswer(timeout);
        }
    }
    --m_frame.LoopDepth;
}

void ShuffleTrackingDrill::JudgeAnswer(const StackAnswer& answer) {
    // The busy test comes before the guard is made, so a call that arrives during a verdict
    // returns without clearing the flag of the one in progress.
    if (m_answerBusy || !Live() || !m_round) return;
    m_answerBusy = true;
    BusyGuard guard{m_answerBusy};
    if (m_frame.Paused) {
        m_view.PausedWarning();
        return;
    }
    if (m_round->Answered) return;
    const StackDrillOptions& o = m_setup.Options;
    StackRound& r = *m_round;
    // An empty optional marks a time-out and differs from an empty typed text. The view points
    // into `answer`, so it is used before any wait.
    const std::optional<std::string_view> typed =
        answer.TimedOut ? std::nullopt : std::optional<std::string_view>(answer.Typed);
    switch (r.Drill) {
        case StackDrillKind::CutPractice: {
            std::optional<int> position;
            if (!answer.TimedOut) {
                position = ClickedPosition(r.Layout, r.Cards, answer.X, answer.Y);
                // A click off the stack is no answer; the round goes on.
                if (!position || !answer.Click) return;
            }
            // The target counts positions, and the unit turns it into cards: target 4 by segments
            // of 13 gives card 52, while without segments the unit is 1.
            const int aim = r.Unit * r.Target;
            r.Verdict = JudgeCutPractice(position, aim, o.Tolerance, r.Shown);
            r.Marks = CutPracticeMarks(r.Layout, r.Cards, aim, o.Tolerance, r.Width, r.Margin);
            break;
        }
        case StackDrillKind::OtherCut:
            r.Verdict = JudgeOtherCut(typed, r.Target, r.Cards, o.FromBottom, o.Tolerance);
            break;
        case StackDrillKind::Nicknames:
            r.Verdict = JudgeNickname(typed, m_setup.Nickname ? m_setup.Nickname(r.Target) : std::string());
            break;
    }
    // The user's own answer ends the note on a round that timed out.
    if (!answer.TimedOut) m_frame.SayTimeUp(TimeUpNote::None);
    // From here a second answer to this round is refused. The earlier returns leave the round
    // open, so a click off the stack can be followed by another.
    r.Answered = true;
    r.Wrong = !r.Verdict->Right;
    m_frame.AnswerGiven = true;
    m_view.ShowVerdict(r);
    const int number = m_roundNumber;
    if (r.Wrong) {
        ++m_frame.DrillErrors;
        m_view.PlaySound(kErrorSound);
        m_view.AccuracyChanged();
        // A wrong answer stays on show for 2.3 seconds in all, this wait and the next; a right one
        // for 1.0.
        m_waits.Delay(1.3);
        if (!Live()) return;
    } else {
        m_view.AccuracyChanged();
    }
    m_waits.Delay(1.0);
    // A verdict that ends during a pause (or after a stop) leaves the next round to Continue.
    if (!Live() || m_frame.Paused || number != m_roundNumber) return;
    m_frame.QuestionOpen = false;
    if (RunOver(m_frame.DrillRounds, o.Rounds)) {
        m_frame.EndDrill();
        return;
    }
    // The guard is still in scope, so answers that arrive while the next round is being drawn are
    // turned away.
    NextDrillRound();
}

void ShuffleTrackingDrill::EndDrill() {
    if (!m_frame.Running) return;
    m_frame.EndDrill();
}

// Pauses a running drill, or continues a paused one. Continuing drops the interrupted round and
// poses another in its place.
void ShuffleTrackingDrill::PauseDrill() {
    if (!Live()) return;
    if (!m_frame.Paused) {
        // The clock is brought up to date before the flag is set, so the time up to this moment is
        // counted.
        m_frame.TickDrillClock();
        m_frame.Paused = true;
        m_pausedAt = m_frame.Now();
        m_frame.SayTimeUp(TimeUpNote::None);
        // Only a round judged wrong takes its error back.
        if (m_round && m_round->Answered && m_round->Wrong)
            m_frame.DrillErrors = std::max(0, m_frame.DrillErrors - 1);
        // The round on show is dropped: a Stop now leaves it out.
        m_frame.AnswerGiven = false;
        m_view.AccuracyChanged();
        m_view.PeekChanged();
        m_waiter.Wake();
        return;
    }
    m_frame.Paused = false;
    if (m_frame.DrillStartTime) {
        // Moves the start by the length of the pause to keep it out of the run's time: started at
        // 40 s, paused at 100 and continued at 130, the start becomes 70 and the elapsed time
        // stays 60.
        const auto paused = std::chrono::duration<double>(m_frame.Now() - m_pausedAt);
        *m_frame.DrillStartTime += std::chrono::duration_cast<Clock::SteadyPoint::duration>(paused);
    }
    m_view.PeekChanged();
    // The interrupted round is posed afresh.
    m_frame.DrillRounds = std::max(0, m_frame.DrillRounds - 1);
    // This adds back the round just taken off, so 8 goes to 7 and returns to 8. The new round
    // number also makes a verdict still waiting on the old round give up.
    NextDrillRound();
    if (Live() && m_frame.Settings().TimerMode == DrillTimerMode::Automatic) AutoDrillLoop();
}

void ShuffleTrackingDrill::Close() {
    m_frame.Close();
}

}  // namespace ovanta
