#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/StrategyMaskRecord.h"
#include "engine/StrategyState.h"
#include "strategies/StrategyGrid.h"
#include "strategies/StrategyTableRequest.h"

namespace ovanta {

// The shown table being edited: the grid, its table in IndexTables and the window's state.
struct CellEdit {
    GridView& View;
    IndexTable& Table;
    StrategyTableState& State;
    int Kind = 0;
};

// The paint a popup entry chooses (start values cyan and 0: an index is to be typed).
Paint PopupChoicePaint(std::string_view caption, int kind);

// Applies ChosenColor and ChosenCode to the clicked cell. True when the entry box opens over the
// cell (a value choice: the cell holds 0 until an index is typed).
bool DoPop(CellEdit edit);

// A group or special-condition entry (ID 1001..1047) stored into the entry cell.
void ApplyCodeEntry(CellEdit edit, std::int16_t id);

// The typed text's index: blank or not a number reads 0; rounded half to even and limited to
// -300..300. Nothing for "*", which keeps the box open.
std::optional<std::int16_t> TypedIndex(std::string_view text);

// Stores the typed index (plus ChosenCode) into the entry cell. False when nothing was stored.
bool CommitTypedIndex(CellEdit edit, std::string_view text);

// A mask click on grid cell (row, col): switches the cell of the mask by its value. Headings and
// unlabelled rows take no click. True when the mask changed.
bool ToggleMaskCell(StrategyMaskRecord& mask, int kind, int row, int col);

}  // namespace ovanta
