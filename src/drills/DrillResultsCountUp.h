#pragma once

#include <cstdint>
#include <optional>

#include "drills/DrillFrame.h"

namespace ovanta {

// The results page counts up from 0 to the run's figures in this many steps.
inline constexpr int kResultsCountUpSteps = 30;
// The pause after each step, in seconds.
inline constexpr double kResultsCountUpPause = 0.04;

// What the results page shows at one step of its count-up.
struct ResultsCountUpFrame {
    int Rounds = 0;
    int Accuracy = 0;
    std::int32_t Rating = 0;
    double Speed = 0;  // the counter shows it to one decimal
    double SpeedGauge = 0;
    // The accuracy needle moves only for a run with rounds.
    std::optional<double> AccuracyGauge;
};

// Step 1..kResultsCountUpSteps of the count-up (clamped); the last step shows the run's figures.
// A blank speed counts as 0; the accuracy counter stays at 0 for a run without rounds.
ResultsCountUpFrame ResultsCountUpAt(const DrillResults& results, int step);

}  // namespace ovanta
