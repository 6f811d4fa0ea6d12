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

// What the table's dialogs (limits, markers, keys, the tournament's Stop) ask of the table's round
// and commands; the table commands implement it.
class TableDialogRound {
  public:
    virtual ~TableDialogRound() = default;
    // No first click on the deal control since the last set-up: the limits stay while false.
    virtual bool TableReady() const = 0;
    // The table goes on in its stage once the limits changed or a marker was bought between hands:
    // between rounds the betting opens, bets waiting for the deal wait on.
    virtual void ResumeBetting() = 0;
    // The round's step timer goes again at the interval of the moment ("Return to Tournament").
    virtual void ResumeStepTimer() = 0;
    // The tournament's Go button is pressed (ordinary play after a tournament starts this way).
    virtual void ClickGo() = 0;
    // Tournament mode ends: the player's own options the tournament held come back before the
    // table is switched.
    virtual void EndTournamentMode() = 0;
    // After leaving a tournament: a fresh shoe, a new session and the betting of ordinary play.
    virtual void ResumeOrdinaryPlay() = 0;
    virtual void CloseChipStandings() = 0;
};

// What other parts of the program supply around the dialogs; an unset hook does nothing.
struct TableDialogHooks {
    // "Change Options & Restart": the Settings dialog. Unset: that answer is disabled.
    std::function<void(StopTable&)> OpenSettings;
    // Starts a new instance at the player screen. Unset: RelaunchAtPlayerScreen.
    std::function<bool()> Relaunch;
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
    TableDialogRound& Round;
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

// Registers "keyboard", "limits" and "markers" on the table's round; the program fills in the hooks
// returned.
std::shared_ptr<TableDialogHooks> RegisterTableDialogTools(TableTools& tools, TableDialogRound& round);

}  // namespace ovanta
