/*
 * Checks the text the peek panel shows for a given PeekPanelData, with no window involved.
 * MakeCountPeek turns the data into the count lines with their enabled states and flags, while
 * PeekGridRows builds the label and value rows of a grid chosen by number: 0 for cards left, 1 for
 * session figures, 2 for accuracy and 3 for cards seen. Both read only the data passed in, so each
 * test fills the fields it needs and leaves the rest at their defaults. Segment rows come at the
 * end of grids 0 and 3 and make their length vary.
 */
#include "shell/PeekPanelModel.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

// Resolution 0 shows whole decks, 1 halves, 2 quarters and 3 one decimal. At quarters 3.1 becomes
// 3, and at one decimal 2.46 becomes 2.5.
TEST(PeekPanelModel, RemainingDecksFollowTheResolution) {
    struct Case {
        std::int16_t Resolution;
        float Decks;
        const char* Line;
    } const cases[] = {
        {2, 3.75f, "Remaining Decks: 3\u00be"}, {2, 3.1f, "Remaining Decks: 3"},
        {1, 2.5f, "Remaining Decks: 2\u00bd"},  {2, 0.25f, "Remaining Decks: 0\u00bc"},
        {0, 2.5f, "Remaining Decks: 2"},        {3, 2.46f, "Remaining Decks: 2.5"},
    };
    for (const Case& c : cases) {
        PeekPanelData data;
        data.Count.ResolutionInForce = c.Resolution;
        data.RemainingDecks = c.Decks;
        EXPECT_EQ(MakeCountPeek(data).Lines[0], c.Line) << c.Decks;
    }
}

TEST(PeekPanelModel, RunningCountShowsAFractionOnlyWhenItHasOne) {
    PeekPanelData data;
    data.Count.RunningCount = 2.5f;
    EXPECT_EQ(MakeCountPeek(data).Lines[1], "Running Count: 2.5");
    data.Count.RunningCount = 3;
    EXPECT_EQ(MakeCountPeek(data).Lines[1], "Running Count: 3");
    data.Count.RunningCount = -4;
    EXPECT_EQ(MakeCountPeek(data).Lines[1], "Running Count: -4");
}

TEST(PeekPanelModel, SideCountLinesAreOnlyEnabledWhenKept) {
    PeekPanelData data;
    data.Count.TrueCount = 2;
    CountPeek plain = MakeCountPeek(data);
    EXPECT_EQ(plain.Lines[2], "True count: 2");
    EXPECT_TRUE(plain.PeekLineFlags[0]);
    EXPECT_EQ(plain.Lines[3], "Ace count: ");
    EXPECT_EQ(plain.Lines[4], "Bet count: ");
    EXPECT_FALSE(plain.Enabled[3]);
    EXPECT_FALSE(plain.Enabled[4]);
    EXPECT_TRUE(plain.Enabled[5]);
    EXPECT_EQ(plain.Lines[7], "O/U count: ");
    EXPECT_FALSE(plain.PeekLineFlags[5]);

    // Six decks with 1.5 left: 18 aces expected in the cards played, 20 seen.
    data.DecksInPlay = 6;
    data.RemainingDecks = 1.5f;
    data.AceSideCount = true;
    data.Count.AceCount = 20;
    data.AceTagged = true;
    data.Count.PlayCount = -3;
    data.TenSideCount = true;
    data.Count.TenCount = 7;
    data.OverUnderCounted = true;
    data.Count.OverUnderTrueCount = -1;
    const CountPeek side = MakeCountPeek(data);
    // The second figure is expected minus seen: (6 - 1.5) * 4 = 18, and 18 - 20 = -2. A negative
    // figure means more aces have gone than expected.
    EXPECT_EQ(side.Lines[3], "Ace count: 20, -2");
    EXPECT_EQ(side.Lines[4], "Play count: -3");
    EXPECT_EQ(side.Lines[6], "Ten count: 7");
    EXPECT_EQ(side.Lines[7], "O/U count: -1");
    for (bool flag : side.PeekLineFlags)
        EXPECT_TRUE(flag);
}

TEST(PeekPanelModel, ARunningCountStrategyHasNoTrueCount) {
    PeekPanelData data;
    data.CountConversion = 2;
    // The value is set on purpose, to show that conversion 2 suppresses it and that the line is
    // not blank merely for lack of a count.
    data.Count.TrueCount = 5;
    const CountPeek peek = MakeCountPeek(data);
    EXPECT_EQ(peek.Lines[2], "True count: ");
    EXPECT_FALSE(peek.Enabled[2]);
    EXPECT_FALSE(peek.PeekLineFlags[0]);
}

