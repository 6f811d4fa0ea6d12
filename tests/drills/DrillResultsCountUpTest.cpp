/*
 * Checks the frames of a results count-up, in which a finished run's figures grow from step 1 to
 * step 30. Each table row pairs a run and a step with the figures expected, and the loop compares
 * them with the frame from ResultsCountUpAt. Rounds, accuracy and rating show as whole numbers,
 * while the speed and both gauge values keep their fractions.
 */
#include <gtest/gtest.h>

#include "drills/DrillResultsCountUp.h"

namespace ovanta {
namespace {

DrillResults Finished(std::optional<double> speed, int rounds, std::optional<int> accuracy,
                      std::int32_t rating) {
    DrillResults r;
    r.Speed = speed;
    r.Rounds = rounds;
    r.Accuracy = accuracy;
    r.Rating = rating;
    return r;
}

// A frame shows step/30 of each figure: at step 1, 30 rounds, 100 percent and a rating of 300 give
// 1, 3 (from 3.33) and 10.
TEST(ResultsCountUp, StepsRoundHalfToEvenAndEndOnTheRunsFigures) {
    struct Case {
        DrillResults Results;
        int Step;
        int Rounds;
        int Accuracy;
        std::int32_t Rating;
        double Speed;
        std::optional<double> AccuracyGauge;
    };
    const Case cases[] = {
        {Finished(31.4, 52, 94, 8123), 30, 52, 94, 8123, 31.4, 94.0},
        // Half way: 2.5 -> 2, 42.5 -> 42, 3.5 -> 4.
        {Finished(10.0, 5, 85, 7), 15, 2, 42, 4, 5.0, 42.5},
        {Finished(10.0, 30, 100, 300), 1, 1, 3, 10, 10.0 / 30, 100.0 / 30},
        // Steps outside 1..30 are kept to them.
        {Finished(10.0, 30, 100, 300), 0, 1, 3, 10, 10.0 / 30, 100.0 / 30},
        {Finished(10.0, 30, 100, 300), 99, 30, 100, 300, 10.0, 100.0},
        // A blank speed counts as 0; a run without rounds leaves the accuracy needle alone.
        {Finished(std::nullopt, 0, std::nullopt, 0), 30, 0, 0, 0, 0.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        const ResultsCountUpFrame f = ResultsCountUpAt(c.Results, c.Step);
        EXPECT_EQ(f.Rounds, c.Rounds);
        EXPECT_EQ(f.Accuracy, c.Accuracy);
        EXPECT_EQ(f.Rating, c.Rating);
        EXPECT_DOUBLE_EQ(f.Speed, c.Speed);
        EXPECT_DOUBLE_EQ(f.SpeedGauge, c.Speed);
        // ASSERT leaves the test on a mismatch, so the dereference below cannot reach an empty
        // optional.
        ASSERT_EQ(f.AccuracyGauge.has_value(), c.AccuracyGauge.has_value());
        if (c.AccuracyGauge) {
            EXPECT_DOUBLE_EQ(*f.AccuracyGauge, *c.AccuracyGauge);
        }
    }
}

}  // namespace
}  // namespace ovanta
