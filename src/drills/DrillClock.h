#pragma once

#include <optional>

#include "base/Random.h"

namespace ovanta {

enum class DrillTimerMode { Automatic = 0, CountDown = 1, CountUp = 2 };

// What the drill clock shows at one moment of a run.
struct DrillClockReading {
    int Shown = 0;     // seconds on the clock: the time left in Count Down, else the time used
    int Elapsed = 0;   // whole seconds since the start
    bool Red = false;  // past the alarm in Count Down
    // Rounds per minute of the elapsed time, to one decimal; none while the clock shows no
    // time left or none used (the speed panel is blank then, and the run rates 0).
    std::optional<double> Speed;
};

// elapsedSeconds comes from the monotonic clock, so no midnight correction is needed.
DrillClockReading ReadDrillClock(DrillTimerMode mode, double elapsedSeconds, int alarmSeconds, int rounds);

// Whether the alarm is due at this reading; the frame sounds it once per run.
bool AlarmDue(DrillTimerMode mode, const DrillClockReading& reading, int alarmSeconds);

// Cards to deal before the next question: none during a "Quick Count", one per card, or the
// resolution's size (8, 16 or 36) times a random factor between one half and one and a half.
int ChooseGroupSize(bool quickCount, int resolution, RandomEngine& random);

inline constexpr int kNoQuestion = 9999;

}  // namespace ovanta
