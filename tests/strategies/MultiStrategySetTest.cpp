/*
 * Tests a strategy made of several others, each taking over at a given start card. Window rows are
 * checked by CheckMultiSave, packed into the record by WriteMultiDepth and unpacked by
 * ReadMultiDepthRows, so gaps between rows do not survive a save. The last test covers which
 * strategy numbers belong to such sets, and how a free number is found for a new one.
 */
#include <gtest/gtest.h>

#include <set>

#include "strategies/MultiStrategySet.h"

namespace ovanta {
namespace {

// Row r gets number 100 + r and name "S" plus r, so a row can still be recognised after it has
// moved. The start card given for row 0 is dropped; rows not listed stay empty.
MultiRows Rows(std::initializer_list<std::pair<int, std::int16_t>> held) {
    MultiRows rows;
    for (const auto& [row, start] : held) {
        MultiRow& r = rows.Rows[static_cast<std::size_t>(row)];
        r.Number = static_cast<std::int16_t>(100 + row);
        r.Name = "S" + std::to_string(row);
        if (row > 0) r.StartCard = start;
    }
    return rows;
}

struct CheckCase {
    const char* label;
    MultiRows rows;
    const char* name;
    MultiSaveCheck expected;
};

TEST(MultiStrategySet, SaveChecksInOrder) {
    // Row 0 counts as start card 0, and later held rows must rise strictly: 1 passes, while 0 or a
    // repeated 100 fails. The last case has rising cards, a name and two rows, so only the missing
    // row 0 can fail it.
    const std::vector<CheckCase> cases = {
        {"two rows", Rows({{0, 1}, {3, 157}}), "Mine", MultiSaveCheck::Ok},
        {"start card 1 is above 0", Rows({{0, 1}, {1, 1}}), "Mine", MultiSaveCheck::Ok},
        {"start card 0", Rows({{0, 1}, {1, 0}}), "Mine", MultiSaveCheck::StartCardsOutOfOrder},
        {"equal cards", Rows({{0, 1}, {2, 100}, {4, 100}}), "Mine", MultiSaveCheck::StartCardsOutOfOrder},
        // The start cards come first, even with no name and no row 0.
        {"falling cards", Rows({{2, 200}, {4, 100}}), "", MultiSaveCheck::StartCardsOutOfOrder},
        // An empty row's box is not compared.
        {"empty row between", Rows({{0, 1}, {1, 300}, {3, 400}}), "Mine", MultiSaveCheck::Ok},
        {"no name", Rows({{0, 1}, {1, 60}}), "", MultiSaveCheck::NoName},
        {"blank name", Rows({{0, 1}, {1, 60}}), "   ", MultiSaveCheck::NoName},
        {"one row", Rows({{0, 1}}), "Mine", MultiSaveCheck::TooFewStrategies},
        {"no row 0", Rows({{1, 53}, {2, 105}}), "Mine", MultiSaveCheck::NoStartingStrategy},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(CheckMultiSave(c.rows, c.name), c.expected) << c.label;
    EXPECT_EQ(MultiSaveMessage(MultiSaveCheck::StartCardsOutOfOrder), "Start cards are not in order.");
    EXPECT_EQ(MultiSaveMessage(MultiSaveCheck::NoName), "You must supply a strategy name.");
    EXPECT_EQ(MultiSaveMessage(MultiSaveCheck::TooFewStrategies), "Must have at least two strategies.");
    EXPECT_EQ(MultiSaveMessage(MultiSaveCheck::NoStartingStrategy), "No starting strategy.");
}

TEST(MultiStrategySet, RowsZeroAndThreeCompactIntoTheRecord) {
    PlayStrategyRecord record;
    record.DepthStrategyNumbers.fill(77);  // an earlier set's numbers are cleared
    record.DepthStartCards.fill(77);
    record.TagValues[5] = 10;  // the rest of the buffer stays
    WriteMultiDepth(Rows({{0, 1}, {3, 157}}), "Two Step", record);
    // Held rows move up without gaps: rows 0 and 3 land in slots 0 and 1. The start card 9999 in
    // the next slot ends the list, and the slots after it are zero.
    EXPECT_EQ(record.DepthStrategyNumbers, (std::array<std::int16_t, 8>{100, 103, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record.DepthStartCards, (std::array<std::int16_t, 8>{1, 157, 9999, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record.DepthSetActive, -1);
    // The name is padded with blanks to 30 characters, here 8 + 22.
    EXPECT_EQ(record.StrategyName.Raw(), "Two Step" + std::string(22, ' '));
    EXPECT_EQ(record.TagValues[5], 10);

    const MultiRows back = ReadMultiDepthRows(record);
    EXPECT_EQ(back.Rows[0].Number, 100);
    // Number 103 was typed in row 3 but comes back in row 1, since the record does not keep the
    // gap.
    EXPECT_EQ(back.Rows[1].Number, 103);
    EXPECT_EQ(back.Rows[1].StartCard, 157);
    EXPECT_FALSE(back.Rows[2].Holds());
}

TEST(MultiStrategySet, SixRowsAllComeBack) {
    PlayStrategyRecord record;
    WriteMultiDepth(Rows({{0, 1}, {1, 53}, {2, 105}, {3, 157}, {4, 209}, {5, 261}}), "Six", record);
    // Even a full set leaves space for the 9999 end mark: six cards, the mark in slot 6 and one
    // spare slot.
    EXPECT_EQ(record.DepthStartCards, (std::array<std::int16_t, 8>{1, 53, 105, 157, 209, 261, 9999, 0}));
    const MultiRows back = ReadMultiDepthRows(record);
    for (int r = 0; r < kMultiRows; ++r)
        EXPECT_EQ(back.Rows[static_cast<std::size_t>(r)].Number, 100 + r) << r;
    EXPECT_EQ(back.Rows[5].StartCard, 261);
}

TEST(MultiStrategySet, DamagedStartCardsAreBroughtIntoRange) {
    PlayStrategyRecord record;
    // Values outside the card range are moved to its nearest end. 30000 is above 9999 but does not
    // end the list; it becomes the last card.
    record.DepthStartCards = {1, -40, 30000, 9999, 0, 0, 0, 0};
    record.DepthStrategyNumbers = {6, 7, 8, 0, 0, 0, 0, 0};
    const MultiRows rows = ReadMultiDepthRows(record);
    EXPECT_EQ(rows.Rows[1].StartCard, kMultiFirstCard);
    EXPECT_EQ(rows.Rows[2].StartCard, kMultiLastCard);
    EXPECT_FALSE(rows.Rows[3].Holds());
}

TEST(MultiStrategySet, NumbersAndRefusals) {
    // The range starts above 20000, and the three included strategies inside it, 30112 to 30114,
    // are left out.
    EXPECT_FALSE(IsMultiDepthNumber(20000));
    EXPECT_TRUE(IsMultiDepthNumber(20001));
    for (int included : {30112, 30113, 30114})
        EXPECT_FALSE(IsMultiDepthNumber(included));
    EXPECT_TRUE(IsMultiDepthNumber(30115));
    // An empty text means the number is accepted for a row.
    EXPECT_NE(MultiRowRefusal(-150), "");
    EXPECT_EQ(MultiRowRefusal(0), "");

    // The predicate tells whether a number is already taken.
    const auto none = [](int) { return false; };
    // The search starts one above the last number used, but not below 25001.
    EXPECT_EQ(NextMultiStrategyNumber(0, none), 25001);
    EXPECT_EQ(NextMultiStrategyNumber(25000, none), 25001);
    EXPECT_EQ(NextMultiStrategyNumber(25007, none), 25008);
    EXPECT_EQ(NextMultiStrategyNumber(2'000'000'000, none), 25001);  // past 16 bits: wraps round
    const std::set<int> files = {25001, 25002, 30111};
    const auto exists = [&files](int n) { return files.contains(n); };
    EXPECT_EQ(NextMultiStrategyNumber(0, exists), 25003);
    // 30111 is taken and 30112 to 30114 are included strategies, so the search from 30110 ends at
    // 30115.
    EXPECT_EQ(NextMultiStrategyNumber(30110, exists), 30115);  // skips a file and the included ones
    // One above 32767 does not fit in 16 bits, so the search goes back to 25001, finds 25001 and
    // 25002 taken and gives 25003.
    EXPECT_EQ(NextMultiStrategyNumber(32767, exists), 25003);
    // With every number taken the search must end without a result instead of circling for ever.
    EXPECT_EQ(NextMultiStrategyNumber(25003, [](int) { return true; }), std::nullopt);
}

}  // namespace
}  // namespace ovanta
