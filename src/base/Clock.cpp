/*
 * Supplies the real clock behind the Clock interface and the conversion of a wall time into local
 * calendar fields.
 */
#include "base/Clock.h"

#include <ctime>

namespace ovanta {

namespace {

class SystemClockImpl final : public Clock {
  public:
    SteadyPoint SteadyNow() const override { return std::chrono::steady_clock::now(); }
    WallPoint WallNow() const override { return std::chrono::system_clock::now(); }
};

}  // namespace

LocalTime Clock::ToLocalTime(WallPoint when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    // to_time_t may round; the milliseconds are measured from the second it chose.
    auto sinceSecond = std::chrono::duration_cast<std::chrono::milliseconds>(
        when - std::chrono::system_clock::from_time_t(t));
    // If the conversion rounded up, the difference is negative: 10.7 s taken as 11 gives -300 ms,
    // which becomes 0, so the result reads 11.000 and the millisecond field stays within 0 to 999.
    if (sinceSecond.count() < 0) sinceSecond = std::chrono::milliseconds{0};
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(sinceSecond.count())};
}

const Clock& SystemClock() {
    static const SystemClockImpl clock;
    return clock;
}

}  // namespace ovanta
