#pragma once

#include <cstdint>

namespace ovanta {

// The timed tournament round's minute timer: each tick adds a minute to the milliseconds played,
// and the minutes shown are those milliseconds in whole minutes, rounded half to even. Both stay
// within their fields however long the round runs.
struct TournamentMinutes {
    std::int32_t ElapsedMs = 0;
    std::int16_t MinutesPlayed = 0;
};
inline constexpr std::int32_t kMinuteMs = 60000;
TournamentMinutes CountTournamentMinute(std::int32_t elapsedMs);

}  // namespace ovanta
