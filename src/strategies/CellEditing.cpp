/*
 * Applies the edits made to a shown strategy table: a popup choice, a special code, a typed index
 * or a click on a mask. DoPop runs first; for a value choice it records EntryRow and EntryCol, and
 * ApplyCodeEntry or CommitTypedIndex later fills that remembered cell. CellEdit is passed by value
 * but holds references, so changes reach the caller's grid, table and state. Each path that stores
 * a code ends with RefreshSpecialActions.
 */
#include "strategies/CellEditing.h"

#include <algorithm>

#include "base/NumberParse.h"
#include "base/Rounding.h"
#include "engine/IndexCodes.h"

namespace ovanta {

namespace {

GridCell& CellAt(GridView& view, int row, int col) {
    return view.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

// The layouts are transposed: CellCodes runs row by row, the index table column by column. Row 2,
// column 4 (from 0) is element 24 in the first and 42 in the second, so the three writes must stay
// together.
void Store(CellEdit& edit, int row0, int col0, std::int16_t code) {
    edit.State.CellCodes[static_cast<std::size_t>(row0 * 10 + col0)] = code;
    edit.View.CellCodes[static_cast<std::size_t>(row0 * 10 + col0)] = code;
    edit.Table[static_cast<std::size_t>(col0 * 10 + row0)] = code;
}

bool InGrid(int row, int col) {
    return row >= 1 && row <= 10 && col >= 1 && col <= 10;
}

}  // namespace

Paint PopupChoicePaint(std::string_view caption, int kind) {
    // In these tables the action is standing or surrendering, so a green Hit or Play means never
    // act, and a red choice means always act.
    const bool greenNever = kind == kHardStandKind || kind == kSoftStandKind || kind == kSurrenderKind;
    if (caption == "Hit" || caption == "Split" || caption == "Double Down" || caption == "Play")
        return {CellColor::Green, greenNever ? kNeverAct : kAlwaysAct};
    if (caption == "Stand" || caption == "Surrender" || caption == "No Double Down" || caption == "No Split")
        return {CellColor::Red, greenNever ? kAlwaysAct : kNeverAct};
    if (caption == "Split < Value") {
        if (kind == kSplitKind) return {CellColor::Blue, static_cast<std::int16_t>(-kReversedBias), true};
        return {CellColor::Blue, 0};
    }
    return {CellColor::Cyan, 0};
}

bool DoPop(CellEdit edit) {
    StrategyTableState& s = edit.State;
    if (!InGrid(s.ClickedRow, s.ClickedCol)) return false;
    GridCell& cell = CellAt(edit.View, s.ClickedRow, s.ClickedCol);
    if (cell.Back == CellColor::Grey) return false;
    cell.Back = s.ChosenColor;
    cell.WhiteText = s.ChosenColor == CellColor::Blue;
    cell.Text.clear();
    std::int16_t code = s.ChosenCode;
    bool opened = false;
    if (code == 0 || code == -kReversedBias) {
        s.EntryRow = static_cast<std::int16_t>(s.ClickedRow - 1);
        s.EntryCol = static_cast<std::int16_t>(s.ClickedCol - 1);
        // ChosenCode keeps its value in the state: CommitTypedIndex adds it later, so a typed 5
        // after "Split < Value" on the split table is stored as 5 - kReversedBias while the grid
        // shows 5.
        code = 0;
        opened = true;
    }
    Store(edit, s.ClickedRow - 1, s.ClickedCol - 1, code);
    RefreshSpecialActions(edit.View, s.ViewMode);
    return opened;
}

void ApplyCodeEntry(CellEdit edit, std::int16_t id) {
    StrategyTableState& s = edit.State;
    GridCell& cell = CellAt(edit.View, s.EntryRow + 1, s.EntryCol + 1);
    cell.Text = std::to_string(id);
    Store(edit, s.EntryRow, s.EntryCol, id);
    RefreshSpecialActions(edit.View, s.ViewMode);
}

std::optional<std::int16_t> TypedIndex(std::string_view text) {
    if (text == "*") return std::nullopt;
    const auto value = ParseNumber<double>(text);
    if (!value) return std::int16_t{0};
    // Limiting before the cast keeps the result within 16 bits; 2.5 becomes 2 and 3.5 becomes 4.
    const double limited = std::clamp(*value, -300.0, 300.0);
    return static_cast<std::int16_t>(RoundHalfEven(limited));
}

bool CommitTypedIndex(CellEdit edit, std::string_view text) {
    const auto index = TypedIndex(text);
    if (!index) return false;
    StrategyTableState& s = edit.State;
    CellAt(edit.View, s.EntryRow + 1, s.EntryCol + 1).Text = std::to_string(*index);
    Store(edit, s.EntryRow, s.EntryCol, ClampTo16(std::int32_t{*index} + s.ChosenCode));
    RefreshSpecialActions(edit.View, s.ViewMode);
    return true;
}

bool ToggleMaskCell(StrategyMaskRecord& mask, int kind, int row, int col) {
    if (!InGrid(row, col) || kind < 0 || kind >= kTableKinds) return false;
    if (RowLabels(kind)[static_cast<std::size_t>(row - 1)].empty()) return false;
    // Column by column, as Table in Store: row 3, column 5 is element 42.
    const int element = (col - 1) * 10 + (row - 1);
    const bool on = mask.Cell(kind, element) == StrategyMaskRecord::kOn;
    mask.SetCell(kind, element, on ? StrategyMaskRecord::kOff : StrategyMaskRecord::kOn);
    return true;
}

}  // namespace ovanta
