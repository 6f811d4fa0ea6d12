#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ProgramRun.h"
#include "drills/DrillsTools.h"
#include "drills/frmdrills.h"
#include "play/TablePlay.h"
#include "round/HandMoney.h"
#include "settings/SettingsTools.h"
#include "settings/frmenvopt.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "strategies/StrategyTableRequest.h"
#include "support/WidgetClicks.h"
#include "support/frmtableProbe.h"
#include "table_input/TableCommands.h"
#include "table_input/TableInput.h"

namespace ovanta {
namespace {

// The table with its round, hand play, input, commands, drills and Settings wired as main()
// wires them.
struct HandOverRun : test::ProgramRun {
    using test::ProgramRun::ProgramRun;
    bool Start() {
        return StartNewUser(QStringLiteral("Hand Over"), {{}, [this] { Wire(); }});
    }
    void Wire() {
        round = std::make_unique<TableRound>(game, services, table);
        play = std::make_unique<TablePlay>(game, services, table, *round);
        input = std::make_unique<TableInput>(game, services, table, *round, &play->Round());
        ConnectTableTools(table, game, services);
        RegisterSettingsTools(services.Tools);
        DrillsTableHooks hooks;
        hooks.DrawHandMoney = [this](int hand, int mode) { DrawHandMoney(round->Context(), hand, mode); };
        hooks.StrategyTable = std::make_shared<StrategyTableState>();
        RegisterDrillsTools(services.Tools, nullptr, hooks);
        commands = std::make_unique<TableCommands>(game, services, table, *round);
        commands->Register(services.Tools);
        input->SetDealOrContinue([this] { commands->DealOrContinue(); });
    }
    std::unique_ptr<TableRound> round;
    std::unique_ptr<TablePlay> play;
    std::unique_ptr<TableInput> input;
    std::unique_ptr<TableCommands> commands;
};

// Runs `act` on the first modal window of type Dialog once it is up.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act, bool* seen) {
    QTimer::singleShot(0, [act, seen] {
        Dialog* dialog = nullptr;
        const bool up = QTest::qWaitFor([&] {
            dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        });
        ASSERT_TRUE(up);
        *seen = true;
        act(*dialog);
    });
}

using TableHandOverRun = test::ProgramTest;

// The drills' "Exit back to Game" and the Settings' OK, between rounds: the table comes back as it
// was. The rack is drawn on the shown table, both accuracy panels of the realistic table show
// again, no window waits for an answer, and the keys and the right button work.
TEST_F(TableHandOverRun, DrillsAndSettingsGiveTheTableBack) {
    HandOverRun run(m_data, m_lock);
    ASSERT_TRUE(run.Start());
    run.table.show();
    run.table.Activate();
    TableModel& t = run.game.Table;
    ASSERT_TRUE(t.GameStarted);
    ASSERT_FALSE(t.HandInProgress);
    TableControls& controls = frmtableProbe::Controls(run.table);
    // A new player's realistic table with the dealer at the top shows both accuracy panels.
    ASSERT_TRUE(controls.pnlerr->isVisibleTo(&run.table));
    ASSERT_TRUE(controls.PnlErrB->isVisibleTo(&run.table));
    const int user = t.UserSpots.First;
    ASSERT_GT(user, 0);
    const QRgb paint = qRgb(255, 0, 255);

    const auto drills = [&] {
        bool seen = false;
        WhenShown<frmdrills>([](frmdrills& screen) { screen.Exit->click(); }, &seen);
        emit run.table.Tools().ToolTriggered(QStringLiteral("Tools"), QStringLiteral("Drills"));
        EXPECT_TRUE(seen);
    };
    const auto settings = [&] {
        bool seen = false;
        WhenShown<frmenvopt>([](frmenvopt& dialog) { test::Click(dialog, "cmdOptOK"); }, &seen);
        emit run.table.Tools().ToolTriggered(QStringLiteral("Options"), QStringLiteral("Settings"));
        EXPECT_TRUE(seen);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {{"drills", drills}, {"settings", settings}};
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // Whatever the shown table held is gone: the way back must draw the rack again.
        run.services.Surfaces.frmtableX.fill(paint);
        way();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(run.table.isVisible());
        EXPECT_TRUE(controls.pnlerr->isVisibleTo(&run.table));
        EXPECT_TRUE(controls.PnlErrB->isVisibleTo(&run.table));
        const ChipTable& chips = run.services.Chips;
        const TableLayout& l = run.game.Layout;
        int stacks = 0;
        for (std::size_t k = 0; k < 7; ++k) {
            if (chips.BankChipCounts[k] <= 0) continue;
            ++stacks;
            const Point16 at = l.BankPos[k];
            EXPECT_NE(run.services.Surfaces.frmtableX.pixel(at.X + l.ChipSize.Width / 2,
                                                            at.Y + l.ChipSize.Height / 2),
                      paint)
                << "rack stack " << k;
        }
        EXPECT_GT(stacks, 0);

        // The keys bet and clear; the right button offers the bet menu.
        const Money bankroll = t.Bankroll;
        QTest::keyClick(&run.table, Qt::Key_B);
        EXPECT_EQ(t.Bets(2, user), t.TableMinimum);
        QTest::keyClick(&run.table, Qt::Key_0);
        EXPECT_EQ(t.Bets(2, user), Money());
        EXPECT_EQ(t.Bankroll, bankroll);
        const QPoint felt(l.TableSize.Width / 2, l.TableSize.Height / 3);
        QTest::mouseClick(&run.table.frmtableX(), Qt::RightButton, {}, felt);
        ASSERT_NE(run.input->Popup(), nullptr);
        EXPECT_EQ(run.input->Popup()->objectName(), QStringLiteral("PopB"));
        run.input->Popup()->close();
    }
}

}  // namespace
}  // namespace ovanta
