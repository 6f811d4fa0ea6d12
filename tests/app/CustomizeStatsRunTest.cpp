/*
 * Follows the popup statistics dialog from the table's menu to its effect on the table's shoe
 * grid, once for each way of leaving the dialog. An ExitDriver clicks rows inside the modal dialog
 * and waits for the player's record to change after each click. The test then checks that the grid
 * hides and shows the same rows, and does so again after another deal. Rows of the table's grid
 * are found by label, those of the dialog by number, so the test also ties the two orders
 * together.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <string>

#include "ExitDriver.h"
#include "Journey.h"
#include "MenuPath.h"
#include "engine/PlayerRecord.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "stats/frmCustStat.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"

namespace ovanta {
namespace {

namespace Input = test::SystemInput;
using test::ExitDriver;

// The table's grids are found by object name, such as GN(0) for the shoe. The result is null when
// no grid has that name.
QTableWidget* TableGrid(frmtable& table, int grid) {
    return table.findChild<QTableWidget*>(QStringLiteral("GN(%1)").arg(grid));
}

// The table's grid row that shows `label` in column 0, -1 when none does.
int RowOf(QTableWidget* grid, const QString& label) {
    // A null grid gives -1 as well, and a cell without an item is passed over. The first matching
    // row wins.
    for (int r = 0; grid && r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text() == label) return r;
    return -1;
}

// Null unless the dialog is the active modal window, so it may be dereferenced only in steps that
// run after the driver has awaited the dialog.
frmCustStat* Dialog() {
    return qobject_cast<frmCustStat*>(QApplication::activeModalWidget());
}

// A click on the dialog's row `row` (from 1) of grid `grid`, where a person sees it.
void ClickDialogRow(int grid, int row) {
    // Row 1 is item row 0. The scroll comes first because visualItemRect is in viewport
    // coordinates: the centre of a row scrolled out of sight would lie outside the viewport and
    // the click would miss it.
    QTableWidget* g = Dialog()->Grid(grid);
    g->scrollToItem(g->item(row - 1, 0));
    Input::Click(*g->viewport(), g->visualItemRect(g->item(row - 1, 0)).center());
}

// Leave only queues its step on the driver; the dialog is left when the chain gets there.
struct StatsExit {
    const char* Sentence;
    std::function<void(ExitDriver&)> Leave;
};

// GoogleTest finds this by its name and prints the sentence for a failing case, not the bytes of
// the struct.
void PrintTo(const StatsExit& row, std::ostream* out) {
    *out << row.Sentence;
}

// The Exit button is looked up by a function at click time, since no dialog exists yet when the
// step is queued.
const StatsExit kExits[] = {
    {"Exit", [](ExitDriver& d) { d.Click("Exit", [] { return Dialog()->findChild<QWidget*>("cmdInit"); }); }},
    {"Esc", [](ExitDriver& d) { d.Key("Esc", Qt::Key_Escape); }},
    {"close box", [](ExitDriver& d) { d.CloseBox(); }},
};

class CustomizeStats : public test::ProgramTest, public ::testing::WithParamInterface<StatsExit> {};

// Opened from the table's menu: its boxes and rows name the statistics the table's grids show, a click
// hides or shows the row it names (also one hidden before the run), and the table deals on after it.
TEST_P(CustomizeStats, HidesTheStatisticItNames) {
    test::Journey j(m_data, m_lock, test::TableFamily::UltraReal);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        // Index (0, 2) is grid 0, row 2 counted from 1. Nonzero hides the row and 0 shows it.
        p.HiddenStatRows[PlayerRecord::HiddenStatRowIndex(0, 2)] = -1;  // "2's", hidden before
    }));
    ASSERT_TRUE(j.UntilBet());
    QTableWidget* shoe = TableGrid(j.Window(), 0);
    ASSERT_NE(shoe, nullptr);
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Shoe")));
    ASSERT_TRUE(j.Until([&] { return shoe->isVisible(); }, 10000, "the shoe's panel"));
    const int aces = RowOf(shoe, QStringLiteral("Aces"));
    const int twos = RowOf(shoe, QStringLiteral("2's"));
    ASSERT_GE(aces, 0);
    ASSERT_GE(twos, 0);
    EXPECT_TRUE(shoe->isRowHidden(twos));
    EXPECT_FALSE(shoe->isRowHidden(aces));

    // Filled while the dialog is open and compared after it has gone.
    QString shoeBox, trayBox, firstShoeRow, firstTrayCard;
    ExitDriver d;
    d.Await("Customize Stats", test::Modal<frmCustStat>())
        .Then("look",
              [&] {
                  shoeBox = Dialog()->ShowBox(0)->text();
                  trayBox = Dialog()->ShowBox(3)->text();
                  firstShoeRow = Dialog()->Grid(0)->item(0, 0)->text();
                  firstTrayCard = Dialog()->Grid(3)->item(8, 0)->text();
                  test::SaveScreenshot(*Dialog(), QStringLiteral("stats/popup-stats-dialog"));
                  ClickDialogRow(0, 1);
              })
        .Until("Aces hidden",
               [&] { return j.Player().HiddenStatRows[PlayerRecord::HiddenStatRowIndex(0, 1)] != 0; })
        .Then("2's", [] { ClickDialogRow(0, 2); })
        .Until("2's shown",
               [&] { return j.Player().HiddenStatRows[PlayerRecord::HiddenStatRowIndex(0, 2)] == 0; });
    // Queued last, so the dialog is left only after both clicks have reached the player's record.
    GetParam().Leave(d);
    d.Start();
    test::ClickMenuPath(j.Window(), j.Window().Tools().MenuPopup(),
                        {QStringLiteral("History"), QStringLiteral("Customize Popup Stats")});
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Menu")));
    ASSERT_TRUE(j.Until([&] { return d.Done() || !d.Fault().empty(); }, 60000, "the dialog's steps"));
    EXPECT_EQ(d.Fault(), "");

    EXPECT_EQ(shoeBox.toStdString(), "Show Shoe");
    EXPECT_EQ(trayBox.toStdString(), "Show Tray");
    EXPECT_EQ(firstShoeRow.toStdString(), "Aces");
    EXPECT_EQ(firstTrayCard.toStdString(), "Aces");
    // The reverse of the state before the dialog: Aces went from shown to hidden, 2's from hidden
    // to shown.
    EXPECT_TRUE(shoe->isRowHidden(aces));
    EXPECT_FALSE(shoe->isRowHidden(twos));

    EXPECT_EQ(j.TakesABetAndDeals(), "");
    // The shoe's panel filled afresh keeps what the player chose.
    ASSERT_TRUE(j.ClickBar(QStringLiteral("Shoe")));
    ASSERT_TRUE(j.Until([&] { return shoe->isVisible(); }, 10000, "the shoe's panel"));
    EXPECT_TRUE(shoe->isRowHidden(RowOf(shoe, QStringLiteral("Aces"))));
    EXPECT_FALSE(shoe->isRowHidden(RowOf(shoe, QStringLiteral("2's"))));
    // The 3's were never clicked, so they show that the refill hides no row beyond the chosen one.
    EXPECT_FALSE(shoe->isRowHidden(RowOf(shoe, QStringLiteral("3's"))));
}

INSTANTIATE_TEST_SUITE_P(Exits, CustomizeStats, ::testing::ValuesIn(kExits),
                         [](const auto& exitRow) { return test::SentenceTestName(exitRow.param.Sentence); });

}  // namespace
}  // namespace ovanta
