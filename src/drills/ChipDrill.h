#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Random.h"
#include "base/Waits.h"
#include "drills/ChipQuestion.h"
#include "drills/DrillFrame.h"
#include "drills/DrillOptions.h"

namespace ovanta {

DrillPolicy ChipPolicy();

// The chip drill: random stacks whose total is typed, exact or within the tolerance.
class ChipDrill : private DrillFrameView {
  public:
    ChipDrill(ChipDrillOptions options, GeneralDrillOptions general, RandomEngine& random, Waits& waits,
              DrillWaiter& waiter, DrillFrameView& view);

    DrillFrame& Frame() { return m_frame; }
    const DrillFrame& Frame() const { return m_frame; }
    const ChipDrillOptions& Options() const { return m_options; }
    void SetOptions(const ChipDrillOptions& options) { m_options = options; }
    void SetPicture(const ChipPicture& picture) { m_picture = picture; }

    // The launch's checks; the message that refuses the run, empty when it may start.
    std::string Prepare() const;
    void Start();
    // Enter in the answer box.
    void Answer(std::string_view typed);
    void PauseOrContinue();

    const ChipQuestion& Question() const { return m_question; }
    bool HasQuestion() const { return m_hasQuestion; }
    ChipVerdict LastVerdict() const { return m_verdict; }

    std::function<void(const std::string&)> Message;
    // An answer while paused: the "Warning" box (unset: Message).
    std::function<void(const std::string&)> PausedWarning;
    // What the answer box holds when the time runs out.
    std::function<std::string()> BoxText;

  private:
    void NextQuestion();
    bool Warn() const { return m_options.Testing == 0; }

    void ShowCountdown(int value) override { m_view.ShowCountdown(value); }
    void HideCountdown() override { m_view.HideCountdown(); }
    void RunStateChanged() override { m_view.RunStateChanged(); }
    void ClockChanged() override { m_view.ClockChanged(); }
    void AccuracyChanged() override { m_view.AccuracyChanged(); }
    void ShowResults() override { m_view.ShowResults(); }
    void CloseWindow() override { m_view.CloseWindow(); }
    void PlaySound(int effect) override;
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override { m_view.PeekChanged(); }
    void AppendFailed(const PlayerFileStatus& status) override { m_view.AppendFailed(status); }
    void TimeUpChanged() override { m_view.TimeUpChanged(); }

    ChipDrillOptions m_options;
    GeneralDrillOptions m_general;
    RandomEngine& m_random;
    Waits& m_waits;
    DrillFrameView& m_view;
    DrillFrame m_frame;
    ChipPicture m_picture;
    ChipQuestion m_question;
    bool m_hasQuestion = false;
    bool m_busy = false;
    // After a reviewed miss the first Enter in the next question's empty box only goes on.
    bool m_goOnPending = false;
    ChipVerdict m_verdict = ChipVerdict::Right;
};

}  // namespace ovanta
