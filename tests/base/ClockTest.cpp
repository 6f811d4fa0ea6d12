/*
 * Checks that a wall time splits into local calendar fields down to the millisecond, and that a
 * clock moved by hand keeps its steady and wall times in step.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "base/Clock.h"

namespace ovanta {
namespace {

using namespace std::chrono_literals;

// A local time made by the C library, so that the test holds in any time zone.
Clock::WallPoint LocalPoint(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime work out whether daylight saving holds on that date; a fixed 0 could shift
    // the hour.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(ClockTest, LocalTimeSplitsTheWallTimeToTheMillisecond) {
    // 58 s plus 1750 ms is 59.75 s, so the carry reaches the seconds but not the minute.
    const LocalTime t = Clock::ToLocalTime(LocalPoint(2026, 3, 14, 23, 59, 58) + 1750ms);
    EXPECT_EQ(t, (LocalTime{2026, 3, 14, 23, 59, 59, 750}));
    EXPECT_DOUBLE_EQ(t.SecondsSinceMidnight(), 86399.75);
}

TEST(ClockTest, ManualClockMovesOnlyWhenToldAndBothTimesTogether) {
    ManualClock clock(LocalPoint(2026, 12, 31, 23, 59, 59));
    const Clock::SteadyPoint start = clock.SteadyNow();
    EXPECT_EQ(clock.SteadyNow(), start);
    clock.Advance(1500ms);
    EXPECT_EQ(clock.SteadyNow() - start, 1500ms);
    EXPECT_EQ(clock.LocalNow(), (LocalTime{2027, 1, 1, 0, 0, 0, 500}));
}

}  // namespace
}  // namespace ovanta
