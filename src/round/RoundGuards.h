#pragma once

#include <cstdint>

#include "round/TableModel.h"
#include "round/TableView.h"

namespace ovanta {

struct RoundContext;

// Holds StepDepth up for one handler's step, however the step ends.
class StepDepthGuard {
  public:
    explicit StepDepthGuard(TableModel& model) : m_model(model) { ++m_model.StepDepth; }
    ~StepDepthGuard() { --m_model.StepDepth; }
    StepDepthGuard(const StepDepthGuard&) = delete;
    StepDepthGuard& operator=(const StepDepthGuard&) = delete;

  private:
    TableModel& m_model;
};

// Holds a draw batch open for one scope, however the scope ends. An inactive guard does nothing.
class BatchDrawGuard {
  public:
    explicit BatchDrawGuard(TableView& view, bool active = true) : m_view(active ? &view : nullptr) {
        if (m_view != nullptr) m_view->BeginBatchDraw();
    }
    ~BatchDrawGuard() {
        if (m_view != nullptr) m_view->EndBatchDraw();
    }
    BatchDrawGuard(const BatchDrawGuard&) = delete;
    BatchDrawGuard& operator=(const BatchDrawGuard&) = delete;

    // Closes what a fault in a view left open, so that what was drawn reaches the screen.
    static void CloseLeftOpen(TableView& view);

  private:
    TableView* m_view;
};

// The round moves to a new phase; handlers still waiting inside the old one must stop.
void MoveRoundTo(TableModel& model, RoundPhase phase);

// Taken before a wait; after the wait MovedOn() tells whether the round this flow served has
// moved on meanwhile (a handler ran inside the wait and started or ended a round).
class RoundEpochCheck {
  public:
    explicit RoundEpochCheck(const TableModel& model) : m_model(model), m_epoch(model.RoundEpoch) {}
    bool MovedOn() const { return m_model.RoundEpoch != m_epoch; }

  private:
    const TableModel& m_model;
    std::uint32_t m_epoch;
};

// The round's waits. Each answers whether the round that waited is still on: no handler inside the
// wait moved it on, the table was not given up meanwhile and the window was never closed. After a "no" the
// caller returns at once; the answer is about this wait only, so a caller that moved the phase itself before
// waiting still hears "yes".
[[nodiscard]] bool WaitOn(RoundContext& c, double seconds);
// The same with a fully responsive pause (it lasts while the user holds chips).
[[nodiscard]] bool PausableWaitOn(RoundContext& c, double seconds);
// The same between the frames of an animation the round draws itself (it lasts while the user holds
// chips, as a card's flight does).
[[nodiscard]] bool AnimationWaitOn(RoundContext& c, double seconds);

// The computer players' pace, read afresh from the table at each of their pauses
// (RoundHost::LivePlayerDelay); the table giving none: settingsPace.
double PlayerPause(RoundContext& c, double settingsPace);

}  // namespace ovanta
