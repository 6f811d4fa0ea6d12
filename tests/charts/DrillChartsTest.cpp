/*
 * Covers how a drill chart finds its data and turns a ring of stored runs into two curves. The
 * chart's ID gives the record and the sub-drill, NextSlot gives the place in the ring where
 * reading starts, and a flag chooses rating with accuracy or speed with total time. Slots without
 * a run are passed over, and if none is left the chart carries only a message.
 */
#include <gtest/gtest.h>

#include "charts/ChartCatalogue.h"
#include "charts/DrillCharts.h"

namespace ovanta {
namespace {

TEST(DrillCharts, IdsGiveRecordAndSubDrill) {
    struct Case {
        int id, kind, sub;
    };
    // The cases fit blocks of twenty IDs from 100 on: 171 is 71 past the start, so block 4 with 11
    // left over, and 202 is block 6 with 2 left over.
    for (const Case& c : {Case{100, 1, 0}, Case{104, 1, 4}, Case{111, 1, 11}, Case{126, 2, 6},
                          Case{148, 3, 8}, Case{171, 4, 11}, Case{180, 5, 0}, Case{202, 6, 2}}) {
        EXPECT_EQ(DrillChartKeyFor(c.id).Kind, c.kind) << c.id;
        EXPECT_EQ(DrillChartKeyFor(c.id).SubDrill, c.sub) << c.id;
    }
}

// A record of the "True Count" sub-drill (4) with runs in the given slots: rating = 100 + slot.
DrillStatsRecord WithRuns(int nextSlot, std::vector<int> slotList) {
    DrillStatsRecord r;
    r.NextSlot[4] = static_cast<std::int16_t>(nextSlot);
    for (int s : slotList) {
        const auto i = static_cast<std::size_t>(s);
        r.RunRating[4][i] = static_cast<std::int16_t>(100 + s);
        // Accuracy is stored as whole percent, speed and time as tenths: the charts show 85 as
        // 0.85, 123 as 12.3 and 905 as 90.5.
        r.AccuracyPercent[4][i] = 85;
        r.SpeedX10[4][i] = 123;
        r.TotalSecondsX10[4][i] = 905;
    }
    return r;
}

// Reads each cell without a check, so it is only for charts that have a first series with every
// cell written.
std::vector<double> FirstSeries(const ChartData& d) {
    std::vector<double> v;
    for (const auto& c : d.Series[0].Cells)
        v.push_back(*c);
    return v;
}

// The end is left out: Range(0, 100) gives the slots 0 to 99.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i)
        v.push_back(i);
    return v;
}

TEST(DrillCharts, RingIsDrawnOldestFirst) {
    struct Case {
        const char* what;
        int nextSlot;
        std::vector<int> slotList;
        std::size_t runs;
        double first, last;
    };
    // Each run's rating is 100 plus its slot, so the first and last values tell where reading
    // began and ended. In a full ring the next slot to be overwritten holds the oldest run: with
    // 37 the curve goes from slot 37 round to slot 36, from 137 to 136. With 99 runs, slot 99 is
    // still empty and is skipped, so the curve starts at slot 0.
    const Case cases[] = {
        {"one run", 1, {0}, 1, 100, 100},
        {"99 runs", 99, Range(0, 99), 99, 100, 198},
        {"exactly 100: slot 0 oldest", 0, Range(0, 100), 100, 100, 199},
        {"more than 100", 37, Range(0, 100), 100, 137, 136},
        {"damaged slot 250 starts at 0", 250, {0, 1}, 2, 100, 101},
        {"negative slot starts at 0", -3, {5}, 1, 105, 105},
    };
    for (const Case& c : cases) {
        const ChartData d = BuildDrillChart(WithRuns(c.nextSlot, c.slotList), 104, "True Count", 0, false);
        // Has to stop the test here, because FirstSeries reads series 0 without checking that
        // there is one.
        ASSERT_TRUE(d.NoDataText.empty()) << c.what;
        const auto values = FirstSeries(d);
        ASSERT_EQ(values.size(), c.runs) << c.what;
        EXPECT_EQ(values.front(), c.first) << c.what;
        EXPECT_EQ(values.back(), c.last) << c.what;
    }
}

TEST(DrillCharts, RatingAndAccuracyOrSpeedAndTime) {
    const DrillStatsRecord r = WithRuns(1, {0});
    const ChartData rating = BuildDrillChart(r, 104, "True Count", 0, false);
    EXPECT_EQ(rating.Title, "     Drills: True Count");
    EXPECT_EQ(rating.Series[0].Name, "Rating");
    EXPECT_EQ(rating.Series[1].Name, "Accuracy");
    EXPECT_EQ(rating.SecondaryFormat, "0%");
    EXPECT_EQ(rating.ValueTitle, "Rating");
    EXPECT_EQ(rating.SecondaryTitle, "Percent Correct");
    EXPECT_DOUBLE_EQ(*rating.Series[1].Cells[0], 0.85);
    EXPECT_EQ(FormatAxisLabel(0.85, rating.SecondaryFormat).Text, "85%");

    // Any non-zero setting tried here selects the timings: 1 works as well as -1.
    for (std::int16_t on : {std::int16_t{-1}, std::int16_t{1}}) {
        const ChartData timings = BuildDrillChart(r, 104, "True Count", on, true);
        EXPECT_EQ(timings.Series[0].Name, "Speed");
        EXPECT_EQ(timings.Series[1].Name, "Total Time");
        EXPECT_EQ(timings.ValueTitle, "Speed (rounds/minute)");
        EXPECT_EQ(timings.SecondaryTitle, "Total Time (seconds)");
        EXPECT_DOUBLE_EQ(*timings.Series[0].Cells[0], 12.3);
        EXPECT_DOUBLE_EQ(*timings.Series[1].Cells[0], 90.5);
        EXPECT_TRUE(timings.Smoothed);
    }
}

TEST(DrillCharts, ZeroRatingWithTimeIsDrawnAsOne) {
    DrillStatsRecord r = WithRuns(2, {0, 1});
    // The run in slot 0 has no rating but does have a time, so it counts as a run and is drawn as
    // 1 instead of being dropped. The speed of 0 in slot 1 gets the same treatment in the timings
    // chart.
    r.RunRating[4][0] = 0;
    r.SpeedX10[4][1] = 0;
    EXPECT_EQ(FirstSeries(BuildDrillChart(r, 104, "True Count", 0, false)), (std::vector<double>{1, 101}));
    EXPECT_EQ(FirstSeries(BuildDrillChart(r, 104, "True Count", -1, false)), (std::vector<double>{12.3, 1}));
}

TEST(DrillCharts, NoDataPanel) {
    // NextSlot alone proves nothing: it says 5 here, yet no slot holds a run.
    DrillStatsRecord emptySlots = WithRuns(5, {});
    DrillStatsRecord negative = WithRuns(1, {0});
    // Rating, time and speed are all negative; the accuracy of 85 that WithRuns left in the slot
    // is not enough to make it a run.
    negative.RunRating[4][0] = -7;
    negative.TotalSecondsX10[4][0] = -1;
    negative.SpeedX10[4][0] = -9;
    struct Case {
        const char* what;
        DrillStatsRecord record;
    };
    const Case cases[] = {
        {"never run", DrillStatsRecord{}},
        {"slotList but no run to draw", emptySlots},
        {"negative values are no run", negative},
    };
    for (const Case& c : cases) {
        const ChartData d = BuildDrillChart(c.record, 104, "True Count", 0, false);
        EXPECT_EQ(d.NoDataText, "No data for True Count") << c.what;
    }
    // The ID selects the data: "Aces Left" of the full table drills reads sub-drill 1 of record 4.
    EXPECT_EQ(BuildDrillChart(WithRuns(1, {0}), 161, "Aces Left", 0, false).NoDataText,
              "No data for Aces Left");
}

}  // namespace
}  // namespace ovanta
