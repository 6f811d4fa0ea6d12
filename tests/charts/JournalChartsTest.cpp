/*
 * Tests the journal's two running charts. Both add up the sessions in the order given, series 0
 * after expenses and series 1 before them; Cumulative Win draws the sums and Cumulative EV divides
 * them by the money bet so far. A field can also be empty, which is not the same as zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charts/JournalCharts.h"

namespace ovanta {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

// Rounds to whole cents, since a plain cast would cut: 0.29 * 100 is 28.999... in floating point
// and would become 28.
JournalChartRow Session(double won, double expenses, double bet) {
    return {0, Money::FromCents(std::llround(won * 100)), Money::FromCents(std::llround(expenses * 100)),
            Money::FromCents(std::llround(bet * 100))};
}

// value() throws on an unwritten cell, so a gap fails the test at once.
std::vector<double> Values(const ChartData& d, std::size_t s) {
    std::vector<double> out;
    for (const auto& c : d.Series[s].Cells)
        out.push_back(c.value());
    return out;
}

TEST(JournalCharts, CumulativeWinAndEv) {
    const std::vector<JournalChartRow> rows{Session(100, 10, 1000), Session(50, 0, 500),
                                            Session(-80, 20, 1500)};
    const ChartData win = BuildJournalChart("Cumulative Win", rows, false);
    EXPECT_EQ(FinishedTitle(win), "         OVJournal: Cumulative Win  ");
    EXPECT_EQ(win.ValueFormat, "$0;[RED]-$0");
    EXPECT_FALSE(win.LegendShown);
    EXPECT_EQ(win.Series[0].Kind, SeriesKind::Area);
    // Net of expenses: 100 - 10 = 90, then + 50 = 140, then - 80 - 20 = 40. The second series
    // leaves the expenses out and ends at 70.
    EXPECT_THAT(Values(win, 0), Pointwise(DoubleNear(1e-9), std::vector<double>{90, 140, 40}));
    EXPECT_THAT(Values(win, 1), Pointwise(DoubleNear(1e-9), std::vector<double>{100, 150, 70}));

    const ChartData ev = BuildJournalChart("Cumulative EV", rows, true);
    EXPECT_EQ(ev.ValueFormat, "0%");
    EXPECT_TRUE(ev.Smoothed);
    // The same sums over the running bets of 1000, 1500 and 3000: 90 / 1000, 140 / 1500 and 40 /
    // 3000.
    EXPECT_THAT(Values(ev, 0), Pointwise(DoubleNear(1e-4), std::vector<double>{0.09, 0.0933, 0.0133}));
    EXPECT_THAT(Values(ev, 1), Pointwise(DoubleNear(1e-4), std::vector<double>{0.1, 0.1, 0.0233}));
}

TEST(JournalCharts, FirstBetZeroEmptyValuesAndAnEmptySelection) {
    const std::vector<JournalChartRow> rows{Session(100, 0, 0), Session(0, 0, 0), Session(50, 0, 300)};
    const ChartData ev = BuildJournalChart("Cumulative EV", rows, false);
    // While nothing has been bet the value is 0, not a division by zero. The winnings of those
    // sessions are still kept: the third point is (100 + 50) / 300 = 0.5.
    EXPECT_THAT(Values(ev, 0), Pointwise(DoubleNear(1e-12), std::vector<double>{0, 0, 0.5}));
    EXPECT_EQ(BuildJournalChart("Cumulative Win", {}, false).Categories, 0);

    // Cents over a long journal stay exact.
    const std::vector<JournalChartRow> many(100000, Session(0.01, 0, 1));
    const ChartData win = BuildJournalChart("Cumulative Win", many, false);
    // Adding 0.01 as a double 100000 times would drift away from 1000 by more than this comparison
    // allows.
    EXPECT_DOUBLE_EQ(*win.Series[1].Cells.back(), 1000.0);
    EXPECT_TRUE(IsJournalChart("Cumulative EV"));
}

TEST(JournalCharts, AnEmptyWonSkipsTheSumsThatUseIt) {
    // The second session's won is empty: its expenses of 30 leave the net as it was.
    std::vector<JournalChartRow> rows{Session(100, 10, 1000), Session(0, 30, 500), Session(50, 0, 500)};
    rows[1].won.reset();
    const ChartData win = BuildJournalChart("Cumulative Win", rows, false);
    EXPECT_THAT(Values(win, 0), Pointwise(DoubleNear(1e-9), std::vector<double>{90, 90, 140}));
    EXPECT_THAT(Values(win, 1), Pointwise(DoubleNear(1e-9), std::vector<double>{100, 100, 150}));
    // A won of zero counts where an empty one did not: the expenses of 30 now come off, giving 60
    // / 1500 = 0.04.
    rows[1].won = Money();
    // An empty bet leaves the divisor at 1500 but the session's win still counts: 110 / 1500 =
    // 0.0733.
    rows[2].totalbet.reset();
    const ChartData ev = BuildJournalChart("Cumulative EV", rows, false);
    EXPECT_THAT(Values(ev, 0), Pointwise(DoubleNear(1e-9), std::vector<double>{0.09, 0.04, 0.0733333333}));
    // The full chart name is needed; a shared beginning is not enough.
    EXPECT_FALSE(IsJournalChart("Cumulative"));
}

}  // namespace
}  // namespace ovanta
