/*
 * Exercises the strategy table window in its plain, mask, edit and error views, and the warning
 * window and table tools that open it. A request picks the view, table and tab; presses on cells
 * then change the game's own tables or masks, and the tests read both the drawn cells and the
 * stored values. Row 0 and column 0 of the view are headings, so view cell [r][c] stands for
 * IndexCell(r - 1, c - 1). Printing is caught by replacing the report service, and the error tests
 * also read back what Reset wrote to disk.
 */
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "StrategyWindowFixture.h"
#include "engine/IndexCodes.h"
#include "engine/PlayerCompanionFiles.h"
#include "reports/ReportPages.h"
#include "reports/ppv.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "strategies/StrategyTools.h"
#include "strategies/frmtabhn.h"
#include "strategies/frmwarn.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"

namespace ovanta::test {
namespace {

using frmtabhnTest = StrategyWindowTest;

TEST_F(frmtabhnTest, StrategyViewOpensOnTheAskedTab) {
    StrategyTableRequest request;
    request.TableKindShown = 5;
    request.TableTabShown = 5;
    frmtabhn surrender(*m_host, request);
    EXPECT_EQ(surrender.TableKindShown(), 5);
    EXPECT_EQ(Child<QTabBar>(surrender, "vtab2")->currentIndex(), 5);
    // isVisibleTo() answers for a window that has not been shown, where isVisible() would be false
    // in any case.
    EXPECT_FALSE(Child<QWidget>(surrender, "cmdhelp")->isVisibleTo(&surrender));

    frmtabhn hard(*m_host, StrategyTableRequest{});
    hard.show();
    EXPECT_EQ(hard.View().Cells[1][0].Text, "17");
    EXPECT_EQ(Child<QTabBar>(hard, "vtab2")->count(), 7);
    SaveScreenshot(hard, QStringLiteral("strategies/frmtabhn-hard-hit-stand"));
    // A press in the plain strategy view changes nothing.
    const IndexTableSet before = m_game.Strategy.IndexTables;
    hard.PressCell(2, 2, Qt::LeftButton);
    EXPECT_EQ(m_game.Strategy.IndexTables, before);

    // The insurance tab has no grid: the panel takes its place, which is why Print has nothing to
    // ask for there.
    Child<QTabBar>(hard, "vtab2")->setCurrentIndex(6);
    EXPECT_EQ(hard.TableKindShown(), 6);
    EXPECT_TRUE(Child<QWidget>(hard, "Panel3D1")->isVisible());
    EXPECT_FALSE(hard.Grid()->isVisible());
    SaveScreenshot(hard, QStringLiteral("strategies/frmtabhn-insurance-counts"));
}

TEST_F(frmtabhnTest, PrintAsksForTheTableShownButNotOnInsuranceCounts) {
    std::vector<ReportRequest> requests;
    m_services->Reports = [&requests](QWidget*, const ReportRequest& r) { requests.push_back(r); };
    frmtabhn hard(*m_host, StrategyTableRequest{});
    hard.show();
    Child<QPushButton>(hard, "cmdPrint")->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Type, ReportType::ReportStrategyTables);
    const auto snapshot = std::get<StrategyTableSnapshot>(requests[0].Snapshot());
    EXPECT_EQ(snapshot.Tab, 0);
    EXPECT_EQ(snapshot.Cells.at(1).at(0).Text, "17");
    // One label and ten dealer cards.
    EXPECT_EQ(snapshot.Cells.at(1).size(), 11u);

