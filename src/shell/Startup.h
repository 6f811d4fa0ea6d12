#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "shell/frmwho.h"

namespace ovanta {

struct Game;
struct Services;
class frmtable;
class frmBlack;
class ProgramWhoHost;
class SingleInstance;

// Parts of the start that belong to windows and engines not built yet. Each is optional; an
// unset hook skips its step.
struct StartupHooks {
    // User Setup is up (modal): for scripted runs and tests that answer it.
    std::function<void(frmwho&)> SetupShown;
    // "/DR" and "/JR": the drills screen or the session journal, modal; the program ends after.
    std::function<void()> RunDrills;
    std::function<void()> RunJournal;
    std::function<void()> SetupTournamentSeats;
    // A player whose table is the tournament's: its set-up builds the table.
    std::function<void()> TournamentSetUp;
    // The player starts each run with a new session ("FF").
    std::function<void()> StartNewSession;
    // The helper character follows the table.
    std::function<void()> MoveGenie;
    // The helper character introduces User Setup's pages.
    std::function<void(int)> IntroduceScreen;
    // The helper character greets beside User Setup (firstUse: no player yet); true when it gave
    // the first-use speeches.
    std::function<bool(QWidget& setup, bool firstUse)> GreetAtSetup;
    // The round engine's answer to the table's first activation, after the bankroll is drawn:
    // the Quick Start Wizard, the shuffle, " Place your bets " and the betting phase.
    std::function<void(bool tournament)> OpeningPlay;
    // The table window is shown and ready for play.
    std::function<void()> TableReady;
};

// The program's start-up, run once as the table window's load: one instance, User Setup, the
// player's defaults and record, the round state, the table build, the strategies and the shuffle.
class Startup : public QObject {
    Q_OBJECT

  public:
    struct Settings {
        bool DrillsOnly = false;   // "/DR"
        bool JournalOnly = false;  // "/JR"
        frmwho::Settings Setup;
        // The run's clock; User Setup is handed the same one.
        const Clock* Time = &SystemClock();
    };
    // Run's answer: go on to the event loop, or end with the exit code.
    struct Outcome {
        bool Continue = false;
        int ExitCode = 0;
    };

    Startup(Game& game, Services& services, frmtable& table, frmBlack& backdrop, SingleInstance& instance,
            Settings settings, StartupHooks hooks = {});
    ~Startup() override;

    Outcome Run();

  private:
    Outcome End(int exitCode);
    void PrepareTable();
    void ShowAccuracy();
    void ColorPanels();
    void LabelStatGrids();
    void ReadCurrentShuffle();
    void LoadBetPlan();
    void OpenPlay(bool tournament);

    Game& m_game;
    Services& m_services;
    frmtable& m_table;
    frmBlack& m_backdrop;
    SingleInstance& m_instance;
    Settings m_settings;
    StartupHooks m_hooks;
    std::unique_ptr<ProgramWhoHost> m_host;
};

}  // namespace ovanta
