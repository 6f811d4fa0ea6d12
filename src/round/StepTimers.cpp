/*
 * Drives the dealing that goes on without waiting for the user, and puts back the last bets.
 * ArmStepTimer starts the timer for the betting window, and OnStepTimerTick tells the caller what
 * a tick means for the table's present state. ContinueRequested links the two: a tick that comes
 * too early sets it, and arming the timer again clears it.
 */
#include "round/StepTimers.h"

#include "base/Rounding.h"
#include "engine/OptionNumbers.h"
#include "round/HandMoney.h"
#include "round/Rebet.h"
#include "round/RoundContext.h"
#include "round/RoundGuards.h"
#include "round/TableView.h"

namespace ovanta {

std::optional<int> StepTimerInterval(bool gameStarted, const OptionFlags& options, bool playing,
                                     float betInsureTime) {
    if (!gameStarted || !options.On(Opt::DealerDoesntWaitForBet) || !playing) return std::nullopt;
    // Exact halves go to the even number: 0.0625 seconds is 62.5 ms and becomes 62. The clamp to
    // between 0 and one day is done in 64 bits, so the cast to int cannot overflow.
    const std::int64_t ms = RoundHalfEven(static_cast<double>(betInsureTime) * 1000.0);
    return static_cast<int>(std::clamp<std::int64_t>(ms, 0, 24 * 3600 * 1000));
}

void ArmStepTimer(RoundContext& ctx, bool playing, float betInsureTime) {
    const std::optional<int> interval =
        StepTimerInterval(ctx.Table.GameStarted, ctx.Options, playing, betInsureTime);
    // This exit comes before any change, so a queued ContinueRequested survives it.
    if (!interval || ctx.Table.TableClosed) return;
    // A paused table waits for the person however many rounds end meanwhile; a deal queued before
    // the pause is dropped with the timer's.
    if (ctx.Table.GamePaused) {
        ctx.Table.ContinueRequested = false;
        return;
    }
    ctx.View.StopStepTimer();
    ctx.View.ArmStepTimer(*interval);
    ctx.Table.ContinueRequested = false;
}

StepTimerTick OnStepTimerTick(TableModel& table, bool tournament, bool rotateFirstBet) {
    // This test comes first so that a tick during a hand queues nothing.
    if (table.HandInProgress) return StepTimerTick::KeepTicking;
    if (!table.StepAllowed) {
        table.ContinueRequested = true;
        return StepTimerTick::Queued;
    }
    if (tournament && rotateFirstBet) table.ContinueRequested = true;
    if (rotateFirstBet && table.PendingBetTurn == 1) return StepTimerTick::ResumeBettors;
    return StepTimerTick::Deal;
}

bool RunRebet(RoundContext& ctx, bool humansTournament) {
    const RebetResult result = Rebet(ctx.Table, humansTournament, ctx.Options);
    if (!result.Ran) return false;
    const UserSeats& spots = ctx.Table.UserSpots;
    for (int hand : {int{spots.First}, int{spots.Second}, int{spots.Third}}) {
        if (hand <= 0) continue;
        // A notice can let another deal start, so a false answer ends the whole rebet before any
        // further spot or the bankroll is drawn.
        for (int shortHand : result.NotEnoughMoney) {
            // A deal asked for inside the box dealt already: this one deals nothing.
            if (shortHand == hand && !AskOn(ctx, [&] { ctx.Host.ShowNotice("Not enough money"); }))
                return false;
        }
        DrawHandMoney(ctx, hand, 0);
    }
    if (!ctx.SkipDrawing) ctx.View.DrawBankroll(ctx.Table.Bankroll, -1, DrawMode::Show);
    return true;
}

}  // namespace ovanta
