/*
 * Adds one minute to a tournament's played time per call, counting from zero when the given time
 * is negative.
 */
#include "table_input/TournamentClock.h"

#include "base/Rounding.h"

namespace ovanta {

TournamentMinutes CountTournamentMinute(std::int32_t elapsedMs) {
    TournamentMinutes next;
    next.ElapsedMs = ClampTo32(std::int64_t{elapsedMs < 0 ? 0 : elapsedMs} + kMinuteMs);
    next.MinutesPlayed = ClampTo16(DivideRoundHalfEven(next.ElapsedMs, kMinuteMs));
    return next;
}

}  // namespace ovanta
