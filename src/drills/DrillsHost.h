#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/Waits.h"
#include "drills/DrillFrame.h"
#include "drills/TestScriptServices.h"
#include "engine/CountState.h"
#include "engine/ErrorTablesRecord.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyMaskRecord.h"
#include "engine/StrategyState.h"
#include "shell/ReportRequest.h"
#include "strategies/StrategyTableRequest.h"

class QWidget;

namespace ovanta {

// The drills session's own state, from the drills screen's opening to its close.
struct DrillsState {
    int TrayStyle = 0;  // the tray style in force: 0..3 photos, 100 drawn
    // Set from the full-table drills' load until the counting drills load again.
    bool FullTableActive = false;
};

// What the drill windows use of the program, handed in by the opener (the table, "/DR" or a test).
struct DrillsHost {
    PlayerRecord* Player = nullptr;
    int PlayerNumber = 0;
    std::filesystem::path DataFolder;
    std::filesystem::path ProgramFolder;  // the tray photos and pictures
    DrillsState Session;
    // The table's size class when the drills opened (0: 640 x 480); the drill trays' frames follow it.
    int SavedSizeClass = 0;
    // Saves the player; returns the failure's text, empty when saved.
    std::function<QString()> SavePlayer;
    std::function<void(QWidget&)> Style;
    std::function<void(int)> ShowHelp;
    // The helper character's introduction of the window; unset, there is none.
    std::function<void(QWidget* window, int screen)> Introduce;
    // Moves the helper character off the screen (a run starting); unset, there is none.
    std::function<void()> HideHelper;
    std::function<void(int)> PlaySound;
    std::function<void(const QString&)> Notify;
    // A Yes/No question (title, text); unset, the answer is Yes.
    std::function<bool(const QString& title, const QString& text)> Confirm;
    // The print preview of the drill reports.
    ReportOpener Reports;
    // The player's playing strategy, loaded again whenever a Decks bar sets the player's decks;
    // the drills take copies of it. The count inputs are a copy: the table's count is never touched.
    StrategyState Strategy;
    CountInputs CountIn;
    bool SevenAndHalf = false;  // option 64
    bool DrillsOnly = false;
    // "Exit Casino Ovanta": ends through the table's normal close.
    std::function<void()> ExitProgram;
    // The pauses and the pacing wait of the runs.
    Waits* Pauses = nullptr;
    std::function<std::unique_ptr<DrillWaiter>()> MakeWaiter;
    std::uint64_t Seed = 1;
    // Test scripts: the manager and editor pass the step's run to the drill they open.
    DrillScriptRun* Script = nullptr;
    // The flash card drill's strategy windows: they edit the program's own records.
    ErrorTablesRecord* ErrorTables = nullptr;
    StrategyMaskRecord* DrillCellMask = nullptr;
    std::function<void(QWidget* over, const StrategyTableRequest& request)> OpenStrategyTable;
    std::function<void(QWidget* over)> OpenSystems;
    // The card nickname editor, over the shuffle-tracking drills; unset, its button is off.
    std::function<void(QWidget* over)> OpenNicknames;
    // Loads the player's playing strategy again for the player's Decks and returns it; unset, the
    // strategy stays as it is.
    std::function<StrategyState()> ReloadStrategy;
    bool DoubleAnyCards = false;  // option 15
    TestScriptServices Scripts;
};

// The program's pacing wait: a local event loop until the deadline or until woken.
std::unique_ptr<DrillWaiter> MakeEventLoopDrillWaiter(const Clock& clock);

}  // namespace ovanta
