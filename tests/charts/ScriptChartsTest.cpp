/*
 * Checks that the stored runs of a test script become the right chart, with one series for each
 * step and one category for each run. A test fills slots of a TestScriptRecord, sets the step
 * count and run counter, lets BuildScriptChart turn it into ChartData and compares the cells. The
 * runs sit in a ring of 100 slots, so the cases centre on where the walk begins, which runs are
 * passed over and how counts out of range are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "charts/ScriptCharts.h"

namespace ovanta {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// A run of every step at one slot: rating, accuracy and stored speed of each step.
void StoreRun(TestScriptRecord& script, int slot, const std::vector<std::array<int, 3>>& steps) {
    for (std::size_t s = 0; s < steps.size(); ++s) {
        script.ResultRating[s][static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(steps[s][0]);
        script.ResultAccuracy[s][static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(steps[s][1]);
        script.ResultSpeed[s][static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(steps[s][2]);
    }
}

// Reads one run across the chart, one value for each step; a cell without a value becomes -1, so
// it shows up in a comparison.
std::vector<double> Category(const ChartData& d, int c) {
    std::vector<double> out;
    for (const ChartSeries& s : d.Series)
        out.push_back(s.Cells.at(static_cast<std::size_t>(c)).value_or(-1));
    return out;
}

TEST(ScriptCharts, TwoRunsOfThreeSteps) {
    TestScriptRecord script;
    script.StepCount = 3;
    script.RunCounter = 2;
    StoreRun(script, 0, {{500, 90, 125}, {600, 80, 98}, {700, 70, 110}});
    StoreRun(script, 1, {{900, 100, 100}, {800, 90, 90}, {850, 60, 80}});
    const ChartData ratings = BuildScriptChart("OVTest Ratings", script, false);
    EXPECT_EQ(FinishedTitle(ratings), "         OVTest Ratings  ");
    ASSERT_EQ(ratings.Categories, 2);
    ASSERT_EQ(ratings.Series.size(), 3u);
    EXPECT_EQ(ratings.Series[2].Name, "Step 3");
    EXPECT_TRUE(ratings.Stacked);
    EXPECT_TRUE(ratings.LegendShown);
    EXPECT_EQ(ratings.ValueFormat, "0");
    EXPECT_EQ(ratings.Series[0].Kind, SeriesKind::Area);
    EXPECT_EQ(ratings.Series[0].PenPoints, 3);
    EXPECT_THAT(Category(ratings, 0), ElementsAre(500, 600, 700));
    EXPECT_THAT(Category(ratings, 1), ElementsAre(900, 800, 850));

    const ChartData accuracy = BuildScriptChart("OVTest Accuracy", script, true);
    EXPECT_TRUE(accuracy.Smoothed);
    // Each accuracy is divided by the number of steps, so that the steps of a run add up to its
    // average: 90 / 3 = 30, 80 / 3 = 26.67 and 70 / 3 = 23.33, together 80.
    EXPECT_THAT(Category(accuracy, 0), Pointwise(DoubleNear(0.005), std::vector<double>{30, 26.67, 23.33}));
    const ChartData speed = BuildScriptChart("OVTest Speed", script, false);
    // Speeds are stored in tenths: 125 is charted as 12.5.
    EXPECT_THAT(Category(speed, 0), Pointwise(DoubleNear(1e-9), std::vector<double>{12.5, 9.8, 11.0}));
    EXPECT_TRUE(IsScriptChart("OVTest Speed"));
    EXPECT_FALSE(IsScriptChart("OVTest"));
}

TEST(ScriptCharts, TheRingIsWalkedOnceOldestFirst) {
    struct Case {
        const char* what;
        int counter;
        std::vector<int> slotList;  // slots holding a run (rating = 1000 + slot)
        std::vector<double> firstStep;
    };
    std::vector<int> all(100), first99(99);
    std::iota(all.begin(), all.end(), 0);
    std::iota(first99.begin(), first99.end(), 0);
    std::vector<double> fullRing;
    for (int i = 0; i < 100; ++i)
        fullRing.push_back(1000 + (i + 37) % 100);
    std::vector<double> ninetyNine(first99.begin(), first99.end());
    for (double& v : ninetyNine)
        v += 1000;
    // The counter names the slot where the walk begins. With 37 a full ring gives slots 37 to 99
    // and then 0 to 36. With 99 the walk begins at the empty slot 99, skips it and goes on from 0
    // to 98. Neither -5 nor 300 is a slot, so slot 0 comes first.
    const Case cases[] = {
        {"a full ring", 37, all, fullRing},
        {"99 runs", 99, first99, ninetyNine},
        {"a counter outside the ring starts at 0", -5, {0, 3}, {1000, 1003}},
        {"300 reads as 0 too", 300, {0, 99}, {1000, 1099}},
    };
    for (const Case& c : cases) {
        TestScriptRecord script;
        script.StepCount = 2;
        script.RunCounter = static_cast<std::int16_t>(c.counter);
        for (int slot : c.slotList)
            StoreRun(script, slot, {{1000 + slot, 50, 10}, {1, 1, 1}});
        const ChartData d = BuildScriptChart("OVTest Ratings", script, false);
        std::vector<double> first;
        for (const auto& cell : d.Series[0].Cells)
            first.push_back(*cell);
        EXPECT_EQ(first, c.firstStep) << c.what;
    }
}

TEST(ScriptCharts, NoDataSkippedRunsAndDamagedCounts) {
    TestScriptRecord script;
    script.StepCount = 3;
    EXPECT_EQ(BuildScriptChart("OVTest Speed", script, false).NoDataText, "No data for OVTest Speed");

    // A run whose first step has neither rating nor speed is skipped, whatever the later steps.
    script.RunCounter = 3;
    StoreRun(script, 0, {{100, 50, 10}, {1, 1, 1}, {1, 1, 1}});
    StoreRun(script, 1, {{0, 90, 0}, {500, 90, 50}, {500, 90, 50}});
    // Speed alone is enough to keep this run, so slots 0 and 2 are counted.
    StoreRun(script, 2, {{0, 0, 7}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(BuildScriptChart("OVTest Ratings", script, false).Categories, 2);

    // A step count of 300 counts as 15 steps; below 0 as none.
    script.StepCount = 300;
    ChartData d = BuildScriptChart("OVTest Accuracy", script, false);
    EXPECT_EQ(d.Series.size(), 15u);
    // The divisor is the limited count of 15, not the stored 300.
    EXPECT_DOUBLE_EQ(*d.Series[0].Cells[0], 50.0 / 15);
    script.StepCount = -4;
    d = BuildScriptChart("OVTest Accuracy", script, false);
    // Without steps there is no series, but the two runs still count as categories.
    EXPECT_TRUE(d.Series.empty());
    EXPECT_EQ(d.Categories, 2);
}

}  // namespace
}  // namespace ovanta
