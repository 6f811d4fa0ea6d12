/*
 * Works out a drill's clock reading, whether its alarm is due and how many cards come before a
 * question, keeping no state between calls.
 */
#include "drills/DrillClock.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {

DrillClockReading ReadDrillClock(DrillTimerMode mode, double elapsedSeconds, int alarmSeconds, int rounds) {
    DrillClockReading r;
    r.Elapsed = RoundToInt(std::max(0.0, elapsedSeconds));
    // May go negative: an alarm of 60 after 75 seconds shows -15.
    r.Shown = mode == DrillTimerMode::CountDown ? alarmSeconds - r.Elapsed : r.Elapsed;
    r.Red = r.Shown < 0;
    if (r.Shown > 0 && r.Elapsed > 0) {
        // 20 rounds in 90 seconds give 13.3; the test above also keeps a zero time out of the
        // division.
        const double perMinute = rounds / (r.Elapsed / 60.0);
        r.Speed = static_cast<double>(RoundHalfEven(perMinute * 10.0)) / 10.0;
    }
    return r;
}

bool AlarmDue(DrillTimerMode mode, const DrillClockReading& reading, int alarmSeconds) {
    switch (mode) {
        case DrillTimerMode::CountDown:
            return reading.Shown <= 0;
        case DrillTimerMode::CountUp:
            return reading.Shown >= alarmSeconds;
        case DrillTimerMode::Automatic:
            break;
    }
    return false;
}

int ChooseGroupSize(bool quickCount, int resolution, RandomEngine& random) {
    if (quickCount) return kNoQuestion;
    static constexpr int kSizes[] = {1, 8, 16, 36};
    const int r = std::clamp(resolution, 0, 3);
    if (r == 0) return 1;
    // Size 8 spreads over about 4 to 12 cards.
    return static_cast<int>(RoundHalfEven(kSizes[r] * (random.Rnd() + 0.5)));
}

}  // namespace ovanta
