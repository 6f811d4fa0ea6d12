#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "table_input/TableDialogs.h"
#include "table_input/TournamentStop.h"

class QProcess;
class QWidget;

namespace ovanta {

struct Game;
struct Services;
class TableTools;
class TableView;

// What the table's round wiring supplies around the dialogs; an unset hook does nothing.
struct TableDialogHooks {
    // No first click on the deal control since the last set-up: the limits stay. Unset: ready.
    std::function<bool()> TableReady;
    std::function<void()> RunBettingPhase;
    // The round's step timer at the interval of the moment (answer "Return to Tournament").
    std::function<void()> ArmStepTimer;
    // "Change Options & Restart": the Settings dialog. Unset: that answer is disabled.
    std::function<void(StopTable&)> OpenSettings;
    // Starts a new instance at the player screen. Unset: RelaunchAtPlayerScreen.
    std::function<bool()> Relaunch;
    // The cmdGo handler, the new session, the shuffle, the seats (ordinary play after a tournament).
    std::function<void()> ClickGo;
    std::function<void()> AfterLeavingTournament;
    // The player's own options the tournament held, given back before the table is switched.
    std::function<void()> GiveBackOwnOptions;
    std::function<void()> CloseChipStandings;
    // The helper character: introduces a screen over the given window, or moves off the screen.
    std::function<void(QWidget*, int)> Introduce;
    std::function<void()> HideHelper;
};

// The places the handlers act on.
struct TableDialogPlace {
    QWidget& Table;
    TableView& View;
    Game& Run;
    Services& Svc;
    const TableDialogHooks& Hooks;
};

TableDialogKit MakeTableDialogKit(Services& services, QWidget* table,
                                  std::function<void(int)> introduce = {});

// The limit sign's click, the "limits" tool and the Change Limits key.
void ChangeTableLimits(const TableDialogPlace& place);
// The marker sign's click and the "markers" tool.
void BuyMarkers(const TableDialogPlace& place);
// The "keyboard" tool.
void EditTableKeys(const TableDialogPlace& place);
// The Stop button in a tournament; the answer as acted on.
StopAnswer StopTournament(const TableDialogPlace& place);

// Starts this program again with the same data folder, waiting for this instance to end.
bool RelaunchAtPlayerScreen(const std::filesystem::path& dataFolder);
// The relaunch's arguments and working folder (the program is left to the caller). A process's
// arguments are passed as UTF-8, so a folder named otherwise goes as the working folder, "--data .".
void PrepareRelaunch(QProcess& process, const std::filesystem::path& dataFolder);

// Registers "keyboard", "limits" and "markers"; the round wiring fills in the hooks returned.
std::shared_ptr<TableDialogHooks> RegisterTableDialogTools(TableTools& tools);

}  // namespace ovanta