    Child<QTabBar>(hard, "vtab2")->setCurrentIndex(6);
    Child<QPushButton>(hard, "cmdPrint")->click();
    // Still the one request from the first tab: Print on the insurance tab added none.
    EXPECT_EQ(requests.size(), 1u);
}

// History > Error Tables > Print on each tab, through the real preview: the report names the
// tab's table and words its blank cells by that table's actions.
TEST_F(frmtabhnTest, ErrorTablesPrintTheTableOfEveryTab) {
    std::vector<std::string> dump;
    m_services->Reports = [this, &dump](QWidget* over, const ReportRequest& r) {
        ppv preview(m_game, *m_services, r, over);
        preview.show();
        dump = preview.Document().Dump();
        if (std::find(dump.begin(), dump.end(), "Paragraph Soft Hit/Stand") != dump.end())
            SaveImage(preview.Pages().PageImage(0, 100),
                      QStringLiteral("reports/strategy-table-soft-hit-stand"));
    };
    // Declared before the host that is given its address, so that it is destroyed after the host
    // and the window.
    frmtable table;
    ProgramStrategyHost host(m_game, *m_services, m_state, &table);
    StrategyTableRequest request;
    request.TableWindowMode = 2;
    request.ErrorTablesShown = true;
    frmtabhn window(host, request);
    window.show();
    Click(window, "cmdShow");  // the strategy's own colours, not the error counts

    struct Case {
        const char* title;
        std::vector<const char*> words;  // in the body
        // Words of other tables' actions, which must not occur in the body. Surrender has no
        // required words, so its body is checked by these alone.
        std::vector<const char*> foreign;
    };
    const Case cases[] = {
        {"Hard Hit/Stand", {"|Hit|", "|Stand"}, {"Double", "Split", "Surr."}},
        {"Soft Hit/Stand", {"|Hit|", "|Stand"}, {"Double", "Split", "Surr."}},
        {"Hard Double Down", {"|Double"}, {"Hit", "Stand", "Split", "Surr."}},
        {"Soft Double Down", {"|Double"}, {"Hit", "Stand", "Split", "Surr."}},
        {"Split", {"|Split"}, {"Hit", "Stand", "Double", "Surr."}},
        {"Surrender", {}, {"Hit", "Stand", "Double", "Split"}},
    };
    // Six tabs only: the seventh, insurance counts, does not print.
    for (int tab = 0; tab < 6; ++tab) {
        const Case& c = cases[tab];
        Child<QTabBar>(window, "vtab2")->setCurrentIndex(tab);
        // Emptied each time, so that a Print that shows no report cannot pass on the lines of the
        // tab before.
        dump.clear();
        Click(window, "cmdPrint");
        EXPECT_NE(std::find(dump.begin(), dump.end(), std::string("Paragraph ") + c.title), dump.end())
            << tab;
        std::string body;  // the second table: the grid rows
        int tables = 0;
        // The count rises only on lines that begin with "Table ", and the body is taken when it
        // reaches 2, so a later table cannot replace it.
        for (const std::string& line : dump)
            if (line.rfind("Table ", 0) == 0 && ++tables == 2) body = line;
        ASSERT_FALSE(body.empty()) << tab;
        for (const char* word : c.words)
            EXPECT_NE(body.find(word), std::string::npos) << c.title << ": " << word;
        for (const char* word : c.foreign)
            EXPECT_EQ(body.find(word), std::string::npos) << c.title << ": " << word;
    }
}

// The drills' custom cells: a click switches the drill-cell mask, never the index mask.
TEST_F(frmtabhnTest, DrillCellEditingSwitchesTheDrillMask) {
    StrategyTableRequest request;
    request.MaskEditing = true;
    request.DrillCellEditing = true;
    frmtabhn window(*m_host, request);
    // View cell [3][10] is IndexCell(2, 9). The first press sets it to -1 and colours it, the
    // second sets it back to 0 and grey.
    window.PressCell(3, 10, Qt::LeftButton);
    EXPECT_EQ(m_game.Files.DrillCellMask.Cell(kHardStandKind, IndexCell(2, 9)), -1);
    // Both masks can be edited in this window, so the index mask must still equal an empty record
    // after the press.
    EXPECT_EQ(m_game.Files.IndexMask, StrategyMaskRecord{});
    EXPECT_NE(window.View().Cells[3][10].Back, CellColor::Grey);
    window.PressCell(3, 10, Qt::LeftButton);
    EXPECT_EQ(m_game.Files.DrillCellMask.Cell(kHardStandKind, IndexCell(2, 9)), 0);
    EXPECT_EQ(window.View().Cells[3][10].Back, CellColor::Grey);
}

TEST_F(frmtabhnTest, EditViewByPopupAndTypedIndex) {
    StrategyTableRequest request;
    request.TableWindowMode = -1;
    request.TableKindShown = kSplitKind;
    frmtabhn window(*m_host, request);
    window.show();
    EXPECT_EQ(window.HelpContext(), 24);
    // A reference to the live table, not a copy: the checks below see an edit as soon as the
    // window stores it.
    IndexTable& split = m_game.Strategy.IndexTables[kSplitKind];

    // Right after opening a left click paints the green action ("Split").
    window.PressCell(3, 2, Qt::LeftButton);
    EXPECT_EQ(split[IndexCell(2, 1)], kAlwaysAct);

    // The right press marks the cell that the popup entry will act on. The menu is then closed and
    // the entry chosen by its code, so no mouse position in the menu matters.
    window.PressCell(2, 4, Qt::RightButton);
    window.Popup()->close();
    window.ChoosePopupEntry(kPopSplitBelow);
    ASSERT_TRUE(window.EntryBox()->isVisible());
    QTest::keyClicks(window.EntryBox(), QStringLiteral("4"));
    QTest::keyClick(window.EntryBox(), Qt::Key_Return);
    EXPECT_FALSE(window.EntryBox()->isVisible());
    // A "below" index is stored with an offset of -31500, which keeps it apart from an "at least"
    // index: 4 becomes -31496, while the cell still shows 4 on blue.
    EXPECT_EQ(split[IndexCell(1, 3)], -31496);
    EXPECT_EQ(window.View().Cells[2][4].Text, "4");
    EXPECT_EQ(window.View().Cells[2][4].Back, CellColor::Blue);

    // A value choice repeats on the next left click; Esc commits like Enter, and so does Exit.
    window.PressCell(5, 5, Qt::LeftButton);
    QTest::keyClicks(window.EntryBox(), QStringLiteral("7"));
    QTest::keyClick(window.EntryBox(), Qt::Key_Escape);
    EXPECT_EQ(split[IndexCell(4, 4)], 7 - 31500);
    window.ChoosePopupEntry(kPopSplitAtLeast);
    QTest::keyClicks(window.EntryBox(), QStringLiteral("3.5"));
    SaveScreenshot(window, QStringLiteral("strategies/frmtabhn-split-edit"));
    Click(window, "cmdexit");
    // The same cell now holds an "at least" index, stored without the offset. The typed 3.5
    // becomes the whole number 4.
    EXPECT_EQ(split[IndexCell(4, 4)], 4);

    // A group entry stores its code and shows the footnote tag.
    frmtabhn again(*m_host, request);
    again.PressCell(1, 1, Qt::RightButton);
    again.Popup()->close();
    // The popup code of a group entry is also the value stored. Row 1, column 1 is IndexCell(0,
    // 0), the first element of the table.
    again.ChoosePopupEntry(1045);
    EXPECT_EQ(split[0], 1045);
    EXPECT_EQ(again.View().Cells[1][1].Text, "G3");
}

TEST_F(frmtabhnTest, ErrorViewShowDisplayAndReset) {
    // Play errors lie at the start of one flat array and drill errors from 600 on, with the same
    // cell order in both halves. The same hand gets 2 in one and 3 in the other, so that each
    // source and their sum give different texts.
    m_game.Start.ErrorTables.Tables[IndexCell(1, 8)] = 2;  // play errors, 16 vs 10
    m_game.Start.ErrorTables.Tables[600 + IndexCell(1, 8)] = 3;
    m_game.Start.ErrorTables.Tables[700] = 5;  // drill errors of another table
    m_game.WorkingTallies.SessionTotals = {40, 4, 10, 1};
    m_game.Player().DecisionTallies.Categories[41] = 9;
    frmtable table;
    ProgramStrategyHost host(m_game, *m_services, m_state, &table);
    StrategyTableRequest request;
    request.TableWindowMode = 2;
    request.ErrorTablesShown = true;
    frmtabhn window(host, request);
    window.show();
    EXPECT_EQ(window.View().Cells[2][9].Text, "2");
    EXPECT_EQ(window.View().Cells[2][9].Back, CellColor::Red);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Error Table: Hard Hit/Stand Table"));
    SaveScreenshot(window, QStringLiteral("strategies/frmtabhn-errors"));

    // The button switches back and forth between the strategy's own colours, mode 0, and the play
    // errors, mode 2.
    Click(window, "cmdShow");
    EXPECT_EQ(m_state.ViewMode, 0);
    EXPECT_NE(window.View().Cells[2][9].Back, CellColor::Red);
    Click(window, "cmdShow");
    EXPECT_EQ(m_state.ViewMode, 2);

    Child<QAbstractButton>(window, "optb(2)")->click();
    EXPECT_EQ(m_state.ViewMode, 4);
    EXPECT_EQ(Saved().ErrorSetChoice, 2);
    // Both sets together: 2 play errors and 3 drill errors. The 5 placed at 700 belongs to another
    // table and plays no part here.
    EXPECT_EQ(window.View().Cells[2][9].Text, "5");
    Child<QAbstractButton>(window, "opta(1)")->click();
    EXPECT_EQ(Saved().ErrorTablesSetting, 1);

    Click(window, "cmdReset");
    EXPECT_EQ(window.View().Cells[2][9].Back, CellColor::Grey);
    // Reset also reaches the main table's two error panels, through the host that was given its
    // address.
    EXPECT_EQ(frmtableProbe::Controls(table).pnlerr->text(), QStringLiteral("100%"));
    EXPECT_EQ(frmtableProbe::Controls(table).PnlErrB->text(), QStringLiteral("100%"));
    ErrorTablesRecord onDisk;
    // Filled with ones before reading, so that a read that left the record untouched could not
    // pass for a cleared file.
    onDisk.Tables.fill(1);
    ASSERT_TRUE(CompanionFiles::ReadErrorTables(m_data.Path(), m_game.PlayerNumber(), onDisk).Ok);
    EXPECT_EQ(onDisk.Tables, ErrorTablesRecord{}.Tables);
    EXPECT_EQ(Saved().DecisionTallies.Totals, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(Saved().DecisionTallies.Categories[41], 0);
}

TEST_F(frmtabhnTest, ResetThatCannotWriteErrsDatSaysSoAndKeepsTheClearedTables) {
    m_game.Start.ErrorTables.Tables[0] = 4;
    std::filesystem::remove(m_data / "errs.dat");
    std::filesystem::create_directory(m_data / "errs.dat");  // unwritable whoever runs the test
    StrategyTableRequest request;
    request.TableWindowMode = 2;
    frmtabhn window(*m_host, request);
    Click(window, "cmdReset");
    // One message for the failed write, yet the tables in memory are cleared and the player's
    // zeroed totals are saved. Reset does not roll back.
    EXPECT_EQ(Messages().size(), 1U);
    EXPECT_EQ(m_game.Start.ErrorTables.Tables[0], 0);
    EXPECT_EQ(Saved().DecisionTallies.Totals, (std::array<std::int32_t, 4>{}));
}

TEST_F(frmtabhnTest, WarningOpensTheDecidingTab) {
    WarningInputs inputs;
    inputs.SuggestedAction = "Split";
    inputs.LastPlayAction = 1;
    inputs.DecisionStep = 2;
    inputs.PlayerTotal = 16;
    inputs.PlayerHardTotal = 16;
    // A pair of eights against a ten with "Split" suggested, so the split table is the one that
    // decides.
    inputs.CheckedFirstCard = 8;
    inputs.CheckedSecondCard = 8;
    inputs.DealerUpCard = 10;
    inputs.ErrorBustOutOffer = true;
    inputs.PlayStrategyName = m_game.Strategy.PlayStrategyName;
    bool bustOut = false;
    {
        // The constructor sets the flag behind the pointer and the destructor puts the old value
        // back. The inner block ends the dialog's life before the last check, and the flag must
        // outlive the dialog.
        frmwarn dialog(*m_host, inputs, &bustOut);
        EXPECT_TRUE(bustOut);
        dialog.show();
        // The red button marks the deciding table. Its number, 3, is not the tab's number: it
        // opens tab 4.
        EXPECT_EQ(Child<QWidget>(dialog, "cmdt(3)")->styleSheet().contains(QStringLiteral("red")), true);
        SaveScreenshot(dialog, QStringLiteral("strategies/frmwarn"));
        // Started at -1, so that the checks fail if the table window never opens.
        int shownKind = -1, shownTab = -1;
        WhenShown<frmtabhn>([&](frmtabhn& table) {
            shownKind = table.TableKindShown();
            shownTab = table.findChild<QTabBar*>(QStringLiteral("vtab2"))->currentIndex();
        });
        Click(dialog, "cmdt(3)");
        EXPECT_EQ(shownKind, kSplitKind);
        EXPECT_EQ(shownTab, 4);
    }
    EXPECT_FALSE(bustOut);  // back to its value at opening
}

TEST_F(frmtabhnTest, TableToolsOpenTheWindows) {
    frmtable table;
    // Both steps are needed before a tool is triggered: one connects the table's tool signal, the
    // other registers the windows that the tools open.
    ConnectTableTools(table, m_game, *m_services);
    RegisterStrategyTools(m_services->Tools);
    m_game.Player().ErrorSetChoice = 9;  // a damaged value shows the play errors
    bool errorsShown = false;
    WhenShown<frmtabhn>([&](frmtabhn& window) { errorsShown = window.WindowMode() == 2; });
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("error tables"));
    EXPECT_TRUE(errorsShown);
    bool attachShown = false;
    // Waits for a plain QDialog and tells the window by its object name, so this file needs no
    // header for it.
    WhenShown<QDialog>(
        [&](QDialog& dialog) { attachShown = dialog.objectName() == QStringLiteral("frmsystems"); });
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("playing strategy"));
    EXPECT_TRUE(attachShown);
}

}  // namespace
}  // namespace ovanta::test
