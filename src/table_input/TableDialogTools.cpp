/*
 * Runs the limits, markers, keys and tournament Stop dialogs over the table and carries their
 * results back into the running game. A handler receives its surroundings as a TableDialogPlace,
 * shows a modal dialog and, where the result affects play, updates the model, redraws and lets the
 * round go on. RegisterTableDialogTools ties three of the handlers to tool names and shares one
 * set of hooks among them; StopTournament is called directly and returns the answer it acted on.
 * Starting the program again, with the same data folder, is also done here.
 */
#include "table_input/TableDialogTools.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "platform/QtPath.h"
#include "platform/SingleInstance.h"
#include "round/TableView.h"
#include "shell/LimitSign.h"
#include "shell/PlayerStart.h"
#include "shell/Services.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"
#include "table_input/LimitChoiceModel.h"
#include "table_input/TournamentTable.h"

namespace ovanta {

namespace {

constexpr int kTournamentOff = 2;
constexpr std::uint32_t kWhite = 0xFFFFFF;

void ErrorBox(Services& svc, QWidget& table, const char* text) {
    svc.Messages.Ask(QStringLiteral("Error"), QString::fromUtf8(text), MessageBox::Buttons::Ok,
                     MessageBox::Icon::Critical, &table);
}

// A failed save is only reported; the changes stay in the record in memory and play continues.
void Save(const TableDialogPlace& p) {
    const PlayerFileStatus status = SavePlayer(p.Svc.Players, p.Run.Player(), p.Run.PlayerNumber());
    if (!status.Ok)
        p.Svc.Notices.ShowMessage(QStringLiteral("The player file could not be saved."), &p.Table);
}

void RedrawBankroll(const TableDialogPlace& p) {
    p.View.DrawBankroll(p.Run.Table.Bankroll, -1, DrawMode::Show);
}

void ResumeBetting(const TableDialogPlace& p) {
    p.Round.ResumeBetting();
}

}  // namespace

// The callbacks keep a reference to the services and the bare table pointer, so a kit must not
// outlive either. The handlers here give it to dialogs that end within the call.
TableDialogKit MakeTableDialogKit(Services& services, QWidget* table, const TableDialogHooks& hooks) {
    TableDialogKit kit;
    kit.Look = &services.Look;
    // The hook wants a window and a screen, the kit only a screen, so the table is bound in. The
    // test matters: wrapping an unset hook would give a callback that looks set but throws when
    // called.
    if (hooks.Introduce)
        kit.Introduce = [introduce = hooks.Introduce, table](int screen) { introduce(table, screen); };
    kit.HideHelper = hooks.HideHelper;
    kit.ShowHelp = [&services](int context) { services.Help.ShowHelp(context); };
    kit.Notify = [&services, table](const QString& text) { services.Notices.ShowMessage(text, table); };
    return kit;
}

void ChangeTableLimits(const TableDialogPlace& p) {
    PlayerRecord& player = p.Run.Player();
    TableModel& table = p.Run.Table;
    p.View.FocusDealControl();
    if (player.TournamentMode == kTournamentOff) p.View.StopStepTimer();
    const bool ready = p.Round.TableReady();
    // Only OpenDialog gets past this switch. A table that is not ready refuses silently, the other
    // two refusals explain themselves in a box.
    switch (DecideLimitClick(ready, table.HandInProgress, player.TournamentMode)) {
        case LimitClickOutcome::NotReady:
            return;
        case LimitClickOutcome::HandInProgress:
            ErrorBox(p.Svc, p.Table, kLimitHandInProgress);
            return;
        case LimitClickOutcome::Tournament:
            ErrorBox(p.Svc, p.Table, kLimitInTournament);
            return;
        case LimitClickOutcome::OpenDialog:
            break;
    }
    {
        // The inner scope destroys the dialog before the table is saved, redrawn and resumed.
        frmlimits dialog(player, MakeTableDialogKit(p.Svc, &p.Table, p.Hooks), &p.Table);
        dialog.exec();
    }
    Save(p);
    // The sign and the model's limits come from the same calculation, so what the player reads is
    // what the table holds. BuyMarkers later compares against this minimum.
    const LimitSignLook look = MakeLimitSign(player, player.LimitChoice, p.Run.Layout.DealerSide);
    table.TableMinimum = look.TableMinimum;
    table.TableMaximum = look.TableMaximum;
    p.View.ShowLimitSign(look.Caption, look.BackColor, look.ForeColor);
    RedrawBankroll(p);
    ResumeBetting(p);
    p.View.ShowStatus({}, kWhite);
}

void BuyMarkers(const TableDialogPlace& p) {
    PlayerRecord& player = p.Run.Player();
    TableModel& table = p.Run.Table;
    p.View.FocusDealControl();
    // Refused before the step timer is stopped, so the click does not halt a running tournament.
    if (player.TournamentMode != kTournamentOff) {
        ErrorBox(p.Svc, p.Table, "Sorry, you cannot buy markers during a tournament.");
        return;
    }
    p.View.StopStepTimer();
    // The dialog works on this book; the bankroll and the outstanding markers return to the model
    // once it has closed.
    MarkerBook book{table.Bankroll, table.MarkersOutstanding, player.StartingMoney};
    {
        TableDialogKit kit = MakeTableDialogKit(p.Svc, &p.Table, p.Hooks);
        frmmarkers dialog(book, player, std::move(kit), &p.Table);
        dialog.exec();
    }
    table.Bankroll = book.Bankroll;
    table.MarkersOutstanding = book.Outstanding;
    // Chips already bet count as the user's money. With a bankroll of 3, a bet of 10 and a minimum
    // of 10, covered is 13 and the marker control is hidden, though the bankroll alone would show
    // it.
    Money covered = table.Bankroll;
    for (const int hand : {table.UserSpots.First, table.UserSpots.Second}) {
        // A spot number of zero or less has no bets to add.
        if (hand <= 0) continue;
        for (int kind = 0; kind < 4; ++kind)
            covered += table.Bets(kind, hand);
    }
    p.View.ShowControl(TableControl::Marker, covered < table.TableMinimum);
    RedrawBankroll(p);
    // A marker bought in the middle of a hand must not open the betting.
    if (!table.HandInProgress) ResumeBetting(p);
}

void EditTableKeys(const TableDialogPlace& p) {
    frmKeys dialog(p.Run.Player(), MakeTableDialogKit(p.Svc, &p.Table, p.Hooks), &p.Table);
    dialog.exec();
}

// Works in a fixed order: stop both clocks, ask, let ApplyStopAnswer change a copy of the table's
// state, write the copy back, then carry out the effects. The clocks start again only if the
// resulting state asks for it.
StopAnswer StopTournament(const TableDialogPlace& p) {
    PlayerRecord& player = p.Run.Player();
    TableModel& table = p.Run.Table;
    p.View.StopStepTimer();
    p.View.SetTournamentClock(false);
    std::optional<int> choice;
    {
        frmstop dialog(player, static_cast<bool>(p.Hooks.OpenSettings),
                       MakeTableDialogKit(p.Svc, &p.Table, p.Hooks), &p.Table);
        dialog.exec();
        // Read while the dialog still exists; it is gone after this scope.
        choice = dialog.Choice();
    }
    // A working copy: the record and the model keep their old values until the fields are copied
    // back below. The table format is written back separately, only when it was switched.
    StopTable state;
    state.TournamentMode = player.TournamentMode;
    state.TournamentRound = player.TournamentRound;
    state.Bankroll = table.Bankroll;
    state.TableFormat = player.TableFormat;
    state.SecretBetShown = true;
    state.Bets = table.Bets;
    state.TableReady = true;
    state.StartingMoney = player.StartingMoney;
    state.StartingMoneyWhole = player.StartingMoneyWhole;
    // This amount is worked out from the hand log, so it is filled in only while logging is on.
    if (GetOption(player, Opt::LogAllHands))
        state.OwnBankroll =
            OwnBankrollFromLog(player, p.Svc.Log, static_cast<std::int16_t>(p.Run.PlayerNumber()));
    StopHooks hooks;
    hooks.OpenSettings = p.Hooks.OpenSettings;
    hooks.Relaunch = p.Hooks.Relaunch;
    // Capturing the place by reference is fine because these hooks are local and end before it
    // does.
    if (!hooks.Relaunch) hooks.Relaunch = [&p] { return RelaunchAtPlayerScreen(p.Svc.DataFolder); };
    const StopAnswer answer = StopAnswerFrom(choice);
    const StopEffects effects = ApplyStopAnswer(state, answer, hooks);

    if (effects.RelaunchFailed)
        p.Svc.Notices.ShowMessage(QStringLiteral("The program could not be started again. Play goes on."),
                                  &p.Table);
    if (!state.SecretBetShown) p.View.ShowControl(TableControl::SideBet, false);
    // The write-back comes before the seats are set up, because SetupTournamentSeats is given this
    // record and model and must find the new mode in them.
    player.TournamentMode = static_cast<std::int16_t>(state.TournamentMode);
    player.TournamentRound = static_cast<std::int16_t>(state.TournamentRound);
    player.StartingMoneyWhole = state.StartingMoneyWhole;
    table.Bankroll = state.Bankroll;
    table.Bets = state.Bets;
    if (!state.GoCaption.empty()) p.View.SetCaption(TableControl::Go, state.GoCaption);
    if (effects.ResetTable) {
        p.View.ShowControl(TableControl::StatusBox, false);
        for (int hand = 0; hand < BetsTable::kHands; ++hand)
            if (effects.HandMoneyRedrawn[hand]) p.View.DrawHandMoney(table.Bets, hand, 0);
        p.View.ShowTurnMarker(0);
        // The rack shows the emptied bankroll until Start deals the chips out again.
        RedrawBankroll(p);
    }
    if (effects.CloseChipStandings) p.Round.CloseChipStandings();
    // The order matters: the tournament's hold on the options ends first, then the format is
    // switched, the bankroll drawn on the new layout and the player saved. Ordinary play resumes
    // last, on a finished table.
    if (effects.LeftTournament) {
        // Ordinary play has no human seats besides the user's and no turns, none left pending.
        SetupTournamentSeats(player, table);
        table.PendingBetTurn = 0;
        p.Svc.Chips.HumanPlayers = 0;
        p.Svc.Chips.ActiveHuman = 0;
        p.Svc.Chips.HumanTurnOver = false;
        p.Round.EndTournamentMode();
        if (effects.FormatSwitched) {
            std::int16_t format = static_cast<std::int16_t>(state.TableFormat);
            // The seven seats of the player's own Multiple Action game, given back above.
            if (format == 3 && GetOption(player, Opt::MultipleAction)) format = 6;
            // Switching needs the real table window; over another kind of widget the format is
            // only recorded.
            if (auto* window = qobject_cast<frmtable*>(&p.Table)) {
                const std::string error = SwitchTableFormat(format, p.Run, p.Svc, *window);
                if (!error.empty()) p.Svc.Notices.ShowMessage(QString::fromStdString(error), &p.Table);
            }
            player.TableFormat = format;
        }
        RedrawBankroll(p);
        Save(p);
        p.Round.ResumeOrdinaryPlay();
    }
    // Go and the timers come after all the write-backs, so they act on the new state.
    if (effects.ClickGo) p.Round.ClickGo();
    if (state.StepTimer) p.Round.ResumeStepTimer();
    if (state.MinuteTimer) p.View.SetTournamentClock(true);
    // The table's ordinary unload closes the files and ends the run.
    if (effects.QuitProgram || effects.Relaunched) p.Table.close();
    return answer;
}

void PrepareRelaunch(QProcess& process, const std::filesystem::path& dataFolder) {
    const QString folder = QtPath(dataFolder);
    // Tells whether the folder name survives the trip through QString. Plain UTF-8 such as /home/x
    // comes back byte for byte and can be an argument; a name with bytes that are not UTF-8
    // differs and takes the second way.
    if (folder.toStdString() == dataFolder.native()) {
        process.setArguments({QStringLiteral("--data"), folder});
        return;
    }
    // The alias names a descriptor of this process; the new one changes into the folder before its
    // program starts, while the descriptor is still there.
    process.setWorkingDirectory(folder);
    process.setArguments({QStringLiteral("--data"), QStringLiteral(".")});
}

bool RelaunchAtPlayerScreen(const std::filesystem::path& dataFolder) {
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    PrepareRelaunch(process, dataFolder);
    // Setting a process environment replaces the whole inherited one, so the current variables are
    // copied first and the relaunch mark added to them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromUtf8(SingleInstance::kRelaunchVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // A detached process outlives both this local object and the program itself; the result only
    // tells whether it was started.
    return process.startDetached();
}

// Each registered tool holds a share of the hooks, so they live as long as the tools do, and hooks
// filled in after registration are seen at the next click. The round is held by reference and must
// outlive the tools.
std::shared_ptr<TableDialogHooks> RegisterTableDialogTools(TableTools& tools, TableDialogRound& round) {
    auto hooks = std::make_shared<TableDialogHooks>();
    const auto run = [hooks, &round](void (*handler)(const TableDialogPlace&)) {
        return [hooks, &round, handler](const TableToolContext& c) {
            // Only a frmtable can supply the view, so a call from another widget is dropped
            // without a message.
            auto* table = qobject_cast<frmtable*>(&c.Table);
            if (table == nullptr) return;
            // The place is a temporary made of references, valid just for this call; a handler
            // must not keep it.
            handler(TableDialogPlace{c.Table, table->View(), c.Run, c.Svc, *hooks, round});
        };
    };
    tools.Register(QStringLiteral("keyboard"), run(&EditTableKeys));
    tools.Register(QStringLiteral("limits"), run(&ChangeTableLimits));
    tools.Register(QStringLiteral("markers"), run(&BuyMarkers));
    return hooks;
}

}  // namespace ovanta
