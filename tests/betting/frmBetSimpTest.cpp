/*
 * Drives the simple betting dialog through its widgets: the cells of grid "GB", the spin boxes and
 * the "cmdExit" button. A typed cell is checked at once, and an accepted one shows up in
 * dialog.Record(). A click on cmdExit then either refuses with a message and leaves the dialog
 * open, or writes dazazu0.ov and attaches the table to the player. Closing with reject() leaves
 * the file alone but still stores the player's settings.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>
#include <QTableWidget>

#include "base/RecordCodec.h"
#include "betting/BetStrategyFiles.h"
#include "betting/BetTables.h"
#include "betting/BettingBench.h"
#include "betting/RegisterBettingTools.h"
#include "betting/SimpleBetModel.h"
#include "betting/frmBetSimp.h"
#include "engine/BetStrategyLoad.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "shell/TableTools.h"
#include "support/Screenshot.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::Child;

// Setting an item's text raises the table's change signal, so the dialog reacts as it would to a
// finished edit. The cell must already hold an item, because QTableWidget::item returns null for
// one that does not.
void Type(QTableWidget& grid, int row, int column, const char* text) {
    grid.item(row, column)->setText(QString::fromLatin1(text));
}

TEST(frmBetSimp, CellChecksAndOkRefusals) {
    test::BettingBench bench;
    frmBetSimp dialog(bench.Host());
    dialog.show();
    auto& grid = *Child<QTableWidget>(dialog, "GB");
    ASSERT_EQ(grid.rowCount(), 6);  // the starter ramp: counts 1 to 5
    EXPECT_EQ(grid.item(0, 0)->text(), "TC");
    EXPECT_EQ(grid.item(1, 0)->text(), "<=1");
    EXPECT_EQ(grid.item(5, 0)->text(), ">=5");
    EXPECT_EQ(bench.Introduced, (std::vector<int>{153}));

    const struct {
        int column;
        const char* text;
        const char* message;
    } refused[] = {{2, "4", "Cannot play more than three hands"},
                   {2, "abc", "Invalid numeric"},
                   {1, "70000", "Invalid numeric"},
                   {1, "", "Invalid numeric"}};
    // Column 1 holds units and column 2 hands. 70000 is a number, yet it gets the same refusal as
    // letters. A refused cell is left blank, not put back to its former value.
    for (const auto& c : refused) {
        Type(grid, 2, c.column, c.text);
        EXPECT_EQ(bench.Last(), c.message) << c.text;
        EXPECT_TRUE(grid.item(2, c.column)->text().isEmpty());
    }
    Type(grid, 2, 2, "3");
    EXPECT_EQ(RowHandsAt(dialog.Record(), 2), 3);
    // Each cell is acceptable alone, so the round limit shows up on OK, as a product: 17 units on
    // 3 hands is 51, one over 50.
    Type(grid, 2, 1, "17");
    const auto before = bench.Data.ReadFile("dazazu0.ov");
    test::Click(dialog, "cmdExit");
    EXPECT_EQ(bench.Last(), "Cannot bet more than 50 units in one round.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(bench.Data.ReadFile("dazazu0.ov"), before);
    Type(grid, 2, 1, "1.5");  // halves to even: 2
    EXPECT_EQ(RowUnitsAt(dialog.Record(), 2), 2);
}

TEST(frmBetSimp, OkWritesTheTableAttachesSimpleAndThePlanBetsIt) {
    test::BettingBench bench;
    // Starts from a nonzero number so that the reset to 0 on OK is visible.
    bench.Player.BetStrategyNumber = 30001;
    frmBetSimp dialog(bench.Host());
    dialog.show();
    auto& grid = *Child<QTableWidget>(dialog, "GB");
    Type(grid, 3, 1, "4");
    Type(grid, 3, 2, "2");
    // 25 units on 2 hands is exactly 50, which OK still accepts.
    Type(grid, 5, 1, "25");
    Type(grid, 5, 2, "2");
    Child<QSpinBox>(dialog, "sp(5)")->setValue(25);
    test::SaveScreenshot(dialog, QStringLiteral("betting/simple"));
    test::Click(dialog, "cmdExit");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(bench.Player.BetStrategyNumber, 0);
    EXPECT_EQ(bench.Player.BetStrategyName.Trimmed(), "Simple");
    EXPECT_EQ(bench.Player.BetUnit, 25);
    EXPECT_GE(bench.PlayerSaves, 1);

    BetStrategyRecord stored;
    std::string error;
    ASSERT_TRUE(ReadBetStrategyFile(bench.Data / "dazazu0.ov", stored, error));
    EXPECT_EQ(stored.SpotsNeeded, 2);
    BetPlan plan;
    ASSERT_EQ(LoadBetStrategy(plan, bench.Player, {bench.Data.Path(), "", "", [] { return true; }}).status,
              BetLoadStatus::Loaded);
    // The codes fit 1000 for the second hand plus the units, so 4 units on 2 hands is 1004. Counts
    // beyond the ramp take the nearest end row: 9 uses the >=5 row, -4 the untouched <=1 row.
    EXPECT_EQ(PlanBetCode(plan, 3, 1, true), 1004);
    EXPECT_EQ(PlanBetCode(plan, 3, 17, false), 1004);
    EXPECT_EQ(PlanBetCode(plan, 9, 1, true), 1025);
    EXPECT_EQ(PlanBetCode(plan, -4, 1, true), 1);
}

TEST(frmBetSimp, SpinnerPullsAndTheTitleBarCloseKeepsTheFile) {
    test::BettingBench bench;
    frmBetSimp dialog(bench.Host());
    dialog.show();
    auto& start = *Child<QSpinBox>(dialog, "sp(4)");
    auto& end = *Child<QSpinBox>(dialog, "sp(3)");
    start.setValue(0);
    // The ends stay within 22 counts by dragging each other: an end of 25 pulls the start to 25 -
    // 21 = 4, and a start of -30 pulls the end to -30 + 21 = -9. With the heading row that makes
    // 23 rows.
    end.setValue(25);
    EXPECT_EQ(start.value(), 4);
    start.setValue(-30);
    EXPECT_EQ(end.value(), -9);
    EXPECT_EQ(Child<QTableWidget>(dialog, "GB")->rowCount(), 23);
    end.setValue(-31);  // below the start: undone
    EXPECT_EQ(end.value(), -30);
    EXPECT_EQ(dialog.Record().CountRangeEnd, -9);

    const auto before = bench.Data.ReadFile("dazazu0.ov");
    Child<QSpinBox>(dialog, "sp(5)")->setValue(7);
    Child<QCheckBox>(dialog, "optx(0)")->setChecked(true);
    dialog.reject();  // the title-bar close
    EXPECT_EQ(bench.Data.ReadFile("dazazu0.ov"), before);
    EXPECT_EQ(bench.Player.BetStrategyName.Trimmed(), "Simple");
    EXPECT_EQ(bench.Player.BetUnit, 7);
    EXPECT_TRUE(GetOption(bench.Player, Opt::WarningOnBettingError));
}

TEST(frmBetSimp, AMissingFileGivesOneEmptyRowThatOkRefuses) {
    test::BettingBench bench;
    std::filesystem::remove(bench.Data / "dazazu0.ov");
    frmBetSimp dialog(bench.Host());
    dialog.show();
    auto& grid = *Child<QTableWidget>(dialog, "GB");
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(0, 0)->text(), "");
    test::Click(dialog, "cmdExit");
    EXPECT_EQ(bench.Last(), "Must bet at least one unit without using an advanced strategy.");
    EXPECT_TRUE(dialog.isVisible());
}

TEST(frmBetSimp, TheTableToolIsRegistered) {
    TableTools tools;
    RegisterBettingTools(tools);
    EXPECT_TRUE(tools.Has(QStringLiteral("betting strategy")));
}

}  // namespace
}  // namespace ovanta
