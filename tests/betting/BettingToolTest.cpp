/*
 * Runs the betting tools through services.Tools, as the table does, rather than by building the
 * dialogs. The first test follows one edit from the simple dialog's grid to the game's player, its
 * bet plan and the player file. The second checks that the table's menu entries for three tool
 * names are enabled. In both, RegisterBettingTools comes before the tools are opened or connected.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include "base/ImmediateWaits.h"
#include "betting/BettingBench.h"
#include "betting/RegisterBettingTools.h"
#include "betting/SimpleBetModel.h"
#include "betting/frmBetSimp.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

// The table's "betting strategy" tool: the simple dialog, then the player saved and the new ramp
// loaded into the table's plan.
TEST(BettingTool, SimpleDialogFromTheTableLoadsItsRamp) {
    test::BettingBench bench;  // the starter strategies in a data folder
    Game game;
    Services services(
        game, {bench.Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
               std::make_unique<ImmediateWaits>()});
    // Services has its own message boxes, apart from the bench's, so their test answers are
    // installed separately.
    services.Messages.InstallTestAnswers();
    ASSERT_TRUE(services.Players.Open(bench.Data / "names.dat").Ok);
    game.Player().PlayerName.Assign("Tester");
    game.Player().TransitionsOff = -1;
    // A numbered strategy to begin with, so that the later 0 and the name Simple show that the
    // dialog replaced it.
    game.Player().BetStrategyNumber = 30002;
    ASSERT_TRUE(services.Players.AppendPlayer(game.Player(), game.Start.PlayerNumber).Ok);
    RegisterBettingTools(services.Tools);

    QWidget table;
    // Tools.Open does not return while the modal dialog is up, so the edit is queued first and
    // runs in the dialog's event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmBetSimp*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto& grid = *test::Child<QTableWidget>(*dialog, "GB");
        grid.item(4, 1)->setText(QStringLiteral("3"));
        grid.item(4, 2)->setText(QStringLiteral("2"));
        test::Click(*dialog, "cmdExit");
    });
    ASSERT_TRUE(services.Tools.Open(QStringLiteral("betting strategy"), {table, game, services}));
    EXPECT_EQ(game.Player().BetStrategyNumber, 0);
    EXPECT_EQ(game.Player().BetStrategyName.Trimmed(), "Simple");
    // Units 3 and hands 2 give 1003: 3 units plus 1000 for the second hand.
    EXPECT_EQ(PlanBetCode(game.Plan, 4, 1, true), 1003);
    EXPECT_TRUE(table.windowTitle().endsWith("Betting Strategy: Simple"));
    // Reading into a fresh record shows what reached the file, not what game.Player() holds in
    // memory.
    PlayerRecord saved;
    ASSERT_TRUE(services.Players.ReadPlayer(game.Start.PlayerNumber, saved).Ok);
    EXPECT_EQ(saved.BetStrategyNumber, 0);
}

TEST(BettingTool, TheMenuToolIsEnabledOnceRegistered) {
    test::BettingBench bench;
    Game game;
    Services services(
        game, {bench.Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
               std::make_unique<ImmediateWaits>()});
    frmtable table;
    RegisterBettingTools(services.Tools);
    ConnectTableTools(table, game, services);
    for (const char* name : {"betting strategy", "betting strategies (complex)", "over/under strategy"}) {
        int found = 0;
        for (QAction* tool : table.Tools().MenuTools())
            if (ToolBands::NameOf(*tool).compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) {
                EXPECT_TRUE(tool->isEnabled()) << name;
                ++found;
            }
        // Without this count a name that matches no menu entry would pass, since the check inside
        // the loop would not run.
        EXPECT_GE(found, 1) << name;
    }
}

}  // namespace
}  // namespace ovanta
