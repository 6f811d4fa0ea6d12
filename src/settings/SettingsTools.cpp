/*
 * Connects the Settings, seat, table format and deck dialogs to a running game. RunSettings
 * gathers pointers into the game, flags from its casino state and callbacks over the services into
 * one SettingsRequest, runs the dialog modally and keeps the folder it ended on.
 * RegisterSettingsTools files four named entries with the table; each builds its dialog from the
 * context it is called with and stays in exec until the dialog closes. The request's pointers and
 * reference captures rely on the game and services outliving that modal run.
 */
#include "settings/SettingsTools.h"

#include <QApplication>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "play/frmBonus.h"
#include "settings/frmSeats.h"
#include "settings/frmdeck.h"
#include "settings/frmenvopt.h"
#include "settings/frmtabf3.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/TableTools.h"
#include "shell/ToggleBalloons.h"

namespace ovanta {

void RunSettings(Game& game, Services& services, QWidget* parent,
                 std::function<void(QWidget*, int)> introduce) {
    CasinoState& casino = game.Start.Casino;
    SettingsRequest request;
    request.Player = &game.Player();
    // A non-null rules pointer is what puts the dialog in casino mode, so it stays unset
    // otherwise; the flag itself is not passed on.
    if (casino.ShowCasinoRules != 0) request.CasinoRules = &casino.CasinoBuffer;
    request.KeepRules = casino.KeepRules != 0;
    request.Folder = casino.SettingsFolder;
    request.HelperOptionsRequest = casino.HelperOptionsRequest != 0;
    request.TournamentSetupRequest = casino.TournamentSetupRequest != 0;
    request.SeatCount = game.Layout.SeatCount;
    request.CasinoName = casino.CasinoName;
    request.Messages = &services.Messages;
    // The write error is shown here, so the dialog needs only the bool to decide whether to take
    // its changes back.
    request.Save = [&game, &services, parent](const PlayerRecord& record) {
        const PlayerFileStatus saved = SavePlayer(services.Players, record, game.PlayerNumber());
        if (!saved.Ok) services.Notices.ShowMessage(QString::fromStdString(saved.Message), parent);
        return saved.Ok;
    };
    request.ShowHelp = [&services](int topic) { services.Help.ShowHelp(topic); };
    if (introduce) request.IntroduceScreen = [introduce, parent](int screen) { introduce(parent, screen); };
    request.ToggleBalloons = [&game, &services](QAbstractButton& button) {
        ToggleBalloons(button, game.Player(), services.Balloons, services.Players, game.PlayerNumber());
    };
    request.DefineCustomBonuses = [&game, &services](QWidget* over) {
        if (over != nullptr)
            ShowBonusEditor(game, services, *over, GetOption(game.Player(), Opt::Spanish21) ? 1 : 0);
    };
    request.Run = &game.Start.Run;
    request.SetVolume = [&services](std::int16_t level) { services.Effects.SetVolume(level); };
    request.Restyle = [&services](QWidget& window, const PlayerRecord& player) {
        SetColorScheme(services.Look, player);
        StyleForm(window, services.Look, player);
    };
    frmenvopt dialog(std::move(request), parent);
    dialog.exec();
    // Read after exec whatever the result was, so the folder is remembered for a cancelled dialog
    // too.
    casino.SettingsFolder = static_cast<std::int16_t>(dialog.CurrentFolder());
}

void RegisterSettingsTools(TableTools& tools, std::function<void(QWidget*, int)> introduce,
                           std::function<void()> hideHelper) {
    tools.Register(QStringLiteral("settings"), [introduce](const TableToolContext& context) {
        RunSettings(context.Run, context.Svc, &context.Table, introduce);
    });
    // The table re-applies seats and formats itself around these (its table commands).
    tools.Register(QStringLiteral("seat selection"), [introduce](const TableToolContext& context) {
        QWidget* table = &context.Table;
        std::function<void(int)> introduceScreen;
        if (introduce) introduceScreen = [introduce, table](int screen) { introduce(table, screen); };
        frmSeats dialog(context.Run, context.Svc, table, std::move(introduceScreen));
        dialog.exec();
    });
    tools.Register(QStringLiteral("table format"), [](const TableToolContext& context) {
        // The size the player chose decides, not the table still drawn: Table Size opens this
        // dialog before the table is rebuilt at the new size.
        frmtabf3 dialog(context.Run, context.Svc, &context.Table);
        dialog.exec();
        // Chosen is optional, and the answer is final only once exec has returned.
        if (context.Chosen) *context.Chosen = dialog.FormatChosen();
    });
    tools.Register(QStringLiteral("deck edit"), [hideHelper](const TableToolContext& context) {
        // The wait cursor covers only the building of the dialog. It must be taken off before
        // exec, which does not return until the editor closes.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frmdeck dialog(context.Run, context.Svc, &context.Table);
        QApplication::restoreOverrideCursor();
        if (hideHelper) hideHelper();
        dialog.exec();
    });
}

}  // namespace ovanta
