/*
 * Runs the flash card drill from the list of situations to the charged errors. Prepare checks the
 * options and builds the list, so it has to succeed before Start, which hands the run to the
 * DrillFrame. The frame calls back into NextSituation for each round, and Answer judges the reply
 * and tells the frame whether it was right. The drill also stands between the frame and the window
 * as the frame's view: most calls pass straight through, but sounds are filtered and time-outs are
 * charged on the way.
 */
#include "drills/FlashDrill.h"

#include <algorithm>
#include <cmath>

namespace ovanta {

// NextRound and MoveOnAfterTimeOut are left unset because they need a drill object; the
// constructor adds them.
DrillPolicy FlashPolicy() {
    DrillPolicy p;
    p.Kind = DrillKind::Flashcard;
    p.K = 10;
    p.ReportType = 3;
    p.HelpDuringRun = 244;
    p.HelpAfterRun = 14;
    p.GaugeMaximum = 60;
    p.SubDrillFirst = 0;
    p.SubDrillLast = 6;
    p.AppendOnlyNearShoeEnd = false;
    p.ScriptCountsRoundOnShow = true;
    p.ClockIncludesCountdown = false;
    p.RightAnswerPause = 0;
    p.RightTypedPause = 0;
    p.FirstStepAfter = 0;
    p.NextAfterAnswer = true;
    p.PauseStopsClock = true;
    return p;
}

FlashDrill::FlashDrill(FlashDrillSetup setup, RandomEngine& random, Waits& waits, DrillWaiter& waiter,
                       DrillFrameView& view)
    : m_setup(std::move(setup)),
      m_random(random),
      m_waits(waits),
      m_view(view),
      m_frame(
          [this] {
              DrillPolicy p = FlashPolicy();
              p.NextRound = [this] { NextSituation(); };
              // Evaluated at the time-out rather than here, so options given later through
              // SetOptions count.
              p.MoveOnAfterTimeOut = [this] { return !Warn() || IndexTest(); };
              return p;
          }(),
          waits, waiter, *this) {}

std::string FlashDrill::Prepare() {
    const FlashDrillOptions& o = m_setup.Options;
    if (!o.AnySituation()) return "No situations have been selected";
    if (o.Testing == 2 && o.TimerMode != 0)
        return "If you set TESTS to No Tests, you must set Timer Mode to AUTO.";
    FlashListResult built =
        BuildFlashList(o, {&m_setup.DrillCells, &m_setup.Engine.Strategy.IndexTables, &m_setup.Errors});
    if (!built.Message.empty()) return built.Message;
    // The list is replaced only on success; a refused Prepare leaves the former one in place.
    m_list = std::move(built.List);
    return {};
}

void FlashDrill::Start() {
    const FlashDrillOptions& o = m_setup.Options;
    m_hasHand = false;
    m_marked = -1;
    m_busy = false;
    DrillRunSettings s;
    // Clamping before the cast keeps a stray option value from becoming a mode outside 0 to 2.
    s.TimerMode = static_cast<DrillTimerMode>(std::clamp(o.TimerMode, 0, 2));
    s.StepSeconds = 0;
    s.TestSpeed = FlashSpeedInRange(o.Speed, o.TimerMode);
    s.Countdown = m_setup.General.Countdown;
    s.RatingBalance = m_setup.General.RatingBalance;
    s.SubDrill = FlashSubDrill(o.Situations);
    s.Decks = o.Decks;
    m_frame.StartDrill(s);
}

// Tries up to 100 random entries, since a chosen one may yield no hand or no index to ask about.
// The hand, index and pending step are stored only on success, so a rejected try leaves no
// half-set round.
bool FlashDrill::DrawSituation() {
    const FlashDrillOptions& o = m_setup.Options;
    if (m_list.empty()) return false;
    const bool asksIndex = o.Count == kCountIndexTest || o.Count == kCountRandom;
    for (int tries = 0; tries < 100; ++tries) {
        auto i = static_cast<std::size_t>(std::floor(m_random.Rnd() * static_cast<double>(m_list.size())));
        // Guards the upper end: with 40 entries a draw of 0.5 gives 20, while a draw of 1.0 would
        // give 40 and is brought back to 39.
        i = std::min(i, m_list.size() - 1);
        std::optional<FlashHand> hand = ComposeSituation(m_list[i], o, m_random);
        if (!hand) continue;
        // Cleared for each try, so that a rejected hand leaves no trace for a later error charge.
        m_setup.Engine.Trace = {};
        int index = 0;
        bool pending = false;
        if (asksIndex) {
            const std::optional<FlashIndex> asked =
                AskFlashIndex(*hand, o, m_allowed, m_countShown, m_setup.Engine);
            if (!asked) continue;
            index = asked->Index;
            pending = asked->GorillaPending;
        }
        m_hand = *hand;
        m_index = index;
        m_gorillaPending = pending;
        return true;
    }
    return false;
}

void FlashDrill::NextSituation() {
    if (!m_frame.Running) return;
    // Checked before a new hand is drawn: with Rounds at 20, the run ends on the call that finds
    // 20 rounds done.
    if (m_frame.DrillRounds >= m_setup.Options.Rounds) {
        m_frame.EndByItself();
        return;
    }
    m_waitCaption = "Wait";
    m_marked = -1;
    m_gorillaPending = false;
    m_allowed = AllowedActions(m_setup.Options);
    if (!DrawSituation()) {
        m_hasHand = false;
        if (Message)
            Message("There are no situations selected. Try changing the Situations or Hands option.");
        m_frame.EndDrill();
        return;
    }
    m_hasHand = true;
    // Needs the index that DrawSituation has just stored, and takes the previous count as an
    // input, so it must follow the draw.
    m_countShown = FlashCountShown(m_setup.Options, m_index, m_countShown, m_random);
    m_setup.Engine.Trace.TraceUserStep = -1;
    m_frame.QuestionPut();
    m_view.QuestionShown();
}

void FlashDrill::Answer(int answer, std::string_view typed) {
    DrillFrame& f = m_frame;
    // m_busy drops an answer that arrives while an earlier one is still being judged.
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
    if (!f.QuestionOpen || !m_hasHand) return;
    m_busy = true;
    bool right = false;
    if (IndexTest()) {
        // The index test judges the typed text alone; the answer number plays no part in whether
        // it is right.
        right = TypedIndexRight(typed, m_index);
    } else {
        int correct =
            FlashCorrectPlay(m_hand, answer, m_allowed, m_countShown, m_setup.DoubleAnyCards, m_setup.Engine);
        if (m_gorillaPending) {
            // While the step is pending, 6 is the only right answer. It scores nothing yet but
            // shows the same hand again for the real play: a count of 3 against an index of 2
            // gives "Deviate", a count of 1 gives "Basic".
            if (answer == 6) {
                m_gorillaPending = false;
                m_waitCaption = m_countShown >= m_index ? "Deviate" : "Basic";
                m_busy = false;
                m_view.QuestionShown();
                return;
            }
            correct = 6;
        }
        m_marked = correct;
        right = answer == correct;
    }
    m_lastRight = right;
    if (right) {
        m_marked = -1;
        m_busy = false;
        f.AcceptRightAnswer(false);
        return;
    }
    if (!Warn()) m_marked = -1;
    // Charged before the frame is told, so the mark and the error tables are up to date when the
    // view gets its feedback. AnswerFeedback calls Wrong only for time-outs, so this miss is not
    // charged twice.
    Wrong(answer, false);
    f.MissedAnswer(AnswerVerdict::Wrong, false);
    // A missed index has no button to mark, so the feedback stays up for 1.5 seconds and the drill
    // moves on. A missed play with warnings on keeps its situation, with the right button marked.
    if (Warn() && IndexTest()) {
        m_busy = false;
        m_waits.Delay(1.5);
        f.MoveOnAfterAnswer(true);
        return;
    }
    m_busy = false;
    if (!Warn()) f.MoveOnAfterAnswer(false);
}

void FlashDrill::Wrong(int answer, bool timedOut) {
    // A time-out brings no answer from the user, so the right play has not been worked out yet; 10
    // is passed in its place. For an answered hand, Answer has already set the mark.
    if (timedOut && !IndexTest())
        m_marked =
            FlashCorrectPlay(m_hand, 10, m_allowed, m_countShown, m_setup.DoubleAnyCards, m_setup.Engine);
    if (!Warn()) m_marked = -1;
    if (!m_setup.Options.ErrorSet()) m_log.Add(m_hand, m_countShown);
    ChargeFlashError(m_setup.Errors, m_setup.Engine.Trace, answer, IndexTest(), m_setup.Options.Situations);
    if (ErrorsChanged) ErrorsChanged(m_setup.Errors);
}

bool FlashDrill::Key(char key) {
    if (!m_frame.Running) return false;
    const std::vector<int> answers = FlashKeyAnswers(key, m_setup.DrillKeys);
    for (int a : answers)
        Answer(a);
    // True for any key that maps to an answer, even if Answer ignored it, for instance during a
    // pause.
    return !answers.empty();
}

void FlashDrill::PauseOrContinue() {
    if (!m_frame.Running) return;
    // The options can change during a pause, so the check from Prepare is repeated before
    // continuing.
    if (m_frame.Paused && !m_setup.Options.AnySituation()) {
        if (Message) Message("No situations have been selected");
        return;
    }
    m_marked = -1;
    // Pausing drops the hand, and Answer refuses to judge until NextSituation has drawn another.
    if (!m_frame.Paused) m_hasHand = false;
    m_frame.PauseOrContinue();
}

void FlashDrill::PlaySound(int effect) {
    // The right and wrong sounds belong to "Warn on Error".
    if ((effect == 1 || effect == 20) && !Warn()) return;
    m_view.PlaySound(effect);
}

void FlashDrill::AnswerFeedback(AnswerVerdict verdict, bool timedOut) {
    if (timedOut) {
        m_lastRight = false;
        // The miss is charged before the view hears of it, as in Answer, so the window can show
        // the marked play.
        Wrong(10, true);
    }
    m_view.AnswerFeedback(verdict, timedOut);
    if (timedOut && Warn() && IndexTest()) m_waits.Delay(1.5);
}

}  // namespace ovanta
