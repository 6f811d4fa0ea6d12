#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ErrorTablesRecord.h"
#include "engine/StrategyMaskRecord.h"
#include "engine/StrategyState.h"
#include "strategies/StrategyTableRequest.h"

namespace ovanta {

struct GridCell {
    std::string Text;
    CellColor Back = CellColor::Grey;
    bool WhiteText = false;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The grid: [row][column], row 0 the dealer's up cards, column 0 the hands.
using GridCells = std::array<std::array<GridCell, 11>, 11>;

// The cell popup's action entries by ID.
enum PopupEntry : int {
    kPopHit = 1,
    kPopStand = 2,
    kPopDoubleDown = 3,
    kPopNoDoubleDown = 4,
    kPopSplit = 5,
    kPopNoSplit = 6,
    kPopPlay = 7,
    kPopSurrender = 8,
    kPopHitBelow = 9,
    kPopDoubleAtLeast = 10,
    kPopSplitAtLeast = 11,
    kPopSplitBelow = 12,
    kPopSurrenderAtLeast = 13,
    kPopRemoveEntry = 14,
    kPopSpecial = 15,
};
// The caption of a popup entry (1..15, 1043..1047); empty for any other ID.
std::string PopupCaption(int id);

// What FillTableGrid reads.
struct GridInputs {
    int Kind = 0;
    std::int16_t ViewMode = 0;
    bool MaskEditing = false;
    bool DrillCellEditing = false;
    bool ErrorTablesShown = false;
    std::int16_t EditedRuleVariant = 0;
    const IndexTableSet* Tables = nullptr;
    const ErrorTablesRecord* Errors = nullptr;
    const StrategyMaskRecord* IndexMask = nullptr;
    const StrategyMaskRecord* DrillCellMask = nullptr;
    std::string PlayStrategyName;
};

// Everything in the window that depends on the table shown and the view.
struct GridView {
    GridCells Cells;
    std::array<std::int16_t, 100> CellCodes{};
    // Colour key boxes boxt(4), boxt(5), boxt(6), boxt(0); unset on the Insurance/Counts tab,
    // where the captions stay as they were.
    std::optional<std::array<std::string, 4>> KeyCaptions;
    bool KeysShown = false;  // boxt(4..6)
    bool Key0Shown = false;
    CellColor Key0Color = CellColor::Black;
    bool ColorKeyShown = false;
    bool SpecialActionsShown = false;
    bool MaskHintShown = false;
    bool ResetRulesShown = false;  // "Table Reset Rules" and "Display"
    bool ResetShown = false;
    bool CountsPanelShown = false;
    int TabCount = 7;
    std::vector<std::string> SpecialActions;
    std::string Header;
    std::string Title;
    std::optional<std::string> Caption;  // error views only
    std::optional<int> HelpContext;      // error views: 26
    std::vector<int> PopupShown;         // the action entries (1..14) offered
    std::int16_t EditedRuleVariant = 0;
    // Edit view: the default paint, the table's green action.
    std::optional<CellColor> ChosenColor;
    std::optional<std::int16_t> ChosenCode;
};

// The title of a kind ("Hard Hit/Stand Table"...; empty for 6) and its row labels (rows 1..10).
std::string TableTitle(int kind);
std::array<std::string, 10> RowLabels(int kind);
int FilledRows(int kind);

GridView FillTableGrid(const GridInputs& in);

// Footnote tags and the Special Actions list from the cells' texts and codes (strategy and edit
// views only).
void RefreshSpecialActions(GridView& view, std::int16_t viewMode);

// The code and colour that a colour-key box (0, 4, 5 or 6) gives the next edited cell.
struct Paint {
    CellColor Color = CellColor::Cyan;
    std::int16_t Code = 0;
    bool WhiteText = false;
};
Paint ColorKeyPaint(int box, int kind);

// The strategy-table report: the title, the header line, a line per row ("label|cell|..."; a
// blank cell gives the action word of its colour) and the Special Actions lines.
std::vector<std::string> StrategyTableReport(const GridView& view, int kind);

}  // namespace ovanta
