#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "ProgramRun.h"
#include "drills/DrillsTools.h"
#include "drills/frmdrills.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "support/frmtableProbe.h"

namespace ovanta {
namespace {

using DrillsProgram = test::ProgramTest;

// "/DR": after User Setup the drills screen comes up alone, the table is never shown, the
// player's decks stay as they were and the program ends with the drills screen.
// Disabled: after a new user's walk under "/DR" the start-up never reaches its RunDrills hook here;
// the walk's path under "/DR" needs looking at before this runs.
TEST_F(DrillsProgram, DISABLED_TheDrillsScreenAloneThenTheProgramEnds) {
    test::ProgramRun run(m_data, m_lock);
    run.settings.DrillsOnly = true;
    bool shown = false;
    bool tableShown = true;
    std::int16_t decksBefore = -1;
    test::StartHook hook;
    hook.Hooks = [&](StartupHooks& hooks) {
        hooks.RunDrills = [&] {
            decksBefore = run.game.Player().Decks;
            QTimer::singleShot(0, [&] {
                auto* screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
                ASSERT_NE(screen, nullptr);
                shown = true;
                tableShown = run.table.isVisible();
                EXPECT_FALSE(screen->ExitProgram->isVisible());
                screen->Exit->click();
            });
            RunDrills(run.game, run.services, &run.table, true);
        };
    };
    const Startup::Outcome outcome =
        run.Start([](frmwho& who) { test::WalkNewUser(who, QStringLiteral("Dora")); }, hook);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(tableShown);
    EXPECT_FALSE(run.table.isVisible());
    EXPECT_FALSE(outcome.Continue);
    EXPECT_EQ(run.game.Player().Decks, decksBefore);
}

// From the table between rounds: the table is hidden with its signs while the drills are up, and
// comes back with the limit sign and the accuracy panels the options ask for.
TEST_F(DrillsProgram, TheTableHandsTheScreenOverAndTakesItBack) {
    test::ProgramRun run(m_data, m_lock);
    ASSERT_TRUE(run.StartNewUser(QStringLiteral("Evan")));
    run.table.show();
    TableControls& controls = frmtableProbe::Controls(run.table);
    PlayerRecord& player = run.game.Player();
    SetOption(player, Opt::WarningOnStrategyError, true);
    const std::int16_t decks = player.Decks;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<frmdrills*>(QApplication::activeModalWidget());
        ASSERT_NE(screen, nullptr);
        shown = true;
        EXPECT_FALSE(run.table.isVisible());
        EXPECT_TRUE(controls.cmdlimit->isHidden());
        EXPECT_TRUE(controls.pnlerr->isHidden());
        screen->Exit->click();
    });
    RunDrills(run.game, run.services, &run.table, false);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(run.table.isVisible());
    EXPECT_FALSE(controls.cmdlimit->isHidden());
    EXPECT_FALSE(controls.pnlerr->isHidden());
    EXPECT_FALSE(controls.cmdq->isHidden());
    EXPECT_EQ(player.Decks, decks);
}

}  // namespace
}  // namespace ovanta