TEST(PeekPanelModel, EveryGridHasItsLabelsAndOneValuePerRow) {
    const PeekPanelData data;
    // Grid 3 is left out because its labels and rows need not match: the row count depends on the
    // segments, and its last label ends in a blank that the row's label lacks.
    for (int grid = 0; grid < 3; ++grid) {
        const std::vector<std::string> labels = PeekRowLabels(grid);
        const std::vector<PeekGridRow> rows = PeekGridRows(grid, data);
        ASSERT_EQ(rows.size(), labels.size()) << grid;
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].Label, labels[r]);
    }
    EXPECT_EQ(PeekRowLabels(0).size(), 15u);
    EXPECT_EQ(PeekRowLabels(1).size(), 9u);
    EXPECT_EQ(PeekRowLabels(2).size(), 19u);
    EXPECT_EQ(PeekRowLabels(3).size(), 24u);
    EXPECT_EQ(PeekRowLabels(3).back(), "Segment Counts ");
}

TEST(PeekPanelModel, SessionFiguresRightAfterTheStartShowZeros) {
    PeekPanelData data;
    // These huge lows stand for a minimum that no round has lowered yet, and the panel must not
    // show them. The averages must also come out as 0 with no rounds to divide by.
    data.SessionExtremes.LowBet = Money::FromWhole(99999999);
    data.SessionExtremes.BankrollLow = Money::FromWhole(99999999);
    const std::vector<PeekGridRow> rows = PeekGridRows(1, data);
    for (const PeekGridRow& row : rows)
        EXPECT_EQ(row.Value, "0") << row.Label;
}

TEST(PeekPanelModel, SessionFiguresAverageHalfToEven) {
    PeekPanelData data;
    auto& e = data.SessionExtremes;
    e.Rounds = 4;
    // Both averages end in exactly one half and go to the even neighbour: 50 / 4 = 12.5 gives 12,
    // and 4002 / 4 = 1000.5 gives 1000. Rounding halves up would give 13 and 1001.
    e.BetSum = Money::FromWhole(50);  // 12.5 a round
    e.LowBet = Money::FromCents(250);
    e.TopBet = Money::FromWhole(20);
    e.BankrollLow = Money::FromWhole(900);
    e.BankrollHigh = Money::FromWhole(1100);
    e.BankrollSum = Money::FromWhole(4002);  // 1000.5 a round
    // A spot with no bet is left out of the list, so the text is "5,7.5" with no gap for the
    // middle one.
    data.LastBets = {Money::FromWhole(5), Money(), Money::FromCents(750)};
    const std::vector<PeekGridRow> rows = PeekGridRows(1, data);
    const std::vector<std::string> expected = {"4", "50", "2.5", "20", "5,7.5", "12", "900", "1100", "1000"};
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].Value, expected[r]) << rows[r].Label;
}

TEST(PeekPanelModel, AccuracyGridShowsTotalsAndErrorTallies) {
    PeekPanelData data;
    auto& t = data.Tallies;
    // The totals come in pairs of decisions and errors: (30 - 2) / 30 is 93.3, shown as 93%, and
    // (10 - 1) / 10 is 90%.
    t.SessionTotals = {30, 2, 10, 1};
    // The third percentage takes its total of 8 from entry 10 and adds up the errors of entries 10
    // and 11, one each.
    t.SessionTallies[10] = {8, 1};
    t.SessionTallies[11][1] = 1;
    t.SessionTallies[1][1] = 4;   // surrender errors
    t.SessionTallies[14][1] = 6;  // camouflage bets
    const std::vector<PeekGridRow> rows = PeekGridRows(2, data);
    EXPECT_EQ(rows[0].Value, "93%");
    EXPECT_EQ(rows[1].Value, "90%");
    EXPECT_EQ(rows[2].Value, "75%");  // (8 - 2) / 8

    // Only the data is cleared. The earlier rows are a separate vector and keep their values for
    // the checks after the loop. With no decisions made, a percentage reads 100%.
    data.Tallies = {};
    for (const PeekGridRow& row : PeekGridRows(2, data)) {
        if (row.Label.ends_with("Correct")) {
            EXPECT_EQ(row.Value, "100%") << row.Label;
        }
    }
    EXPECT_EQ(rows[3].Value, "2");
    EXPECT_EQ(rows[4].Value, "1");
    EXPECT_EQ(rows[5].Value, "4");
    EXPECT_EQ(rows[18].Value, "6");
    EXPECT_EQ(rows[18].Label, "Camouflage Bets");
}

