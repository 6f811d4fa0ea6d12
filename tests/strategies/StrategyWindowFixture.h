/*
 * Base fixture for strategy window tests. Before each test it sets up a data folder, a player
 * file, the services, a loaded strategy and the host that windows are given. The order in SetUp
 * matters: strategy files are copied before strategy 35 is loaded, and the player file is opened
 * before a player is appended. Saved and Messages let a test see what was stored and what was
 * shown.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "base/ImmediateWaits.h"
#include "engine/NewPlayerDefaults.h"
#include "game/Game.h"
#include "game/GameStrategy.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "strategies/ProgramStrategyHost.h"
#include "support/RecordingSoundOutput.h"
#include "support/StarterData.h"
#include "support/TempFolder.h"

namespace ovanta::test {

// A data folder with the starter strategies, one saved player attached to Hi-Lo (35) and the
// run's services with answered message boxes.
class StrategyWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* file : {"USP5.dat", "USP6.dat", "USP35.dat"})
            std::filesystem::copy_file(test::StarterDataFolder() / file, m_data / file);
        m_services =
            std::make_unique<Services>(m_game, Services::Choices{m_data.Path(), ProgramFolder::Locate(),
                                                                 std::make_unique<RecordingSoundOutput>(),
                                                                 std::make_unique<ImmediateWaits>()});
        m_services->Messages.InstallTestAnswers();
        ASSERT_TRUE(m_services->Players.Open(m_data / "names.dat").Ok);
        PlayerRecord player;
        ApplyNewPlayerDefaults(player, "Tester", 0, false);
        player.PlayStrategyNumber = 35;
        player.Decks = 6;
        int number = 0;
        ASSERT_TRUE(m_services->Players.AppendPlayer(player, number).Ok);
        // The number handed back by AppendPlayer must reach the game, because Saved looks the
        // record up by the game's player number.
        m_game.Start.PlayerNumber = number;
        m_game.Player() = player;
        ASSERT_TRUE(ReloadGameStrategy(m_game, m_data.Path(), {}).Ok);
        m_host = std::make_unique<ProgramStrategyHost>(m_game, *m_services, m_state, nullptr);
    }

    // Reads the stored record, so a test can tell a saved change from one made only in m_game.
    PlayerRecord Saved() {
        PlayerRecord record;
        EXPECT_TRUE(m_services->Players.ReadPlayer(m_game.PlayerNumber(), record).Ok);
        return record;
    }
    std::vector<QString> Messages() const {
        std::vector<QString> texts;
        for (const auto& box : m_services->Messages.ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // Runs `step` on the modal window of type W once it is shown, then closes it.
    template <typename W>
    static void WhenShown(std::function<void(W&)> step) {
        // The timer fires only once an event loop runs, so WhenShown must be called before the
        // modal window is opened. The step then runs inside that window's own loop.
        QTimer::singleShot(0, [step] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            EXPECT_NE(window, nullptr);
            if (window == nullptr) return;
            step(*window);
            // Calling through QDialog reaches reject() even where W declares its own override as
            // non-public.
            static_cast<QDialog*>(window)->reject();
        });
    }

    // Members are destroyed in reverse order: the host goes first, before the services, game and
    // state it was built from, and the folder goes last.
    testing::TempFolder m_data;
    Game m_game;
    std::unique_ptr<Services> m_services;
    StrategyTableState m_state;
    std::unique_ptr<ProgramStrategyHost> m_host;
};

}  // namespace ovanta::test
