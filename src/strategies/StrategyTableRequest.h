#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// What an opener of the strategy-table window asks for.
struct StrategyTableRequest {
    // -1 edit the tables in IndexTables; 0 the active strategy's tables; 2, 3, 4 the error tables
    // (2 + ErrorSetChoice: play errors, drill errors, both).
    std::int16_t TableWindowMode = 0;
    // TableKind shown first (6 insurance/counts); the only one in the edit view.
    std::int16_t TableKindShown = 0;
    // Tab to open on, 1 to 6; 0 or less: no tab switch, the grid shows TableKindShown.
    std::int16_t TableTabShown = 0;
    bool MaskEditing = false;       // a cell click switches the cell of the index mask
    bool DrillCellEditing = false;  // ... of the drill-cell mask; wins over MaskEditing
    bool ErrorTablesShown = false;  // opened by an error-tables command
    std::int16_t EditedRuleVariant = 0;
};

// Colours of the strategy-table window.
enum class CellColor : std::uint8_t { Green, Red, Cyan, Blue, Grey, Black, White };

// What the window keeps from one opening to the next within a run.
struct StrategyTableState {
    // The mode the window was last opened in or switched to; the table reads it after the drills.
    std::int16_t TableWindowMode = 0;
    std::int16_t ViewMode = 0;  // -1, 0, 2, 3 or 4 as TableWindowMode
    int ClickedRow = 0;
    int ClickedCol = 0;
    CellColor ChosenColor = CellColor::Green;
    std::int16_t ChosenCode = 0;  // 0: an index is to be typed
    std::int16_t EntryRow = 0;    // 0-based cell of the last opened entry box
    std::int16_t EntryCol = 0;
    // The code last stored in each cell of the shown table, at (r - 1) x 10 + (c - 1).
    std::array<std::int16_t, 100> CellCodes{};
    // Row + 1 of the table Modify Tables has open in the window (0 none), for printing it.
    std::int16_t ModifyTableTab = 0;
    // The playing strategy the definition wizard edited last; its next opening starts there.
    std::int16_t DefineStrategyNumber = 8;
    // Ctrl+T: the strategy trees add file names to user strategies' captions.
    bool ShowFileNames = false;
};

// The tab of a TableKind and the TableKind of a tab (6 is insurance/counts for both).
constexpr std::int16_t TabOfKind(int kind) {
    constexpr std::array<std::int16_t, 7> kTabs = {0, 2, 3, 4, 1, 5, 6};
    return kind >= 0 && kind <= 6 ? kTabs[static_cast<std::size_t>(kind)] : 0;
}
constexpr std::int16_t KindOfTab(int tab) {
    constexpr std::array<std::int16_t, 7> kKinds = {0, 4, 1, 2, 3, 5, 6};
    return tab >= 0 && tab <= 6 ? kKinds[static_cast<std::size_t>(tab)] : 0;
}

}  // namespace ovanta
