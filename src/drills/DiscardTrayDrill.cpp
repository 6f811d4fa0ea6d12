/*
 * Runs the discard tray drill by joining a drill frame, which holds the run's state and calls back
 * for rounds, with the pad, its faces and the current question. NextDrillRound builds a fresh pad,
 * draws a question, shows it and then reports it as put. PadClick judges a click, marks the button
 * and passes the verdict to the frame. The cleared flag is taken from the frame when the pad is
 * rebuilt, so a change of Running or Paused shows only after a rebuild.
 */
#include "drills/DiscardTrayDrill.h"

#include <chrono>

namespace ovanta {

DrillPolicy DiscardTrayPolicy() {
    DrillPolicy p;
    p.Kind = DrillKind::DiscardTray;
    p.K = 100;
    p.ReportType = 5;
    p.HelpDuringRun = 210;
    p.HelpAfterRun = 45;
    p.GaugeMaximum = 50;
    p.SubDrillFirst = 0;
    p.SubDrillLast = kDepthDrillCount - 1;
    p.AppendOnlyNearShoeEnd = false;
    p.AppendOnlyScoredRuns = true;
    p.ClockIncludesCountdown = false;
    p.RightAnswerPause = 0.1;
    // No cards are dealt: the first question comes at the end of the countdown.
    p.FirstStepAfter = 0;
    p.NextAfterAnswer = true;
    return p;
}

DiscardTrayDrill::DiscardTrayDrill(DiscardTrayDrillSetup setup, RandomEngine& random, Waits& waits,
                                   DrillWaiter& waiter, DiscardTrayView& view)
    : m_setup(std::move(setup)),
      m_random(random),
      m_waits(waits),
      m_view(view),
      m_frame(PolicyFor(*this), waits, waiter, static_cast<DrillFrameView&>(*this)) {
    // Calls the free function, since the member of the same name would also call the view during
    // construction.
    m_pad = ovanta::BuildDepthPad(m_setup.Options, m_setup.TenTag, m_setup.SmallArea);
}

DrillPolicy DiscardTrayDrill::PolicyFor(DiscardTrayDrill& drill) {
    DrillPolicy p = DiscardTrayPolicy();
    // The callbacks keep a reference to the drill, so it must stay at one address for as long as
    // the frame may call them.
    p.NextRound = [&drill] { drill.NextDrillRound(); };
    // A right answer puts a fresh pad up before the next question.
    p.QuestionClosed = [&drill](bool) { drill.BuildDepthPad(); };
    return p;
}

void DiscardTrayDrill::BuildDepthPad() {
    m_pad = ovanta::BuildDepthPad(m_setup.Options, m_setup.TenTag, m_setup.SmallArea);
    for (auto& row : m_faces)
        row.fill(DepthFace::Plain);
    m_padCleared = !m_frame.Running || m_frame.Paused;
    m_view.PadChanged();
}

DepthFace DiscardTrayDrill::Face(int row, int column) const {
    if (!m_pad.HasButton(row, column)) return DepthFace::Plain;
    return m_faces[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void DiscardTrayDrill::Start() {
    DrillRunSettings s;
    const DepthDrillOptions& o = m_setup.Options;
    s.TimerMode = static_cast<DrillTimerMode>(std::clamp(o.TimerMode, 0, 2));
    s.StepSeconds = 0;
    s.TestSpeed = o.Speed;
    s.Countdown = m_setup.Countdown;
    s.RatingBalance = m_setup.RatingBalance;
    s.SubDrill = o.SubDrill;
    s.Decks = o.Decks;
    // With no question set, PadClick refuses clicks until a round has drawn one. m_lastAnswer is
    // kept, so a new run does not open with the previous answer if another is possible.
    m_question.reset();
    m_frame.StartDrill(s);
}

void DiscardTrayDrill::Stop() {
    if (!m_frame.Running) return;
    m_frame.EndDrill();
    m_question.reset();
    BuildDepthPad();
}

void DiscardTrayDrill::Close() {
    m_frame.Close();
}

void DiscardTrayDrill::NextDrillRound() {
    const DepthDrillOptions& o = m_setup.Options;
    // Auto ends here before a question past the limit is drawn; the count modes have no such limit
    // in this method.
    if (o.TimerMode == 0 && m_frame.DrillRounds >= o.AutoRounds) {
        m_frame.EndByItself();
        m_question.reset();
        BuildDepthPad();
        return;
    }
    BuildDepthPad();
    m_question = NextDepthQuestion(o, m_pad, m_lastAnswer, [this] { return m_random.Rnd(); });
    m_lastAnswer = m_question->AnswerUnits;
    m_view.ShowQuestion(*m_question);
    // Put last, so that drawing the tray does not count against the question's time.
    m_frame.QuestionPut();
}

void DiscardTrayDrill::SetFace(int x, int y, DepthFace face) {
    const int row = y / kDepthButtonHeight;
    const int column = x / kDepthButtonWidth;
    if (x < 0 || y < 0 || !m_pad.HasButton(row, column)) return;
    m_faces[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = face;
    m_view.PadChanged();
}

void DiscardTrayDrill::RevealRight() {
    // The cell's top left pixel divides back to its own row and column in SetFace.
    if (m_question) SetFace(m_question->Cells.X[0], m_question->Cells.Y[0], DepthFace::Revealed);
}

void DiscardTrayDrill::PadClick(int x, int y) {
    if (!m_question || !m_frame.Running || !m_frame.QuestionOpen) return;
    const DepthClick click = JudgeDepthClick(m_pad, m_question->Cells, x, y, false, m_padCleared);
    switch (click) {
        case DepthClick::Ignored:
            return;
        case DepthClick::Right:
            // Marked before the frame is told, because closing the question rebuilds the pad and
            // wipes the faces.
            SetFace(x, y, DepthFace::Taken);
            m_frame.AcceptRightAnswer(false);
            return;
        case DepthClick::Near:
        case DepthClick::Wrong:
            SetFace(x, y, click == DepthClick::Near ? DepthFace::Near : DepthFace::Wrong);
            m_frame.MissedAnswer(click == DepthClick::Near ? AnswerVerdict::Near : AnswerVerdict::Wrong,
                                 false);
            m_waits.Delay(0.2);
            // Tested anew after the delay, so a run that stopped or paused meanwhile gets no
            // reveal.
            if (m_frame.Running && m_frame.QuestionOpen) RevealRight();
            return;
    }
}

void DiscardTrayDrill::AnswerFeedback(AnswerVerdict verdict, bool timedOut) {
    if (timedOut) RevealRight();
    m_view.AnswerFeedback(verdict, timedOut);
}

void DiscardTrayDrill::PauseOrContinue() {
    if (!m_frame.Running) return;
    if (!m_frame.Paused) {
        // The question on show is dropped; the counts stay as they are.
        m_frame.QuestionOpen = false;
        m_frame.PeekEnabled = true;
        m_pausedAt = m_frame.Now();
        m_frame.PeekClicked();
        m_question.reset();
        // Comes after PeekClicked, so that the rebuild sees the pause and clears the pad.
        BuildDepthPad();
        return;
    }
    // The clock starts again where it stopped.
    if (m_frame.DrillStartTime) {
        // Moving the start by the length of the pause keeps the time used: a run started at 100 s,
        // paused at 130 and continued at 150 then counts from 120, still 30 s.
        const auto paused = std::chrono::duration<double>(m_frame.Now() - m_pausedAt);
        *m_frame.DrillStartTime += std::chrono::duration_cast<Clock::SteadyPoint::duration>(paused);
    }
    const bool automatic = m_setup.Options.TimerMode == 0;
    if (!automatic) {
        m_frame.PeekClicked();
        BuildDepthPad();
        // The dropped question is replaced here, unless the run has ended or a question is already
        // open.
        if (m_frame.Running && !m_frame.QuestionOpen) NextDrillRound();
        return;
    }
    // Paused is still set at this point, so the pad stays cleared; NextDrillRound builds it again
    // with the next question.
    BuildDepthPad();
    m_frame.PeekClicked();
}

}  // namespace ovanta
