/*
 * Checks that values entered in the betting side count dialog reach the player record and, from
 * there, the count. The first test drives frmBetSC directly and reads bench.Player after the
 * dialog closes. The second opens it through frmBetNew's button, then feeds cards to CountCard
 * with the same player. Values are stored in tenths, indexed by rank with the ace at 1, so a shown
 * 1.5 is a stored 15.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include "betting/BettingBench.h"
#include "betting/frmBetNew.h"
#include "betting/frmBetSC.h"
#include "engine/CardCounting.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Child;

TEST(BetSideCount, CellsAreCheckedAndStoredInTenthsWhenTheDialogCloses) {
    test::BettingBench bench;
    bench.Player.BetSideCountTags = {0, 0, 670, 0, 0, 15, 0, 0, 0, 0, -10};
    frmBetSC dialog(bench.Host());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Betting Side Count");
    EXPECT_EQ(bench.Introduced, std::vector<int>{152});
    QTableWidget& grid = dialog.Grid();
    EXPECT_EQ(grid.item(1, 1)->text(), "A");
    EXPECT_EQ(grid.item(2, 2)->text(), "67");
    EXPECT_EQ(grid.item(2, 5)->text(), "1.5");
    EXPECT_EQ(grid.item(2, 10)->text(), "-1");
    test::SaveScreenshot(dialog, QStringLiteral("betting/side-count"));

    // Typing drops the fraction, 2.9 becoming 2, but lets 100 stand in the cell. The limit of 67
    // comes at closing, where 100 is stored as 670 and -80 as -670. The blank cell is stored as 0.
    const struct {
        int rank;
        const char* typed;
        const char* shown;
    } edits[] = {{1, "2.9", "2"}, {2, "100", "100"}, {3, "-80", "-80"}, {10, "", ""}};
    for (const auto& e : edits) {
        grid.item(2, e.rank)->setText(QString::fromLatin1(e.typed));
        EXPECT_EQ(grid.item(2, e.rank)->text(), e.shown) << e.typed;
    }
    grid.item(2, 4)->setText(QStringLiteral("x"));
    EXPECT_EQ(bench.Last(), "Non-numeric character");
    // Events run first so that work the dialog has queued is done before the current cell and its
    // editor are checked.
    QApplication::processEvents();
    EXPECT_EQ(grid.currentItem(), grid.item(2, 4));
    EXPECT_NE(grid.viewport()->findChild<QLineEdit*>(), nullptr);  // its editor is open again

    test::Click(dialog, "cmdExit2");
    EXPECT_EQ(bench.Player.BetSideCountTags,
              (std::array<std::int16_t, 11>{0, 20, 670, -670, 0, 15, 0, 0, 0, 0, 0}));
}

// A value of 2 for the ace: every ace seen adds 2 to the betting side count.
TEST(BetSideCount, TheCountAddsTheStoredValues) {
    test::BettingBench bench;
    bench.Player.BetSideCountTags = {};
    frmBetNew hub(bench.Host());
    hub.show();
    // The click on cmdSCB does not return until the modal dialog closes, so the timer is set
    // beforehand and fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmBetSC*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Grid().item(2, 1)->setText(QStringLiteral("2"));
        test::Click(*dialog, "cmdExit2");
    });
    test::Click(hub, "cmdSCB");
    EXPECT_EQ(Child<QLabel>(hub, "pnlSCB")->text(), "Betting SC active");

    CountState count;
    StrategyState strategy;
    CountInputs table;
    // Cards 1 and 14 both count as aces: 2 + 2, and 0 for the six, gives 4 in points, not in the
    // stored tenths.
    for (int card : {1, 14, 6})  // two aces and a six
        CountCard(card, count, strategy, table, bench.Player);
    EXPECT_EQ(count.BettingSideCount, 4);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmBetSC*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Grid().item(2, 1)->setText(QStringLiteral("0"));
        test::Click(*dialog, "cmdExit2");
    });
    test::Click(hub, "cmdSCB");
    EXPECT_EQ(Child<QLabel>(hub, "pnlSCB")->text(), "");
}

}  // namespace
}  // namespace ovanta
