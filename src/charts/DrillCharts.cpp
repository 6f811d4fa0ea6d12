/*
 * Turns the stored runs of one sub-drill into a chart of two series. The chart ID gives a kind and
 * a sub-drill, but the builder uses only the sub-drill, so the caller must pass the record that
 * belongs to the kind. The runs lie in a ring, which is walked once round from NextSlot, and slots
 * without a run take no category.
 */
#include "charts/DrillCharts.h"

#include <algorithm>

namespace ovanta {

// IDs go in blocks of 20 from 100: 143 has offset 43 and gives kind 3, sub-drill 3. An ID of 95
// gives sub-drill -5, which BuildDrillChart answers with the no-data text.
DrillChartKey DrillChartKeyFor(int chartId) {
    const int offset = chartId - 100;
    return {offset / 20 + 1, offset - 20 * (offset / 20)};
}

ChartData BuildDrillChart(const DrillStatsRecord& record, int chartId, const std::string& chartName,
                          std::int16_t drillTimings, bool smoothing) {
    ChartData d = DefaultChartData(chartName);
    d.Title = "     Drills: " + chartName;
    const DrillChartKey key = DrillChartKeyFor(chartId);
    const std::string noData = "No data for " + chartName;
    if (key.SubDrill < 0 || key.SubDrill >= DrillStatsRecord::kSubDrills) {
        d.NoDataText = noData;
        return d;
    }
    const auto sub = static_cast<std::size_t>(key.SubDrill);
    // A damaged slot number starts the ring at its first slot rather than past its end.
    int slot = record.NextSlot[sub];
    if (slot < 0 || slot >= DrillStatsRecord::kSlots) slot = 0;
    // The stored NextSlot is tested again because a damaged one was also turned into 0 above, and
    // its ring may still hold runs.
    if (slot == 0 && record.TotalSecondsX10[sub][0] == 0 && record.NextSlot[sub] == 0) {
        d.NoDataText = noData;
        return d;
    }

    const bool timings = drillTimings != 0;
    d.Series.assign(2, ChartSeries{});
    d.Series[0] = {timings ? "Speed" : "Rating", SeriesKind::Line, false, 3, {}};
    d.Series[1] = {timings ? "Total Time" : "Accuracy", SeriesKind::Area, true, 0, {}};
    d.Smoothed = smoothing;
    d.ValueFormat = timings ? "0.0" : "0";
    d.SecondaryFormat = timings ? "0.0" : "0%";
    d.ValueTitle = timings ? "Speed (rounds/minute)" : "Rating";
    d.SecondaryTitle = timings ? "Total Time (seconds)" : "Percent Correct";
    d.LegendShown = true;
    d.SecondaryShown = true;

    int k = 0;
    // The start slot is also the stop mark, so the test has to come after the step; the remainder
    // wraps the last slot to 0.
    const int first = slot;
    do {
        const auto s = static_cast<std::size_t>(slot);
        // Values outside the file's ranges are damage: negatives read as 0.
        const int speed = std::max<int>(record.SpeedX10[sub][s], 0);
        const int seconds = std::max<int>(record.TotalSecondsX10[sub][s], 0);
        const int accuracy = std::clamp<int>(record.AccuracyPercent[sub][s], 0, 100);
        const int rating = std::clamp<int>(record.RunRating[sub][s], 0, 9999);
        double value1 = timings ? speed / 10.0 : rating;
        const double value2 = timings ? seconds / 10.0 : accuracy / 100.0;
        // A run that took time but scored 0 is drawn as 1, so that the zero test below drops only
        // slots with no time and no value.
        if (value1 == 0 && seconds > 0) value1 = 1;
        if (value1 != 0) {
            ++k;
            d.SetCell(k, 1, value1);
            d.SetCell(k, 2, value2);
        }
        slot = (slot + 1) % DrillStatsRecord::kSlots;
    } while (slot != first);
    // Going back to the default chart drops the series and formats set above, so the result
    // matches that of a sub-drill never run.
    if (k == 0) {
        d = DefaultChartData(chartName);
        d.Title = "     Drills: " + chartName;
        d.NoDataText = noData;
    }
    return d;
}

}  // namespace ovanta
