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

// "/DR": User Setup starts the listed player by itself, the drills screen comes up alone, the
// table is never shown, the player's decks stay as they were and the program ends with the drills
// screen. A first use under "/DR" is refused, so the player is made by an ordinary run first.
TEST_F(DrillsProgram, TheDrillsScreenAloneThenTheProgramEnds) {
    {
        test::ProgramRun first(m_data, m_lock);
        ASSERT_TRUE(first.StartNewUser(QStringLiteral("Dora")));
    }
    test::ProgramRun run(m_data, m_lock);
    run.settings.DrillsOnly = true;
    bool shown = false;
    bool tableShown = true;
    std::int16_t decksBefore = -1;
    test::StartHook hook;
    hook.Hooks = [&](StartupHooks& hooks) {
        // Nothing to answer: User Setup starts Dora while it loads.
        hooks.SetupShown = [&](frmwho&) { run.setupShown = true; };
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
    const Startup::Outcome outcome = run.Start([](frmwho&) {}, hook);
    EXPECT_TRUE(run.setupShown);
    EXPECT_EQ(run.game.Player().PlayerName.Trimmed(), "Dora");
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
