#pragma once

#include <cstdint>
#include <functional>

#include "round/TableModel.h"
#include "round/TableView.h"

namespace ovanta {

struct RoundContext;

// Steps nest this deep; a request beyond waits, counted in StepDepth, for the outermost step.
constexpr int kMaxNestedSteps = 3;

// Holds StepDepth up for one handler's step, however the step ends. StepDepth is written here and
// by the queue functions below only: a reset inside a running step would leave it below zero.
class StepDepthGuard {
  public:
    explicit StepDepthGuard(TableModel& model) : m_model(model) { ++m_model.StepDepth; }
    ~StepDepthGuard() { --m_model.StepDepth; }
    StepDepthGuard(const StepDepthGuard&) = delete;
    StepDepthGuard& operator=(const StepDepthGuard&) = delete;

  private:
    TableModel& m_model;
};

// A step asked for while kMaxNestedSteps run is counted for the outermost step to replay: true.
bool QueueStepRequest(TableModel& model);
// The outermost step takes one queued request to replay; false when none waits.
bool TakeQueuedStepRequest(TableModel& model);
// Between rounds the requests still queued are dropped; the steps running keep their count.
void DropQueuedStepRequests(TableModel& model);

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

// A question or notice the host shows runs a nested loop as a wait does, and answers the same:
// whether the round that asked is still on.
[[nodiscard]] bool AskOn(RoundContext& c, const std::function<void()>& ask);

// The computer players' pace, read afresh from the table at each of their pauses
// (RoundHost::LivePlayerDelay); the table giving none: settingsPace.
double PlayerPause(RoundContext& c, double settingsPace);

}  // namespace ovanta
