/*
 * Tests the model behind the table-modifying window: which button lies under a point, where a
 * copied variant takes its tables from, and which statuses reach the record. The status array
 * links these parts. RebuildTableStatus fills it from the options, HitTableButton reads it,
 * CopyBaseTables marks it and StoreTableStatus writes it out.
 */
#include <gtest/gtest.h>

#include "strategies/ModifyTablesModel.h"

namespace ovanta {
namespace {

// The array starts zeroed, so the result depends on the options alone.
TableStatus StatusFor(const AffectingOptions& options) {
    TableStatus status{};
    RebuildTableStatus(options, status);
    return status;
}

TEST(ModifyTablesModelTest, HitTestFindsLiveButtonsOnly) {
    const TableStatus all = StatusFor({true, true, true, true});
    struct Case {
        int X, Y;
        std::optional<TableButton> Hit;
    };
    // TableButton holds row then column, the reverse of TableStatusIndex, which takes column then
    // row. The points probe button edges: in the first column x 7 and 30 hit while 6 and 31 miss.
    // Row 6 is the Copy row.
    const Case cases[] = {
        {7, 1, TableButton{0, 0}},     {30, 24, TableButton{0, 0}},   {6, 10, std::nullopt},
        {31, 10, std::nullopt},        {10, 25, std::nullopt},        {70, 40, TableButton{1, 1}},
        {70, 190, TableButton{6, 1}},  {10, 190, std::nullopt},  // base variant has no Copy
        {411, 5, TableButton{0, 6}},   {910, 155, TableButton{5, 6}}, {911, 5, std::nullopt},
        {410, 5, std::nullopt},        {500, 185, std::nullopt},  // no-hole Copy stays grey
        {260, 100, std::nullopt},                                 // variant 4 has only its split row
        {260, 125, TableButton{4, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTableButton(all, c.X, c.Y), c.Hit) << c.X << "," << c.Y;

    TableStatus none = StatusFor({});
    EXPECT_TRUE(IsSingleStrategy(none));
    EXPECT_FALSE(IsSingleStrategy(all));
    EXPECT_EQ(HitTableButton(none, 70, 10), std::nullopt);
    // A status of -1 kills the base button too, which is live even with no options set.
    none[TableStatusIndex(0, 0)] = -1;
    EXPECT_EQ(HitTableButton(none, 10, 10), std::nullopt);
}

TEST(ModifyTablesModelTest, CopyTakesTheRightSource) {
    for (int column : {1, 2, 3, 4, 5, 6}) {
        PlayStrategyRecord record;
        // Base and variant 1 get different values, so the result shows which one was copied:
        // variant 3 takes 222 from variant 1, the others take 111 from the base.
        record.SetVariantCell(0, 3, 2, 9, 111);
        record.SetVariantCell(1, 3, 2, 9, 222);
        record.SetVariantCell(column, 6, 0, 0, 77);  // stored kind 6 untouched
        TableStatus status = StatusFor({true, true, true, true});
        CopyBaseTables(record, status, column);
        EXPECT_EQ(record.VariantCell(column, 3, 2, 9), column == 3 ? 222 : 111) << column;
        EXPECT_EQ(record.VariantCell(column, 6, 0, 0), 77);
        for (int r = 0; r <= 5; ++r)
            EXPECT_EQ(status[TableStatusIndex(column, r)], kTableCopied) << column;
    }
}

TEST(ModifyTablesModelTest, DeckCaptionsAndStoredStatus) {
    // The second argument picks one of two caption sets; an index without a caption gives an empty
    // text.
    EXPECT_EQ(DeckCaption(0, 0), "Single");
    EXPECT_EQ(DeckCaption(3, 0), "Mult.");
    EXPECT_EQ(DeckCaption(4, 1), "1-2");
    EXPECT_EQ(DeckCaption(5, 1), "4-8");
    EXPECT_EQ(DeckCaption(6, 1), "");

    PlayStrategyRecord record;
    // Column 7 is not stored: the record keeps its 5 although the status array says 1. Columns up
    // to 6 are overwritten.
    record.VariantEditState[TableStatusIndex(7, 2)] = 5;
    TableStatus status = StatusFor({});
    status[TableStatusIndex(0, 1)] = kTableEdited;
    status[TableStatusIndex(7, 2)] = 1;
    StoreTableStatus(status, record);
    EXPECT_EQ(record.VariantEditState[TableStatusIndex(0, 1)], kTableEdited);
    EXPECT_EQ(record.VariantEditState[TableStatusIndex(6, 6)], kTableAbsent);
    EXPECT_EQ(record.VariantEditState[TableStatusIndex(7, 2)], 5);
}

}  // namespace
}  // namespace ovanta
