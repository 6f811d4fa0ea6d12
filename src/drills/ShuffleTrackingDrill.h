#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Random.h"
#include "drills/DrillFrame.h"
#include "drills/StackDrillRound.h"

namespace ovanta {

// One posed round of the shuffle-tracking drills.
struct StackRound {
    StackDrillKind Drill = StackDrillKind::CutPractice;
    StackLayout Layout = StackLayout::Standing;
    int Cards = 312;
    int Shown = 0;   // the number asked (Cut Practice) or drawn (the other player's cut)
    int Target = 0;  // the answer; the card code in Nicknames
    int Unit = 1;    // cards per counted position: the segment size "by Segment"
    int Width = 207;
    int Margin = -2;
    int CutGap = 0;
    bool RandomPlace = false;
    double PlaceX = 0.5;  // the frame's place in the drill area with "Random Locations"
    double PlaceY = 0.5;
    bool Answered = false;
    bool Wrong = false;
    std::optional<StackVerdict> Verdict;
    std::optional<CutVerdictMarks> Marks;  // Cut Practice's band and line
};

// An answer: a click on the picture (x, y) with the box's text, Enter in the box, or a time-out.
struct StackAnswer {
    bool TimedOut = false;
    int X = 0;
    int Y = 0;
    bool Click = false;
    std::string Typed;
};

// The window side of the shuffle-tracking drills, besides the frame's.
class StackDrillView : public DrillFrameView {
  public:
    // A round is posed: size the picture, show the prompt, draw the whole stack or the card.
    virtual void ShowRound(const StackRound& /*round*/) {}
    // One frame of the other player's cut at gap step n; marks after the last.
    virtual void DrawCutFrame(const StackRound& /*round*/, int /*n*/, bool /*last*/) {}
    // The verdict: colours, the shown answer, Cut Practice's marks.
    virtual void ShowVerdict(const StackRound& /*round*/) {}
    // An answer while paused ("Warning").
    virtual void PausedWarning() {}
};

struct ShuffleTrackingSetup {
    StackDrillOptions Options;
    int Countdown = 2;
    int RatingBalance = 2;
    // The nickname of a card code 1..52, UTF-8.
    std::function<std::string(int card)> Nickname;
};

// The shuffle-tracking drills on the drill frame: posing, drawing, judging, pacing and pausing.
// DrillRounds counts the rounds posed, the current one included.
class ShuffleTrackingDrill : private DrillFrameView {
  public:
    ShuffleTrackingDrill(ShuffleTrackingSetup setup, RandomEngine& random, Waits& waits, DrillWaiter& waiter,
                         StackDrillView& view);

    DrillFrame& Frame() { return m_frame; }
    const DrillFrame& Frame() const { return m_frame; }
    const ShuffleTrackingSetup& Setup() const { return m_setup; }
    void SetOptions(const StackDrillOptions& options) { m_setup.Options = options; }
    // The extra pixels of the other player's cut, from the screen's layout.
    void SetCutGap(int gap) { m_cutGap = gap; }
    int CutGap() const { return m_cutGap; }

    void StartDrill();
    void EndDrill();
    void PauseDrill();
    void JudgeAnswer(const StackAnswer& answer);
    // The window is going: loops end, nothing more is judged or stored.
    void Close();
    // The screen was laid out again: the stack is drawn again (the animation replays), a
    // nickname round shows a new card.
    void Redraw();

    const std::optional<StackRound>& Round() const { return m_round; }
    bool Paused() const { return m_frame.Paused; }
    bool AnswerBusy() const { return m_answerBusy; }
    double RoundStartTime = 0;

  private:
    static DrillPolicy PolicyFor(ShuffleTrackingDrill& drill);
    void NextDrillRound();
    void DrawShuffleStack();
    void AutoDrillLoop();
    bool Live() const { return m_frame.Running && !m_frame.DrillClosing; }

    // DrillFrameView: the frame's calls, passed on to the window.
    void ShowCountdown(int value) override { m_view.ShowCountdown(value); }
    void HideCountdown() override { m_view.HideCountdown(); }
    void RunStateChanged() override { m_view.RunStateChanged(); }
    void ClockChanged() override { m_view.ClockChanged(); }
    void AccuracyChanged() override { m_view.AccuracyChanged(); }
    void ShowResults() override { m_view.ShowResults(); }
    void CloseWindow() override { m_view.CloseWindow(); }
    void PlaySound(int effect) override { m_view.PlaySound(effect); }
    void PeekChanged() override { m_view.PeekChanged(); }
    void AppendFailed(const PlayerFileStatus& status) override { m_view.AppendFailed(status); }
    void TimeUpChanged() override { m_view.TimeUpChanged(); }

    ShuffleTrackingSetup m_setup;
    RandomEngine& m_random;
    Waits& m_waits;
    DrillWaiter& m_waiter;
    StackDrillView& m_view;
    DrillFrame m_frame;
    std::optional<StackRound> m_round;
    int m_cutGap = 24;
    bool m_posePending = false;
    bool m_answerBusy = false;
    int m_roundNumber = 0;
    double m_pausedAt = 0;
};

DrillPolicy ShuffleTrackingPolicy();

}  // namespace ovanta
