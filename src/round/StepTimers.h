#pragma once

#include <algorithm>
#include <optional>

namespace ovanta {

class OptionFlags;
struct RoundContext;
struct TableModel;

// The step timer's interval in milliseconds, or nothing when it stays off: it runs only under
// option 110 (the dealer doesn't wait for bets), once the game has started, in ordinary play or a
// running tournament. The interval is the betting window rounded half to even.
std::optional<int> StepTimerInterval(bool gameStarted, const OptionFlags& options, bool playing,
                                     float betInsureTime);

// Arms the one-shot step timer (Timer1) as above and clears ContinueRequested; a paused table
// (GamePaused) keeps it off and drops a deal queued before the pause.
void ArmStepTimer(RoundContext& ctx, bool playing, float betInsureTime);

enum class StepTimerTick {
    KeepTicking,    // a hand runs: the tick is ignored, the timer stays on
    Queued,         // a betting phase runs: it runs the step when it ends
    ResumeBettors,  // turn-taking waits at a bettor: the walk goes on
    Deal,           // the dealer deals
};

// A tick of the step timer. Every outcome but KeepTicking has switched the timer off.
StepTimerTick OnStepTimerTick(TableModel& table, bool tournament, bool rotateFirstBet);

// Puts last round's bets back on the user's spots, tells of each spot the bankroll cannot cover
// ("Not enough money"), redraws the spots and the bankroll. True when it ran and the table still
// waits for the deal (no deal was made inside a notice): the caller deals.
[[nodiscard]] bool RunRebet(RoundContext& ctx, bool humansTournament);

}  // namespace ovanta
