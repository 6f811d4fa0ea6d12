#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "base/Speeds.h"
#include "base/Waits.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "platform/SoundOutput.h"
#include "shell/KeysBackToTable.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/WindowFit.h"
#include "shell/frmBlack.h"
#include "shell/frmtable.h"

namespace ovanta {

class BalloonService;
class Helper;
class SingleInstance;
class TableCommands;
class TableInput;
class TablePlay;
class TableRound;
class TableRoundHost;
class TableShuffleTracking;
struct StatsToolState;
struct StrategyTableState;
struct TableDialogHooks;

// What a run takes from outside the composition. main() passes the user's folders and the real
// sound; full-program tests pass a fresh data folder, a recording sound and answered message boxes.
struct ProgramChoices {
    std::filesystem::path DataFolder;
    std::filesystem::path ProgramFolder;
    // None: the real sound output.
    std::unique_ptr<SoundOutput> Sound;
    // None: the real waits at the run's speeds. Tests that only check a result may wait for nothing.
    std::unique_ptr<Waits> TableWaits;
    // Message boxes are answered from a list instead of shown.
    bool AnsweredMessages = false;
    Startup::Settings Start;
    // Start-up hooks of a scripted run (User Setup's answers), before the program adds its own.
    std::function<void(StartupHooks&, frmtable&)> StartHooks;
    // None: the table's own round host. A full-program test may make one of its own on it, to look
    // in at the round's host steps.
    std::function<std::unique_ptr<TableRoundHost>(Game&, Services&, frmtable&, Helper*)> RoundHost;
};

// The whole program: the game, the services, the windows, the hooks and the timers, wired once
// for main() and for the full-program tests alike. Members are made in order and freed in reverse.
class Program {
  public:
    Program(ProgramChoices choices, SingleInstance& instance);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // The player file, opened at construction; a failure ends the start.
    const PlayerFileStatus& PlayersOpened() const { return m_opened; }
    // User Setup and the table's first start; Continue means the event loop takes over.
    Startup::Outcome Start();

    Game& TheGame() { return m_game; }
    Services& TheServices() { return m_services; }
    frmtable& Table() { return m_table; }
    TableRound& Round();
    TableRoundHost& TheRoundHost() { return *m_roundHost; }
    TablePlay& Play();
    TableInput& Input() { return *m_input; }
    TableCommands& Commands();
    TableShuffleTracking& ShuffleTracking() { return *m_shuffleTracking; }
    Helper* TheHelper() { return m_helper.get(); }
    // The table dialogs' hooks: the restart at the player screen among them.
    TableDialogHooks& DialogHooks() { return *m_tableDialogHooks; }
    // What the strategy trees show, Ctrl+T's file names among it.
    const StrategyTableState& StrategyTable() const { return *m_strategyTable; }

  private:
    void RegisterTools();
    void WireTable();

    Game m_game;
    // The one scale of every wait of the run.
    Speeds m_speeds;
    Services m_services;
    PlayerFileStatus m_opened;
    frmtable m_table;
    frmBlack m_backdrop;
    std::unique_ptr<BalloonService> m_balloonTexts;
    WindowFit m_windowFit;
    KeysBackToTable m_keysBack{m_table};
    StartupHooks m_hooks;
    std::unique_ptr<Helper> m_helper;
    TableCommands* m_startCommands = nullptr;
    std::unique_ptr<Startup> m_startup;
    // The table's round, its play and commands, made whole with the host.
    std::unique_ptr<TableRoundHost> m_roundHost;
    std::unique_ptr<TableInput> m_input;
    std::shared_ptr<StrategyTableState> m_strategyTable;
    std::shared_ptr<StatsToolState> m_statsTools;
    std::shared_ptr<TableDialogHooks> m_tableDialogHooks;
    std::unique_ptr<TableShuffleTracking> m_shuffleTracking;
};

}  // namespace ovanta
