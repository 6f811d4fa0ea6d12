/*
 * Tests the timing rules of the drills as plain functions of their arguments. ReadDrillClock turns
 * elapsed seconds into the shown time, its red flag and the speed, and AlarmDue takes that reading
 * to decide whether the alarm sounds. ChooseGroupSize draws how many cards come before a question.
 */
#include "drills/DrillClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ovanta {
namespace {

TEST(ReadDrillClock, SpeedComesFromTheElapsedTimeInEveryMode) {
    const struct {
        DrillTimerMode Mode;
        double Elapsed;
        int Alarm, Rounds;
        int Shown;
        bool Red;
        std::optional<double> Speed;
    } cases[] = {
        {DrillTimerMode::Automatic, 30, 10, 10, 30, false, 20.0},
        {DrillTimerMode::CountUp, 90.4, 60, 7, 90, false, 4.7},    // 4.666 to one decimal
        {DrillTimerMode::CountDown, 20, 60, 10, 40, false, 30.0},  // shows the time left
        {DrillTimerMode::CountDown, 60, 60, 10, 0, false, std::nullopt},
        {DrillTimerMode::CountDown, 75, 60, 10, -15, true, std::nullopt},  // past the alarm
        {DrillTimerMode::Automatic, 0, 10, 0, 0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const DrillClockReading r = ReadDrillClock(c.Mode, c.Elapsed, c.Alarm, c.Rounds);
        EXPECT_EQ(r.Shown, c.Shown) << c.Elapsed;
        EXPECT_EQ(r.Red, c.Red) << c.Elapsed;
        // Stops on a mismatch, so the dereference below never meets an empty speed.
        ASSERT_EQ(r.Speed.has_value(), c.Speed.has_value()) << c.Elapsed;
        if (c.Speed) {
            EXPECT_DOUBLE_EQ(*r.Speed, *c.Speed) << c.Elapsed;
        }
    }
}

TEST(AlarmDue, CountUpAtTheAlarmTimeAndCountDownAtZero) {
    const auto due = [](DrillTimerMode mode, double elapsed) {
        return AlarmDue(mode, ReadDrillClock(mode, elapsed, 60, 0), 60);
    };
    EXPECT_FALSE(due(DrillTimerMode::CountUp, 59));
    EXPECT_TRUE(due(DrillTimerMode::CountUp, 60));
    EXPECT_FALSE(due(DrillTimerMode::CountDown, 59));
    EXPECT_TRUE(due(DrillTimerMode::CountDown, 60));
    EXPECT_TRUE(due(DrillTimerMode::CountDown, 61));  // a late tick still sounds it
    EXPECT_FALSE(due(DrillTimerMode::Automatic, 600));
}

TEST(ChooseGroupSize, QuickCountCardAndSizesWithinHalfToOneAndAHalf) {
    RandomEngine random(5);
    EXPECT_EQ(ChooseGroupSize(true, 3, random), kNoQuestion);
    EXPECT_EQ(ChooseGroupSize(false, 0, random), 1);
    for (int resolution = 1; resolution <= 3; ++resolution) {
        const int nominal = resolution == 1 ? 8 : resolution == 2 ? 16 : 36;
        int low = 1000, high = 0;
        // The fixed seed makes the 2000 draws repeatable, and they must reach both ends. The
        // widest range, 18 to 54 around 36, has just 37 sizes.
        for (int i = 0; i < 2000; ++i) {
            const int n = ChooseGroupSize(false, resolution, random);
            low = std::min(low, n);
            high = std::max(high, n);
        }
        EXPECT_EQ(low, nominal / 2) << resolution;
        EXPECT_EQ(high, nominal * 3 / 2) << resolution;
    }
}

}  // namespace
}  // namespace ovanta
