#pragma once

#include <array>
#include <optional>

#include "base/Random.h"
#include "drills/DepthQuestion.h"
#include "drills/DrillFrame.h"
#include "drills/DrillOptions.h"

namespace ovanta {

// The pad's button faces: plain, taken (right answer given), wrong, revealed (the right answer
// after a miss), near.
enum class DepthFace { Plain = 0, Taken = 1, Wrong = 2, Revealed = 3, Near = 4 };

// The window side of the discard tray drill, besides the frame's.
class DiscardTrayView : public DrillFrameView {
  public:
    // The pad was built anew or a face changed.
    virtual void PadChanged() {}
    // A question is up: draw the tray at its fill, show the aces' count.
    virtual void ShowQuestion(const DepthQuestion& /*question*/) {}
};

struct DiscardTrayDrillSetup {
    DepthDrillOptions Options;
    int Countdown = 2;
    int RatingBalance = 2;
    int TenTag = -10;        // the ten-value cards' tag in tenths
    bool SmallArea = false;  // drill area of size class 0
};

// The discard tray drills on the drill frame: the pad, the questions, the scoring of clicks and
// time-outs, pause and continue.
class DiscardTrayDrill : private DrillFrameView {
  public:
    DiscardTrayDrill(DiscardTrayDrillSetup setup, RandomEngine& random, Waits& waits, DrillWaiter& waiter,
                     DiscardTrayView& view);

    DrillFrame& Frame() { return m_frame; }
    const DrillFrame& Frame() const { return m_frame; }
    const DiscardTrayDrillSetup& Setup() const { return m_setup; }
    void SetOptions(const DepthDrillOptions& options) { m_setup.Options = options; }
    void SetSmallArea(bool small) { m_setup.SmallArea = small; }
    void SetTenTag(int tag) { m_setup.TenTag = tag; }

    // "&Launch"/"&Start": a run with the options in force (the Auto box is read before).
    void Start();
    // "S&top".
    void Stop();
    // "&Pause" and "&Continue"; ignored while no run is on.
    void PauseOrContinue();
    // A click at pixel (x, y) of the pad.
    void PadClick(int x, int y);
    // The window is going: loops end, nothing is stored.
    void Close();

    void BuildDepthPad();
    const DepthPad& Pad() const { return m_pad; }
    bool PadCleared() const { return m_padCleared; }
    DepthFace Face(int row, int column) const;
    const std::optional<DepthQuestion>& Question() const { return m_question; }
    int LastAnswerUnits() const { return m_lastAnswer; }
    bool Paused() const { return m_frame.Paused; }

  private:
    static DrillPolicy PolicyFor(DiscardTrayDrill& drill);
    void NextDrillRound();
    void SetFace(int x, int y, DepthFace face);
    void RevealRight();

    // DrillFrameView: the frame's calls, passed on to the window.
    void ShowCountdown(int value) override { m_view.ShowCountdown(value); }
    void HideCountdown() override { m_view.HideCountdown(); }
    void RunStateChanged() override { m_view.RunStateChanged(); }
    void ClockChanged() override { m_view.ClockChanged(); }
    void AccuracyChanged() override { m_view.AccuracyChanged(); }
    void ShowResults() override { m_view.ShowResults(); }
    void CloseWindow() override { m_view.CloseWindow(); }
    void PlaySound(int effect) override { m_view.PlaySound(effect); }
    void AnswerFeedback(AnswerVerdict verdict, bool timedOut) override;
    void PeekChanged() override { m_view.PeekChanged(); }
    void AppendFailed(const PlayerFileStatus& status) override { m_view.AppendFailed(status); }
    void TimeUpChanged() override { m_view.TimeUpChanged(); }

    DiscardTrayDrillSetup m_setup;
    RandomEngine& m_random;
    Waits& m_waits;
    DiscardTrayView& m_view;
    DrillFrame m_frame;
    DepthPad m_pad;
    std::array<std::array<DepthFace, kDepthPadColumns>, kDepthPadMaxRows> m_faces{};
    bool m_padCleared = true;
    std::optional<DepthQuestion> m_question;
    int m_lastAnswer = 0;
    double m_pausedAt = 0;
};

DrillPolicy DiscardTrayPolicy();

}  // namespace ovanta
