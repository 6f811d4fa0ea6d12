#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/Waits.h"
#include "drills/DrillFrame.h"
#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"
#include "shell/ReportRequest.h"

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
    // Saves the player; returns the failure's text, empty when saved.
    std::function<QString()> SavePlayer;
    std::function<void(QWidget&)> Style;
    std::function<void(int)> ShowHelp;
    std::function<void(int)> Introduce;
    std::function<void(int)> PlaySound;
    std::function<void(const QString&)> Notify;
    // The print preview of the drill reports.
    ReportOpener Reports;
    // The strategy and count inputs the drills copy: the table's own are never touched.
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
    // Test scripts (the manager comes later): the opener passes the step's run.
    DrillScriptRun* Script = nullptr;
};

// The program's pacing wait: a local event loop until the deadline or until woken.
std::unique_ptr<DrillWaiter> MakeEventLoopDrillWaiter(const Clock& clock);

}  // namespace ovanta
