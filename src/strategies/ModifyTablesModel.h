#pragma once

#include <optional>
#include <string>

#include "engine/PlayStrategyRecord.h"
#include "engine/StrategyState.h"
#include "strategies/DefinePages.h"

namespace ovanta {

// The Modify Tables dialog's button grid: rows 0..5 the decision tables, row 6 Copy; columns the
// rule variants 0..6. Pixel positions in the button box, not scaled.
inline constexpr int kModifyRows = 7;
inline constexpr int kModifyColumns = 7;
inline constexpr int kTableButtonSize = 25;
inline constexpr int kCopyRow = 6;
inline constexpr int kNoHoleColumn = 6;
inline constexpr int kNoHoleLeft = 410;
inline constexpr int kNoHoleRight = 911;

struct TableButton {
    int Row = 0;
    int Column = 0;
    friend bool operator==(const TableButton&, const TableButton&) = default;
};

// Top left corner of a button.
int TableButtonX(int column);
int TableButtonY(int row);
// A live button (code 0..3) strictly containing the point; column 6 reaches to x 911.
std::optional<TableButton> HitTableButton(const TableStatus& status, int x, int y);

// Fills variant column with the base tables (variant 1 for column 3, else 0) and marks its six
// tables copied.
void CopyBaseTables(PlayStrategyRecord& record, TableStatus& status, int column);

// Every code of columns 1..6 is "no table": one set of tables serves all rules.
bool IsSingleStrategy(const TableStatus& status);

// "Single"/"Mult." for VariantDeckSplit 0, "1-2"/"4-8" for 1; column 6 has none.
std::string DeckCaption(int column, int deckSplit);

// Before saving: the codes of variants 0..6 go to the record; variant 7 stays as stored.
void StoreTableStatus(const TableStatus& status, PlayStrategyRecord& record);

// The six tables of a rule variant in the order the strategy-table window edits them, and back;
// up cards and hands 0..9 only.
IndexTableSet VariantIndexTables(const PlayStrategyRecord& record, int variant);
void StoreVariantIndexTables(PlayStrategyRecord& record, int variant, const IndexTableSet& tables);

// The kind the strategy-table window shows for a row of the grid (0..5).
int TableKindOfRow(int row);

}  // namespace ovanta
