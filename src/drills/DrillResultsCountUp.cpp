/*
 * Scales a run's results by the share of count-up steps done, giving the figures for one step.
 * Step 15 of 30 shows an accuracy of 90 as 45, and step 30 multiplies by exactly 1.
 */
#include "drills/DrillResultsCountUp.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {

ResultsCountUpFrame ResultsCountUpAt(const DrillResults& results, int step) {
    const double share =
        std::clamp(step, 1, kResultsCountUpSteps) / static_cast<double>(kResultsCountUpSteps);
    ResultsCountUpFrame f;
    const double speed = results.Speed.value_or(0.0);
    f.Speed = speed * share;
    f.SpeedGauge = f.Speed;
    f.Rounds = RoundToInt(results.Rounds * share);
    f.Rating = RoundToInt(results.Rating * share);
    if (results.Rounds > 0 && results.Accuracy) {
        f.AccuracyGauge = *results.Accuracy * share;
        f.Accuracy = RoundToInt(*f.AccuracyGauge);
    }
    return f;
}

}  // namespace ovanta
