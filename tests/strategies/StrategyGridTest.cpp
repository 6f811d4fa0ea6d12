/*
 * Tests how strategy tables are drawn and edited as a grid. FillTableGrid turns a GridInputs,
 * meaning table kind, view mode, tables, errors and masks, into a GridView with texts, colours,
 * key, popup entries and special actions. An edit starts from a chosen paint: DoPop stores a fixed
 * action at once, or returns true and waits for CommitTypedIndex or ApplyCodeEntry. An edit has to
 * keep the stored table, the state's cell codes and the view in step. StrategyTableReport works
 * from the finished view.
 */
#include <gtest/gtest.h>

#include "engine/IndexCodes.h"
#include "strategies/CellEditing.h"
#include "strategies/StrategyGrid.h"

namespace ovanta {
namespace {

// Tables are stored column by column, ten rows to a column, while grid rows and columns count from
// 1 because 0 holds the labels. Row 2, column 4 is element 3 * 10 + 1 = 31. CellCodes runs row by
// row instead, so the same cell is 1 * 10 + 3 = 13 there.
constexpr int Element(int row, int col) {
    return (col - 1) * 10 + (row - 1);
}

// Owns the data that GridInputs only points to, so it must outlive the inputs it hands out. Tables
// start at zero, which is an ordinary index value and not an empty cell.
struct GridFixture {
    IndexTableSet tables{};
    ErrorTablesRecord errors;
    StrategyMaskRecord mask;
    // The modes used here are 0 for the plain view, -1 for editing, 2 for play errors and 4 for
    // play and drill errors added together.
    GridInputs Inputs(int kind, std::int16_t mode = 0) {
        GridInputs in;
        in.Kind = kind;
        in.ViewMode = mode;
        in.Tables = &tables;
        in.Errors = &errors;
        // One mask record serves both roles, so a cell set in it counts for either.
        in.IndexMask = &mask;
        in.DrillCellMask = &mask;
        in.PlayStrategyName = "Test";
        return in;
    }
};

TEST(StrategyGrid, CellLookByKind) {
    struct Case {
        int kind;
        std::int16_t value;
        const char* text;
        CellColor back;
        bool white;
    };
    // The colour of a fixed action depends on the kind: kNeverAct is green for standing but red
    // for doubling. Split and surrender also have a "below value" form stored as -31500 plus the
    // index, so -31800 shows -300 in blue; a doubling table leaves the same code blank and cyan.
    // Numbers are printed up to 30999, and from 31000 the cell is blank. Footnote codes print
    // their letters, or the bare number if no footnote exists.
    const Case cases[] = {
        {kHardStandKind, kNeverAct, "", CellColor::Green, false},
        {kHardStandKind, kAlwaysAct, "", CellColor::Red, false},
        {kHardDoubleKind, kNeverAct, "", CellColor::Red, false},
        {kSplitKind, kAlwaysAct, "", CellColor::Green, false},
        {kSurrenderKind, kNeverAct, "", CellColor::Green, false},
        {kSurrenderKind, kAlwaysAct, "", CellColor::Red, false},
        {kHardStandKind, 30999, "30999", CellColor::Cyan, false},
        {kHardStandKind, 31000, "", CellColor::Cyan, false},
        {kHardStandKind, -31000, "", CellColor::Cyan, false},
        {kSplitKind, -31800, "-300", CellColor::Blue, true},
        {kSurrenderKind, -31800, "-300", CellColor::Blue, true},
        {kSoftDoubleKind, -31800, "", CellColor::Cyan, false},
        {kSplitKind, 1098, "VR", CellColor::Blue, true},
        {kHardStandKind, 1001, "A", CellColor::Cyan, false},
        {kHardStandKind, 1035, "S5'", CellColor::Cyan, false},
        {kHardStandKind, 1070, "1070", CellColor::Cyan, false},  // no footnote: the number
        {kSoftStandKind, -3, "-3", CellColor::Cyan, false},
    };
    for (const Case& c : cases) {
        GridFixture f;
        f.tables[static_cast<std::size_t>(c.kind)][Element(2, 4)] = c.value;
        const GridView view = FillTableGrid(f.Inputs(c.kind));
        // Cells includes the label row and column, so it takes the 1-based position directly.
        const GridCell& cell = view.Cells[2][4];
        EXPECT_EQ(cell.Text, c.text) << c.kind << " " << c.value;
        EXPECT_EQ(cell.Back, c.back) << c.kind << " " << c.value;
        EXPECT_EQ(cell.WhiteText, c.white) << c.kind << " " << c.value;
        EXPECT_EQ(view.CellCodes[1 * 10 + 3], c.value);
    }
}

TEST(StrategyGrid, LabelsRowsAndKeys) {
    GridFixture f;
    // With the whole table filled, a blank or grey cell below must come from the missing row label
    // and not from missing data.
    f.tables[kHardDoubleKind].fill(kAlwaysAct);
    f.tables[kHardDoubleKind][Element(8, 2)] = 4;
    const GridView dd = FillTableGrid(f.Inputs(kHardDoubleKind));
    EXPECT_EQ(dd.Cells[1][0].Text, "11");
    EXPECT_EQ(dd.Cells[8][0].Text, "");
    // The unlabelled row 8 is grey and keeps only its index's text; rows 9 and 10 are empty.
    EXPECT_EQ(dd.Cells[8][2].Back, CellColor::Grey);
    EXPECT_EQ(dd.Cells[8][2].Text, "4");
    EXPECT_EQ(dd.Cells[8][3].Text, "");
    EXPECT_EQ(dd.Cells[10][5].Back, CellColor::Grey);
    EXPECT_EQ(dd.Header, "    Test: Hard Double Down");
    EXPECT_EQ(dd.TabCount, 7);
    EXPECT_EQ(dd.PopupShown, (std::vector<int>{kPopDoubleDown, kPopNoDoubleDown, kPopDoubleAtLeast}));

    const GridView split = FillTableGrid(f.Inputs(kSplitKind));
    EXPECT_EQ(split.Cells[10][0].Text, "2,2");
    // The split table needs the extra colour key because it can hold "below value" cells.
    EXPECT_TRUE(split.Key0Shown);
    EXPECT_EQ((*split.KeyCaptions)[3], "Split < Value");
    EXPECT_EQ(split.PopupShown, (std::vector<int>{kPopSplit, kPopNoSplit, kPopSplitAtLeast, kPopSplitBelow}));
    const GridView surrender = FillTableGrid(f.Inputs(kSurrenderKind));
    EXPECT_EQ(surrender.Cells[7][0].Text, "9,9");
    EXPECT_EQ(surrender.PopupShown, (std::vector<int>{kPopPlay, kPopSurrender, kPopSurrenderAtLeast}));
    EXPECT_EQ(FillTableGrid(f.Inputs(kSoftStandKind)).Cells[8][0].Text, "A2");

    // Kind 6 has no strategy table: the counts panel is shown and there are no key captions.
    const GridView counts = FillTableGrid(f.Inputs(6));
    EXPECT_TRUE(counts.CountsPanelShown);
    EXPECT_FALSE(counts.KeyCaptions);
}

TEST(StrategyGrid, SpecialActionsListEachFootnoteOnce) {
    GridFixture f;
    auto& t = f.tables[kSplitKind];
    // Code 1001 sits in two cells but gives a single "A" line. 1098 gives two lines, its own and
    // the starred one that goes with it. 1070 has no footnote and adds nothing.
    t[Element(1, 1)] = 1001;
    t[Element(2, 2)] = 1001;
    t[Element(3, 3)] = 1017;
    t[Element(4, 4)] = 1098;
    t[Element(5, 5)] = 1070;
    const GridView view = FillTableGrid(f.Inputs(kSplitKind));
    EXPECT_EQ(view.SpecialActions,
              (std::vector<std::string>{"A - Surrender 10,6 only", "VR - 21 + 3 * remaining decks",
                                        " *VR - 21 + 3 * remaining decks"}));
    EXPECT_EQ(view.Cells[4][4].Text, "VR");
}

TEST(StrategyGrid, ErrorViewsShowCountsAndMasksGrey) {
    GridFixture f;
    // A footnote code lies under the error count, to show that an error view leaves the special
    // actions empty but still keeps the strategy code in CellCodes.
    f.tables[kHardStandKind][Element(1, 1)] = 1001;
    f.errors.Tables[Element(1, 1)] = 3;            // play errors, hard hit/stand
    f.errors.Tables[600 + Element(1, 1)] = 30000;  // drill errors
    // Play errors fill the first 600 elements, six tables of 100, and drill errors follow at 600.
    // This cell holds 30000 in both, and the sum of 60000 would not fit in 16 bits.
    f.errors.Tables[600 + Element(2, 1)] = 30000;
    f.errors.Tables[Element(2, 1)] = 30000;
    const GridView play = FillTableGrid(f.Inputs(kHardStandKind, 2));
    EXPECT_EQ(play.Cells[1][1].Text, "3");
    EXPECT_EQ(play.Cells[1][1].Back, CellColor::Red);
    // A cell without errors is grey in an error view.
    EXPECT_EQ(play.Cells[1][2].Back, CellColor::Grey);
    EXPECT_TRUE(play.SpecialActions.empty());
    EXPECT_EQ(play.Caption, "Error Table: Hard Hit/Stand Table");
    EXPECT_EQ(play.HelpContext, 26);
    EXPECT_EQ(play.TabCount, 6);
    EXPECT_EQ(play.CellCodes[0], 1001);
    const GridView both = FillTableGrid(f.Inputs(kHardStandKind, 4));
    EXPECT_EQ(both.Cells[1][1].Text, "30003");
    EXPECT_EQ(both.Cells[2][1].Text, "60000");  // added in 32 bits

    GridFixture m;
    // A mask value of -1 switches the cell on, so it keeps its normal colour, cyan for index 0.
    // Cells left at 0 turn grey.
    m.mask.SetCell(kHardStandKind, Element(1, 1), -1);
    GridInputs in = m.Inputs(kHardStandKind);
    in.MaskEditing = true;
    const GridView masked = FillTableGrid(in);
    EXPECT_EQ(masked.Cells[1][1].Back, CellColor::Cyan);
    EXPECT_EQ(masked.Cells[1][2].Back, CellColor::Grey);
    EXPECT_EQ(masked.TabCount, 6);
    EXPECT_TRUE(masked.MaskHintShown);
    EXPECT_FALSE(masked.ColorKeyShown);
}

TEST(StrategyGrid, EditViewDefaultsAndOverlayCells) {
    GridFixture f;
    f.tables[kHardStandKind][Element(1, 1)] = kNoEntry;
    GridInputs in = f.Inputs(kHardStandKind, -1);
    in.EditedRuleVariant = 4;
    const GridView view = FillTableGrid(in);
    EXPECT_EQ(view.Cells[1][1].Back, CellColor::Black);
    EXPECT_TRUE(view.Key0Shown);
    // Editing starts with the green action of the table: hit for standing, split for pairs.
    EXPECT_EQ(view.ChosenCode, kNeverAct);
    EXPECT_EQ(view.EditedRuleVariant, 4);
    EXPECT_EQ(FillTableGrid(f.Inputs(kSplitKind, -1)).ChosenCode, kAlwaysAct);
    EXPECT_EQ(FillTableGrid(f.Inputs(kHardStandKind, 0)).EditedRuleVariant, 0);
}

// Each popup entry's stored code, with v typed where a value is asked for.
TEST(CellEditing, ResultingCodes) {
    struct Case {
        int kind;
        const char* entry;
        const char* typed;  // nullptr: a fixed action
        std::int16_t stored;
        CellColor back;
    };
    // The typed value is stored as it is for the "at least" entries and for hitting below a value.
    // "Split < Value" adds the -31500 base, so a typed 4 is stored as -31496.
    const Case cases[] = {
        {kHardStandKind, "Hit", nullptr, 32000, CellColor::Green},
        {kSoftStandKind, "Stand", nullptr, -32000, CellColor::Red},
        {kHardStandKind, "Hit < Value", "5", 5, CellColor::Cyan},
        {kHardDoubleKind, "Double Down", nullptr, -32000, CellColor::Green},
        {kSoftDoubleKind, "No Double Down", nullptr, 32000, CellColor::Red},
        {kHardDoubleKind, "DD >= Value", "-2", -2, CellColor::Cyan},
        {kSplitKind, "Split", nullptr, -32000, CellColor::Green},
        {kSplitKind, "No Split", nullptr, 32000, CellColor::Red},
        {kSplitKind, "Split >= Value", "6", 6, CellColor::Cyan},
        {kSplitKind, "Split < Value", "4", -31496, CellColor::Blue},
        {kSurrenderKind, "Play", nullptr, 32000, CellColor::Green},
        {kSurrenderKind, "Surrender", nullptr, -32000, CellColor::Red},
        {kSurrenderKind, "&Surrender >= Value", "3", 3, CellColor::Cyan},
    };
    for (const Case& c : cases) {
        GridFixture f;
        // Seeding with 1, which no case stores, makes sure an edit that did nothing is noticed.
        f.tables[static_cast<std::size_t>(c.kind)].fill(1);
        GridView view = FillTableGrid(f.Inputs(c.kind, -1));
        StrategyTableState state;
        state.ViewMode = -1;
        state.ClickedRow = 2;
        state.ClickedCol = 3;
        // Copies the popup's steps: the entry's text and the kind give a paint, which goes into
        // the state before DoPop reads it.
        const Paint paint = PopupChoicePaint(c.entry, c.kind);
        state.ChosenColor = paint.Color;
        state.ChosenCode = paint.Code;
        // The edit works on the caller's view, table and state, so the results are checked in
        // those afterwards.
        CellEdit edit{view, f.tables[static_cast<std::size_t>(c.kind)], state, c.kind};
        const bool opened = DoPop(edit);
        // DoPop returns true when the cell waits for a typed value. For a fixed action it has
        // already written the code and returns false.
        EXPECT_EQ(opened, c.typed != nullptr) << c.entry;
        if (opened) {
            EXPECT_TRUE(CommitTypedIndex(edit, c.typed));
            EXPECT_EQ(view.Cells[2][3].Text, c.typed) << c.entry;
        }
        EXPECT_EQ(f.tables[static_cast<std::size_t>(c.kind)][Element(2, 3)], c.stored) << c.entry;
        // Row 2, column 3 is 12 in the row-wise cell codes but 21 in the column-wise table.
        EXPECT_EQ(state.CellCodes[1 * 10 + 2], c.stored) << c.entry;
        EXPECT_EQ(view.Cells[2][3].Back, c.back) << c.entry;
    }
}

TEST(CellEditing, TypedTextsAndGroups) {
    // Text that is not a number counts as 0, blanks around a number are ignored, halves round to
    // the even number and the result is held within -300 to 300.
    const std::pair<const char*, std::int16_t> cases[] = {
        {"abc", 0}, {"", 0}, {"   ", 0}, {"2.5", 2}, {"3.5", 4}, {"450", 300}, {"-999", -300}, {" 7 ", 7}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TypedIndex(text), value) << text;
    // A star is no value; it asks for a footnote code, which ApplyCodeEntry then stores.
    EXPECT_EQ(TypedIndex("*"), std::nullopt);

    GridFixture f;
    f.tables[kHardStandKind].fill(1);
    GridView view = FillTableGrid(f.Inputs(kHardStandKind, -1));
    StrategyTableState state;
    state.ViewMode = -1;
    state.ClickedRow = 1;
    state.ClickedCol = 1;
    state.ChosenColor = CellColor::Cyan;
    state.ChosenCode = 0;
    CellEdit edit{view, f.tables[kHardStandKind], state, kHardStandKind};
    ASSERT_TRUE(DoPop(edit));
    ApplyCodeEntry(edit, 1045);
    EXPECT_EQ(f.tables[kHardStandKind][0], 1045);
    EXPECT_EQ(view.Cells[1][1].Text, "G3");
    // Returning false for the star tells the caller that no index was stored.
    EXPECT_FALSE(CommitTypedIndex(edit, "*"));

    // A grey cell takes no edit.
    state.ClickedRow = 9;
    // The same edit now points at row 9, since it shares the state. The row has no label in this
    // table, so DoPop refuses it and the seeded 1 stays.
    EXPECT_FALSE(DoPop(edit));
    EXPECT_EQ(f.tables[kHardStandKind][Element(9, 1)], 1);
}

TEST(CellEditing, ColourKeyAndMaskClicks) {
    // Key 4 is the green action and key 5 the red one, so the code behind them changes with the
    // kind. Key 0 is the blue "below value" base for split and surrender, and "no entry" for
    // standing.
    EXPECT_EQ(ColorKeyPaint(4, kHardStandKind).Code, kNeverAct);
    EXPECT_EQ(ColorKeyPaint(4, kSplitKind).Code, kAlwaysAct);
    EXPECT_EQ(ColorKeyPaint(5, kHardDoubleKind).Code, kNeverAct);
    EXPECT_EQ(ColorKeyPaint(0, kSplitKind).Code, -31500);
    EXPECT_EQ(ColorKeyPaint(0, kSurrenderKind).Color, CellColor::Blue);
    EXPECT_EQ(ColorKeyPaint(0, kHardStandKind).Code, kNoEntry);

    StrategyMaskRecord mask;
    // A click flips the cell between -1 and 0. The result says whether the click hit a labelled
    // cell, so label rows and unlabelled rows leave the mask alone.
    EXPECT_TRUE(ToggleMaskCell(mask, kHardDoubleKind, 2, 3));
    EXPECT_EQ(mask.Cell(kHardDoubleKind, Element(2, 3)), -1);
    EXPECT_TRUE(ToggleMaskCell(mask, kHardDoubleKind, 2, 3));
    EXPECT_EQ(mask.Cell(kHardDoubleKind, Element(2, 3)), 0);
    EXPECT_FALSE(ToggleMaskCell(mask, kHardDoubleKind, 8, 3));  // unlabelled row
    EXPECT_FALSE(ToggleMaskCell(mask, kHardDoubleKind, 0, 3));
}

TEST(StrategyGrid, ReportTakesActionWordsForBlankCells) {
    GridFixture f;
    f.tables[kHardStandKind].fill(kAlwaysAct);
    f.tables[kHardStandKind][Element(1, 1)] = -2;
    const GridView view = FillTableGrid(f.Inputs(kHardStandKind));
    const auto lines = StrategyTableReport(view, kHardStandKind);
    // A title, a heading line and one line for each of the eight labelled rows; grey rows are left
    // out.
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[0], "Hard Hit/Stand");
    EXPECT_EQ(lines[1], "|2|3|4|5|6|7|8|9|X|A");
    // The cell with an index prints its number. The others are blank on screen, where colour
    // carries the meaning, so the report puts in the action's word.
    EXPECT_EQ(lines[2], "17|-2|Stand|Stand|Stand|Stand|Stand|Stand|Stand|Stand|Stand");
}

}  // namespace
}  // namespace ovanta
