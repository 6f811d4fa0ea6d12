/*
 * Keeps the two counters that tell nested handlers where they stand. StepDepth holds the running
 * steps plus the requests queued beyond the limit, and RoundEpoch goes up with each phase move.
 * The waits and questions share StillOnAfter, which compares the state before and after the pause.
 */
#include "round/RoundGuards.h"

#include "base/Waits.h"
#include "round/RoundContext.h"

namespace ovanta {

bool QueueStepRequest(TableModel& model) {
    // False leaves StepDepth untouched. With 3 steps running, a request raises it to 4, and
    // TakeQueuedStepRequest brings it back to 3.
    if (model.StepDepth < kMaxNestedSteps) return false;
    ++model.StepDepth;
    return true;
}

bool TakeQueuedStepRequest(TableModel& model) {
    if (model.StepDepth <= kMaxNestedSteps) return false;
    --model.StepDepth;
    return true;
}

void DropQueuedStepRequests(TableModel& model) {
    // Only the outermost steps count beyond the limit, and those are kMaxNestedSteps running.
    if (model.StepDepth > kMaxNestedSteps) model.StepDepth = kMaxNestedSteps;
}

void MoveRoundTo(TableModel& model, RoundPhase phase) {
    model.Phase = phase;
    ++model.RoundEpoch;
}

namespace {

template <typename Pause>
bool StillOnAfter(const TableModel& t, Pause pause) {
    // Taken before the pause, because a handler running inside it may call MoveRoundTo.
    const RoundEpochCheck epoch(t);
    // A table away before the wait (a window over it) is not one given up during it.
    const bool awayBefore = t.TableAway;
    // On a closed table the pause, or the question, is not run at all.
    if (t.TableClosed) return false;
    pause();
    return !t.TableClosed && !epoch.MovedOn() && (awayBefore || !t.TableAway);
}

}  // namespace

bool WaitOn(RoundContext& c, double seconds) {
    return StillOnAfter(c.Table, [&] { c.RoundWaits.Delay(seconds); });
}

bool PausableWaitOn(RoundContext& c, double seconds) {
    return StillOnAfter(c.Table, [&] { c.RoundWaits.PausableWait(seconds); });
}

bool AnimationWaitOn(RoundContext& c, double seconds) {
    return StillOnAfter(c.Table, [&] { c.RoundWaits.AnimationDelay(seconds); });
}

bool AskOn(RoundContext& c, const std::function<void()>& ask) {
    return StillOnAfter(c.Table, ask);
}

double PlayerPause(RoundContext& c, double settingsPace) {
    return c.Host.LivePlayerDelay().value_or(settingsPace);
}

void BatchDrawGuard::CloseLeftOpen(TableView& view) {
    // The count is read once, so the loop ends whatever EndBatchDraw does to it.
    for (int open = view.OpenBatches(); open > 0; --open)
        view.EndBatchDraw();
}

}  // namespace ovanta
