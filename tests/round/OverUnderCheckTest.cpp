/*
 * Tests the judging of Over and Under side bets against a count at three levels. The first test
 * gives the one-seat rule plain flags, a count and thresholds. The second lets the table search
 * pick which hand to report. The last two run the whole check through the harness, where the
 * option flags decide whether a wrong bet reaches the tallies and captions.
 */
#include <gtest/gtest.h>

#include "round/OverUnderCheck.h"
#include "support/RoundHarness.h"

namespace ovanta {
namespace {

TEST(OverUnderSeat, Thresholds) {
    const OverUnderThresholds t{3, -2};
    struct Case {
        bool over, under;
        std::int16_t count;
        OverUnderError error;
    };
    // Both thresholds are inclusive: with 3 and -2, a count of 3 calls for Over and -2 for Under.
    // Between them neither bet is right, so an Under stake at 2 is an error although the count is
    // only one short of the Over threshold.
    const Case cases[] = {
        {false, false, 3, OverUnderError::Over},  // exactly at the Over threshold
        {true, false, 3, OverUnderError::None},       {false, false, -2, OverUnderError::Under},
        {false, true, -2, OverUnderError::None},      {false, false, 0, OverUnderError::None},
        {true, true, 0, OverUnderError::NoOverUnder}, {false, true, 2, OverUnderError::NoOverUnder},
        {true, false, 7, OverUnderError::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSeatOverUnder(c.over, c.under, c.count, t), c.error) << c.count << c.over << c.under;
    // Overlapping thresholds: Over is tested first.
    EXPECT_EQ(CheckSeatOverUnder(false, false, 1, {0, 2}), OverUnderError::Over);
}

TEST(OverUnderTable, FirstWrongHumanSeatWithAMainBet) {
    RoundHarness h;
    h.SeatComputer(1, Money::FromWhole(10));
    h.SeatUser(2, Money::FromCents(50));  // rounds to no main bet
    h.SeatUser(3, Money::FromWhole(10));
    h.SeatUser(4, Money::FromWhole(10));
    // Hands are numbered six to a seat, so seat 4 plays hand 24. A count of 0 lies between -2 and
    // 3, which makes this side bet a mistake.
    h.Table.Bets(8, 24) = Money::FromWhole(5);
    const OverUnderFinding f = FindOverUnderError(h.Table, 0, {3, -2});
    EXPECT_EQ(f.Error, OverUnderError::NoOverUnder);
    EXPECT_EQ(f.Hand, 24);  // seat 3 had no side bet and was right; seat 4 is reported
}

TEST(OverUnderFlow, ErrorShownCountedThenAccuracy) {
    RoundHarness h;
    h.Options.Set(11).Set(75).Set(119);
    h.SeatUser(1, Money::FromWhole(10));
    // 5 is past the Over threshold of 3 and the seat has no side bet, so the finding is Over.
    h.Count.OverUnderTrueCount = 5;
    PlayCheckTallies tallies;
    bool pause = false;
    OverUnderSettings settings;
    settings.Thresholds = {3, -2};
    const OverUnderResult r = RunOverUnderCheck(h.Context, tallies, pause, settings);
    EXPECT_EQ(r.Finding.Error, OverUnderError::Over);
    EXPECT_EQ(tallies.SessionTallies[10][0], 1);
    EXPECT_EQ(tallies.SessionTallies[10][1], 1);
    EXPECT_EQ(tallies.SessionTotals[0], 1);
    EXPECT_EQ(tallies.SessionTotals[1], 1);
    EXPECT_EQ(r.PlayAccuracy, 0);
    EXPECT_EQ(h.Host.TallySaves, 2);
    EXPECT_FALSE(pause);
    const auto captions = h.View.CallsOf("SetCaption pnlerr ");
    // Stops the test here on a wrong size, since the next lines index both captions.
    ASSERT_EQ(captions.size(), 2U);
    EXPECT_EQ(captions[0], "SetCaption pnlerr 0 \"Over\"");
    EXPECT_EQ(captions[1], "SetCaption pnlerr 0 \"0%\"");
}

TEST(OverUnderFlow, OffWithoutWarning) {
    RoundHarness h;
    h.Options.Set(11);
    h.SeatUser(1, Money::FromWhole(10));
    h.Count.OverUnderTrueCount = 5;
    PlayCheckTallies tallies;
    bool pause = false;
    // Same seat, bet and count as the test above, but options 75 and 119 are unset and the
    // settings are the defaults; no finding may come back and no total may move.
    EXPECT_EQ(RunOverUnderCheck(h.Context, tallies, pause, {}).Finding.Error, OverUnderError::None);
    EXPECT_EQ(tallies.SessionTotals[0], 0);
}

}  // namespace
}  // namespace ovanta
