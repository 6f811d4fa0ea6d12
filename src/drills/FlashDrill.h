#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "base/Waits.h"
#include "drills/DrillFrame.h"
#include "drills/DrillOptions.h"
#include "drills/FlashOptions.h"
#include "drills/FlashRound.h"

namespace ovanta {

// What a flash card run works on: copies, so the table's own state is never touched.
struct FlashDrillSetup {
    FlashDrillOptions Options;
    GeneralDrillOptions General;
    FlashEngine Engine;
    ErrorTablesRecord Errors;
    StrategyMaskRecord DrillCells;
    std::string DrillKeys;        // hit, stand, split, surrender, double
    bool DoubleAnyCards = false;  // option 15
};

DrillPolicy FlashPolicy();

// The flash card drill: situations drawn from the list, answered, judged and charged.
class FlashDrill : private DrillFrameView {
  public:
    FlashDrill(FlashDrillSetup setup, RandomEngine& random, Waits& waits, DrillWaiter& waiter,
               DrillFrameView& view);

    DrillFrame& Frame() { return m_frame; }
    const DrillFrame& Frame() const { return m_frame; }
    const FlashDrillSetup& Setup() const { return m_setup; }
    FlashDrillSetup& Setup() { return m_setup; }
    void SetOptions(const FlashDrillOptions& options) { m_setup.Options = options; }

    // The launch's checks and list; the message that refuses the run, empty when it may start.
    std::string Prepare();
    // Runs the countdown and the run loop; returns when the run is paused or over.
    void Start();
    // An answer: 0 hit, 1 stand, 2 double, 3 split, 4 surrender, 6 the "W" step. With "Index
    // Test" the typed text is judged instead.
    void Answer(int answer, std::string_view typed = {});
    // A key of the drill window; false when it answered nothing.
    bool Key(char key);
    void PauseOrContinue();

    // The round on show.
    bool HasSituation() const { return m_hasHand; }
    const FlashHand& Hand() const { return m_hand; }
    int CountShown() const { return m_countShown; }
    int IndexUsed() const { return m_index; }
    bool GorillaPending() const { return m_gorillaPending; }
    const std::string& WaitCaption() const { return m_waitCaption; }
    int MarkedButton() const { return m_marked; }
    const std::vector<FlashSituation>& List() const { return m_list; }
    const FlashMissLog& MissLog() const { return m_log; }
    const ErrorTablesRecord& Errors() const { return m_setup.Errors; }
    bool LastRight() const { return m_lastRight; }

    // Shown with the window's message box.
    std::function<void(const std::string&)> Message;
    // An answer while paused: the "Warning" box (unset: Message).
    std::function<void(const std::string&)> PausedWarning;
    // After each wrong answer the error tables are written whole.
    std::function<void(const ErrorTablesRecord&)> ErrorsChanged;

  private:
    void NextSituation();
    bool DrawSituation();
    void Wrong(int answer, bool timedOut);
    bool Warn() const { return m_setup.Options.Testing == 0; }
    bool IndexTest() const { return m_setup.Options.Count == kCountIndexTest; }

    // DrillFrameView: the window's, with the drill's own steps between.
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

    FlashDrillSetup m_setup;
    RandomEngine& m_random;
    Waits& m_waits;
    DrillFrameView& m_view;
    DrillFrame m_frame;
    std::vector<FlashSituation> m_list;
    FlashHand m_hand;
    bool m_hasHand = false;
    FlashAllowed m_allowed;
    int m_countShown = 0;
    int m_index = 0;
    bool m_gorillaPending = false;
    std::string m_waitCaption = "Wait";
    int m_marked = -1;
    bool m_busy = false;
    bool m_lastRight = false;
    FlashMissLog m_log;
};

}  // namespace ovanta
