/*
 * Tests the models behind the betting setup windows without opening any of them: side count cells,
 * the hub's choice of what to open, sets of several strategies, and the over/under boxes. Typed
 * text is checked, a store function turns it into the numbers of a record, and a reverse function
 * builds the shown rows or boxes again. Many cases are picked so that truncating, rounding down
 * and rounding half to even would give different numbers.
 */
#include <gtest/gtest.h>

#include "betting/BetHubModel.h"
#include "betting/BetSideCountModel.h"
#include "betting/MultiBetModel.h"
#include "betting/OverUnderModel.h"

namespace ovanta {
namespace {

TEST(BetSideCountCells, GridCheckKeepsTheWholePartOrRefuses) {
    // The fraction is cut toward zero: -1.5 becomes -1, and -0.4 becomes 0 without a sign. Blank
    // stays blank, an empty optional means the text is refused, and 100 passes because the limit
    // is not applied at this stage.
    const struct {
        const char* typed;
        std::optional<std::string> shown;
    } cases[] = {{"", ""},      {"  ", ""},     {"2.7", "2"},        {"-1.5", "-1"},
                 {"-0.4", "0"}, {"100", "100"}, {"a", std::nullopt}, {"2x", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckBetSideCountCell(c.typed), c.shown) << c.typed;
}

TEST(BetSideCountCells, CloseStoresTenthsWithinTheLimit) {
    // The cell times ten is rounded half to even: 0.25 is 2.5 tenths and gives 2, 0.35 is 3.5 and
    // gives 4. The result is held within 670 either way, so -67.4 gives -670, and text that is no
    // number gives 0.
    const struct {
        const char* cell;
        std::int16_t tenths;
    } cases[] = {{"0", 0},    {"100", 670}, {"-80", -670},   {"", 0},     {"abc", 0}, {"2", 20},
                 {"1.5", 15}, {"67", 670},  {"-67.4", -670}, {"0.25", 2}, {"0.35", 4}};
    for (const auto& c : cases)
        EXPECT_EQ(BetSideCountTenths(c.cell), c.tenths) << c.cell;
    EXPECT_EQ(BetSideCountText(670), "67");
    EXPECT_EQ(BetSideCountText(-15), "-1.5");
    EXPECT_EQ(BetSideCountText(-5), "-0.5");
    EXPECT_EQ(BetSideCountText(0), "0");
}

TEST(BetSideCountCells, OnWhileAnyRankHasAValue) {
    std::array<std::int16_t, 11> tags{};
    tags[0] = 5;  // element 0 is not a rank
    EXPECT_FALSE(BetSideCountActive(tags));
    tags[10] = -10;
    EXPECT_TRUE(BetSideCountActive(tags));
}

TEST(BetHub, ModifyAndDisplayFollowTheAttachedStrategy) {
    // Number 0 gets the notice for both buttons. The included strategy 30003 can be displayed but
    // not modified, and a set opens its own window either way.
    const struct {
        int number;
        bool modify;
        bool multi;
        HubOpen open;
    } cases[] = {{0, true, false, HubOpen::SimpleNotice},       {0, false, false, HubOpen::SimpleNotice},
                 {30003, true, false, HubOpen::IncludedNotice}, {30003, false, false, HubOpen::Configurator},
                 {120, true, true, HubOpen::MultiSet},          {120, false, true, HubOpen::MultiSet},
                 {120, true, false, HubOpen::Configurator}};
    for (const auto& c : cases)
        EXPECT_EQ(HubOpenFor(c.number, c.modify, c.multi).Open, c.open) << c.number << c.modify;
    EXPECT_NE(HubOpenFor(0, true, false).Notice.find("simple strategy"), std::string::npos);
}

// Rows attached by strategy number; rows 1..5 with their start cards.
MultiBetRows Rows(std::initializer_list<std::pair<int, int>> rowsAndStarts) {
    MultiBetRows rows;
    for (const auto& [r, start] : rowsAndStarts) {
        // Row r gets strategy 100 + r and r % 3 + 1 seats, so of the first three rows row 2 needs
        // the most: 3.
        rows.Attach(r, 100 + r, "Strategy " + std::to_string(r), r % 3 + 1);
        rows.Rows[static_cast<std::size_t>(r)].StartCard = start;
    }
    return rows;
}

TEST(MultiBetSave, ChecksInOrder) {
    // Start cards must rise strictly, so 53 twice fails. Row 0 holds the starting strategy and
    // must be filled, but a gap after it, as with rows 0 and 2, is accepted.
    const struct {
        MultiBetRows rows;
        std::string name;
        std::string message;
    } cases[] = {
        {Rows({{0, 1}, {1, 53}, {2, 53}}), "Set", "Start cards are not in order."},
        {Rows({{0, 1}, {2, 100}, {3, 90}}), "", "Start cards are not in order."},  // order first
        {Rows({{0, 1}, {1, 53}}), "  ", "You must supply a strategy name."},
        {Rows({{0, 1}}), "Set", "Must have at least two strategies."},
        {Rows({{1, 53}, {2, 105}}), "Set", "No starting strategy."},
        {Rows({{0, 1}, {2, 105}}), "Set", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckMultiBetSave(c.rows, c.name), c.message) << c.name;
}

TEST(MultiBetSave, RowsBecomeEntriesWithTheEndMarker) {
    // Rows 0 and 2, row 1 removed.
    MultiBetRows rows = Rows({{0, 1}, {1, 53}, {2, 105}});
    rows.Remove(1);
    BetStrategyRecord record;
    record.ShuffleBetUnits = 7;  // the other fields stay
    StoreMultiBetSet(rows, "A name longer than twenty-six", record);
    // The gap left by row 1 closes: rows 0 and 2 fill entries 0 and 1, and 9999 marks the end in
    // the next start card.
    EXPECT_EQ(record.SubStrategyNumbers, (std::array<std::int16_t, 8>{100, 102, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record.SubStartCards, (std::array<std::int16_t, 8>{1, 105, 9999, 0, 0, 0, 0, 0}));
    // The long name is cut to 26 characters and the short one to 12.
    EXPECT_EQ(record.BetName.Trimmed(), "A name longer than twenty-");
    EXPECT_EQ(record.BetShortName.Trimmed(), "A name longe");
    EXPECT_EQ(record.MultiStrategySet, -1);
    EXPECT_EQ(record.SpotsNeeded, 3);  // the largest row's, not the last record's
    EXPECT_EQ(record.ShuffleBetUnits, 7);

    // Six rows: the sixth keeps its own start card, the marker follows in entry 6.
    rows = Rows({{0, 1}, {1, 53}, {2, 105}, {3, 157}, {4, 209}, {5, 261}});
    StoreMultiBetSet(rows, "Six", record);
    EXPECT_EQ(record.SubStrategyNumbers, (std::array<std::int16_t, 8>{100, 101, 102, 103, 104, 105, 0, 0}));
    EXPECT_EQ(record.SubStartCards, (std::array<std::int16_t, 8>{1, 53, 105, 157, 209, 261, 9999, 0}));

    // Reopened, all six rows come back.
    const MultiBetRows again = MultiBetRowsOf(record, [](int number) {
        BetStrategyRecord sub;
        sub.BetName.Assign("Sub " + std::to_string(number));
        sub.SpotsNeeded = number == 104 ? 4 : 1;
        return sub;
    });
    for (int r = 0; r < MultiBetRows::kRows; ++r) {
        const MultiBetRow& row = again.Rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(row.Strategy, 100 + r);
        EXPECT_EQ(row.Name, "Sub " + std::to_string(100 + r));
        // Row 0 holds a strategy like the others but is not flagged as in use.
        EXPECT_EQ(row.InUse, r > 0);
        EXPECT_EQ(row.StartCard, MultiBetRows::kDefaultStarts[static_cast<std::size_t>(r)]);
    }
    EXPECT_EQ(again.MaxSeats(), 4);
}

TEST(MultiBetSave, AMissingRowFileGivesAnEmptyRow) {
    BetStrategyRecord set;
    // Strategy 555 gets a blank record back, yet its row keeps the number and stays in use. The
    // 9999 in the third entry ends the list, so row 2 is unused.
    set.SubStrategyNumbers = {100, 555};
    set.SubStartCards = {1, 80, 9999};
    const MultiBetRows rows = MultiBetRowsOf(set, [](int number) {
        BetStrategyRecord sub;
        if (number == 100) sub.BetName.Assign("First");
        return sub;
    });
    EXPECT_EQ(rows.Rows[1].Strategy, 555);
    EXPECT_EQ(rows.Rows[1].Name, "");
    EXPECT_EQ(rows.Rows[1].Seats, 0);
    EXPECT_TRUE(rows.Rows[1].InUse);
    EXPECT_FALSE(rows.Rows[2].InUse);
}

OverUnderBoxes Boxes() {
    OverUnderBoxes b;
    // All boxes start out valid, so a failure can come only from what a case edits.
    b.Points.fill("0");
    b.Over = b.Under = b.Start = b.Adjust = "0";
    return b;
}

TEST(OverUnderBoxesCheck, FirstFailureWithItsMessage) {
    struct Case {
        std::function<void(OverUnderBoxes&)> edit;
        bool ok;
        OverUnderBox box;
        std::string message;
    };
    // 40000 and 32768 are numbers but do not fit 16 bits, and they get the same message as stray
    // letters.
    const Case cases[] = {
        {[](OverUnderBoxes&) {}, true, OverUnderBox::Points, ""},
        {[](OverUnderBoxes& b) { b.Points[3] = "x"; }, false, OverUnderBox::Points,
         "Non-numeric character found in Point Count Table"},
        {[](OverUnderBoxes& b) { b.Under = "abc"; }, false, OverUnderBox::Under,
         "Non-numeric character found in Under Box"},
        {[](OverUnderBoxes& b) { b.Start = "1a"; }, false, OverUnderBox::Start,
         "Non-numeric character found in Start Box"},
        {[](OverUnderBoxes& b) { b.Adjust = "40000"; }, false, OverUnderBox::Adjust,
         "Non-numeric character found in Adjust Box"},
        {[](OverUnderBoxes& b) { b.Points[0] = "32768"; }, false, OverUnderBox::Points,
         "Non-numeric character found in Point Count Table"},
        // Over is checked before Under.
        {[](OverUnderBoxes& b) { b.Over = "?", b.Under = "?"; }, false, OverUnderBox::Over,
         "Non-numeric character found in Over Box"},
    };
    for (const Case& c : cases) {
        OverUnderBoxes b = Boxes();
        c.edit(b);
        const OverUnderCheck check = CheckOverUnderBoxes(b);
        EXPECT_EQ(check.Ok, c.ok) << c.message;
        EXPECT_EQ(check.Message, c.message);
        // A passing case has no failing box, so its box entry is only a filler.
        if (!c.ok) {
            EXPECT_EQ(check.Box, c.box) << c.message;
        }
    }
}

TEST(OverUnderBoxesCheck, BlanksBecomeZeroAndValuesRound) {
    OverUnderBoxes b = Boxes();
    b.Points[0] = " ";
    b.Points[1] = "1.5";
    b.Points[2] = "2.5";
    b.Points[9] = "-1";
    b.Over = "-2.5";
    b.Under = " 3.9 ";
    b.Start = "";
    b.Adjust = "-4";
    // The check rewrites the boxes in place: Over and Under are rounded down, so -2.5 becomes -3
    // and 3.9 becomes 3.
    ASSERT_TRUE(CheckOverUnderBoxes(b).Ok);
    EXPECT_EQ(b.Points[0], "0");
    EXPECT_EQ(b.Points[1], "1.5");  // point boxes are not rounded by the check
    EXPECT_EQ(b.Over, "-3");
    EXPECT_EQ(b.Under, "3");
    EXPECT_EQ(b.Start, "0");

    OverUnderRecord r;
    r.OverUnderName.Assign("Kept");
    r.OverUnderDivisor = 1;
    // A divisor of -1 keeps the stored one, here 1; the later call with 2 replaces it.
    StoreOverUnderBoxes(b, -1, r);
    // Box i lands in element i + 1, and element 0 stays 0. Points are rounded half to even at this
    // step, so 1.5 and 2.5 both give 2.
    EXPECT_EQ(r.OverUnderPoints, (std::array<std::int16_t, 11>{0, 0, 2, 2, 0, 0, 0, 0, 0, 0, -1}));
    EXPECT_EQ(r.OverThreshold, -3);
    EXPECT_EQ(r.UnderThreshold, 3);
    EXPECT_EQ(r.OverUnderStartStep, -4);
    EXPECT_EQ(r.OverUnderDivisor, 1);
    EXPECT_EQ(r.OverUnderName.Trimmed(), "Kept");
    StoreOverUnderBoxes(b, 2, r);
    EXPECT_EQ(r.OverUnderDivisor, 2);

    // The boxes are filled from the record, so the typed 1.5 comes back as 2.
    const OverUnderBoxes shown = OverUnderBoxesOf(r);
    EXPECT_EQ(shown.Points[1], "2");
    EXPECT_EQ(shown.Points[9], "-1");
    EXPECT_EQ(shown.Over, "-3");
}

}  // namespace
}  // namespace ovanta