TEST(PeekPanelModel, CardsLeftAndCardsSeenByRank) {
    PeekPanelData data;
    data.DecksInPlay = 1;
    // Left in the shoe: two aces (1, 14), a king (13), a ten (49) and a gone slot.
    data.ShoeCards = {1, 14, 13, 0, 49};
    data.TableCards = {27, 26};  // an ace and a king on the table
    const std::vector<PeekGridRow> left = PeekGridRows(0, data);
    EXPECT_EQ(left[0].Value, "2");
    EXPECT_EQ(left[9].Value, "1");
    EXPECT_EQ(left[12].Value, "1");
    EXPECT_EQ(left[13].Value, "2");  // T/J/Q/K
    EXPECT_EQ(left[14].Value, "4");  // Cards

    // This grid counts cards that are neither in the shoe nor on the table, so a card still lying
    // on the table does not count as seen.
    const std::vector<PeekGridRow> seen = PeekGridRows(3, data);
    EXPECT_EQ(seen[0].Label, "Remaining Decks");
    EXPECT_EQ(seen[1].Value, " 0");
    EXPECT_EQ(seen[8].Label, "Aces");
    EXPECT_EQ(seen[8].Value, "1");    // 4 - 2 in the shoe - 1 on the table
    EXPECT_EQ(seen[20].Value, "2");   // kings: 4 - 1 - 1
    EXPECT_EQ(seen[21].Value, "13");  // T/J/Q/K: 16 - 1 ten - 1 king left - 1 king on the table
    EXPECT_EQ(seen[22].Value, "46");  // 52 - 4 - 2
}

TEST(PeekPanelModel, SegmentCountsLeaveOutTheBurnCards) {
    PeekPanelData data;
    data.DecksInPlay = 6;
    data.SegmentSize = 52;
    data.BurnCards = 2;
    // Tags are held in tenths, so 10 adds one to the count. After the two burn cards the first
    // segment sums 50 tags to 500 tenths, and the last has seven tens and a five, 75 tenths or
    // 7.5.
    data.DiscardTagTenths.assign(60, 10);
    data.DiscardTagTenths[0] = data.DiscardTagTenths[1] = -10;  // the burn cards
    data.DiscardTagTenths[59] = 5;
    const std::vector<PeekGridRow> rows = PeekGridRows(3, data);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[23].Label, "Segment Counts");
    EXPECT_EQ(rows[23].Value, "50");   // discards 3..52
    EXPECT_EQ(rows[24].Value, "7.5");  // discards 53..60

    // Once shown, the burn cards count too: the first segment then covers discards 1 to 52, and 50
    // - 2 gives 48.
    data.BurnCardsShown = true;
    EXPECT_EQ(PeekGridRows(3, data)[23].Value, "48");

    // Hiding replaces both segment rows by a single one with an empty value, so the grid shrinks
    // from 25 rows to 24.
    data.SegmentRowHidden = true;
    const std::vector<PeekGridRow> hidden = PeekGridRows(3, data);
    ASSERT_EQ(hidden.size(), 24u);
    EXPECT_EQ(hidden.back().Value, "");
}

TEST(PeekPanelModel, ASegmentSizeOfZeroShowsNoSegments) {
    PeekPanelData data;
    // A segment of no cards could never use up the discards, so no segment row is made and the
    // grid ends with its "Cards" row.
    data.SegmentSize = 0;
    data.DiscardTagTenths.assign(10, 10);
    EXPECT_EQ(PeekGridRows(3, data).size(), 23u);
}

}  // namespace
}  // namespace ovanta

namespace ovanta {
namespace {

// The cards-left grid ends with its total until a tracked shuffle gives it the new shoe's segment
// counts; a hidden "Segment Counts" row keeps its label with no value.
TEST(PeekPanelModel, CardsLeftGridShowsTheTrackedShoesSegments) {
    PeekPanelData data;
    data.DecksInPlay = 1;
    EXPECT_EQ(PeekGridRows(0, data).size(), 15u);

    // One row per segment follows the 15 fixed ones, and only the first carries the label. The
    // values are tenths again, so -15 reads -1.5.
    data.ShoeSegmentTenths = std::vector<std::int32_t>{20, -15, 0};
    const std::vector<PeekGridRow> rows = PeekGridRows(0, data);
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[15], (PeekGridRow{"Segment Counts", "2"}));
    EXPECT_EQ(rows[16], (PeekGridRow{"", "-1.5"}));
    EXPECT_EQ(rows[17], (PeekGridRow{"", "0"}));

    // An empty list differs from the default state: it still adds the label row, while the default
    // adds none.
    data.ShoeSegmentTenths = std::vector<std::int32_t>{};
    const std::vector<PeekGridRow> hidden = PeekGridRows(0, data);
    ASSERT_EQ(hidden.size(), 16u);
    EXPECT_EQ(hidden.back(), (PeekGridRow{"Segment Counts", ""}));
}

}  // namespace
}  // namespace ovanta
