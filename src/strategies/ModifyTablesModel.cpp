/*
 * Models a grid of table buttons and the rule-variant tables behind it, without any drawing. The
 * caller holds the TableStatus, whose codes decide which buttons react; CopyBaseTables changes it
 * together with the record's cells, but the codes reach the record only through StoreTableStatus.
 * VariantIndexTables and StoreVariantIndexTables take one variant's tables out for editing and put
 * them back.
 */
#include "strategies/ModifyTablesModel.h"

namespace ovanta {
namespace {

bool Live(const TableStatus& status, int row, int column) {
    const auto code = status[TableStatusIndex(column, row)];
    return code >= kTableEdited && code <= kVariantCopyable;
}

bool StrictlyInside(int v, int low, int high) {
    return v > low && v < high;
}

}  // namespace

int TableButtonX(int column) {
    // Column 1 starts at 68, but the last column breaks the 62-pixel step: it would fall at 378
    // and sits at 410 instead.
    return column == kNoHoleColumn ? kNoHoleLeft : 62 * column + 6;
}

int TableButtonY(int row) {
    return 30 * row;
}

// Point (70, 65) gives row 2, column 1, whose button spans 68 to 93 and 60 to 85, edges excluded.
// A gap between buttons or a button that is not live gives no hit.
std::optional<TableButton> HitTableButton(const TableStatus& status, int x, int y) {
    for (int c = 0; c < kNoHoleColumn; ++c)
        for (int r = 0; r < kModifyRows; ++r)
            if (Live(status, r, c) &&
                StrictlyInside(x, TableButtonX(c), TableButtonX(c) + kTableButtonSize) &&
                StrictlyInside(y, TableButtonY(r), TableButtonY(r) + kTableButtonSize))
                return TableButton{r, c};
    for (int r = 0; r < kModifyRows; ++r)
        if (Live(status, r, kNoHoleColumn) && StrictlyInside(x, kNoHoleLeft, kNoHoleRight) &&
            StrictlyInside(y, TableButtonY(r), TableButtonY(r) + kTableButtonSize))
            return TableButton{r, kNoHoleColumn};
    return std::nullopt;
}

void CopyBaseTables(PlayStrategyRecord& record, TableStatus& status, int column) {
    if (column < 1 || column >= kModifyColumns) return;
    // Column 3 copies variant 1 as it stands at this moment; later edits of the source do not
    // follow.
    const int source = column == 3 ? 1 : 0;
    for (int kind = 0; kind <= 5; ++kind)
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r)
                record.SetVariantCell(column, kind, c, r, record.VariantCell(source, kind, c, r));
    for (int r = 0; r <= 5; ++r)
        status[TableStatusIndex(column, r)] = kTableCopied;
}

bool IsSingleStrategy(const TableStatus& status) {
    // The Copy row counts too, so one code there other than kTableAbsent makes the answer false.
    // Column 0 is not looked at.
    for (int c = 1; c < kModifyColumns; ++c)
        for (int r = 0; r < kModifyRows; ++r)
            if (status[TableStatusIndex(c, r)] != kTableAbsent) return false;
    return true;
}

std::string DeckCaption(int column, int deckSplit) {
    if (column < 0 || column >= kNoHoleColumn) return {};
    const bool multi = column % 2 == 1;
    if (deckSplit == 1) return multi ? "4-8" : "1-2";
    return multi ? "Mult." : "Single";
}

void StoreTableStatus(const TableStatus& status, PlayStrategyRecord& record) {
    for (int v = 0; v < kModifyColumns; ++v)
        for (int r = 0; r < kModifyRows; ++r)
            record.VariantEditState[TableStatusIndex(v, r)] = status[TableStatusIndex(v, r)];
}

// kStoredKindOf translates the window's kind order into the record's. Both directions must use it
// and IndexCell alike, or an edited table would return to another kind or cell.
IndexTableSet VariantIndexTables(const PlayStrategyRecord& record, int variant) {
    IndexTableSet tables{};
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                tables[static_cast<std::size_t>(kind)][static_cast<std::size_t>(IndexCell(column, row))] =
                    record.VariantCell(variant, kStoredKindOf[static_cast<std::size_t>(kind)], column, row);
    return tables;
}

void StoreVariantIndexTables(PlayStrategyRecord& record, int variant, const IndexTableSet& tables) {
    for (int kind = 0; kind < kTableKinds; ++kind)
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                record.SetVariantCell(
                    variant, kStoredKindOf[static_cast<std::size_t>(kind)], column, row,
                    tables[static_cast<std::size_t>(kind)][static_cast<std::size_t>(IndexCell(column, row))]);
}

int TableKindOfRow(int row) {
    constexpr int kKinds[] = {kHardStandKind,  kSoftStandKind, kHardDoubleKind,
                              kSoftDoubleKind, kSplitKind,     kSurrenderKind};
    // Rows outside 0 to 5, such as the Copy row, fall back to hard stand.
    return row >= 0 && row < 6 ? kKinds[row] : kHardStandKind;
}

}  // namespace ovanta
