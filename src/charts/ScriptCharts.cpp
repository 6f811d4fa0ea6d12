/*
 * Turns the recorded runs of a test script into a stacked area chart, with one series per step and
 * one category per drawn run. The runs lie in a ring of slots, and the run counter is where the
 * walk round it begins. The chart name picks the measure; a name that is neither ratings nor
 * accuracy is drawn as speed.
 */
#include "charts/ScriptCharts.h"

#include <algorithm>

namespace ovanta {

bool IsScriptChart(const std::string& chartName) {
    return chartName == "OVTest Ratings" || chartName == "OVTest Accuracy" || chartName == "OVTest Speed";
}

ChartData BuildScriptChart(const std::string& chartName, const TestScriptRecord& script, bool smoothing) {
    ChartData d = DefaultChartData(chartName);
    const int steps = std::clamp<int>(script.StepCount, 0, TestScriptRecord::kMaxSteps);
    const int counter =
        script.RunCounter >= 0 && script.RunCounter < TestScriptRecord::kRunSlots ? script.RunCounter : 0;
    const auto& ratings = script.ResultRating;
    const auto& speeds = script.ResultSpeed;
    // Counter 0 with an empty first slot is taken as no run at all, and the walk is skipped.
    if (counter == 0 && ratings[0][0] == 0) {
        d.NoDataText = "No data for " + chartName;
        return d;
    }
    d.Series.assign(static_cast<std::size_t>(steps), ChartSeries{"", SeriesKind::Area, false, 0, {}});
    for (int s = 0; s < steps; ++s)
        d.Series[static_cast<std::size_t>(s)].Name = "Step " + std::to_string(s + 1);
    if (!d.Series.empty()) d.Series[0].PenPoints = 3;
    d.Stacked = true;
    d.Smoothed = smoothing;
    d.ValueFormat = "0";
    d.LegendShown = true;

    int k = 0;
    int slot = counter;
    // The test stands at the end because the walk stops where it began: from slot 98 it goes 98,
    // 99, 0 and on to 97.
    do {
        const auto at = static_cast<std::size_t>(slot);
        if (ratings[0][at] != 0 || speeds[0][at] != 0) {
            d.GrowCategories(++k);
            for (int s = 0; s < steps; ++s) {
                const auto step = static_cast<std::size_t>(s);
                double value = 0;
                if (chartName == "OVTest Ratings")
                    value = ratings[step][at];
                else if (chartName == "OVTest Accuracy")
                    value = static_cast<double>(script.ResultAccuracy[step][at]) / steps;
                else
                    value = speeds[step][at] / 10.0;
                d.SetCell(k, s + 1, value);
            }
        }
        slot = (slot + 1) % TestScriptRecord::kRunSlots;
    } while (slot != counter);
    return d;
}

}  // namespace ovanta
