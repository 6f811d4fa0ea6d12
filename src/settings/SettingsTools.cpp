#include "settings/SettingsTools.h"

#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "settings/frmenvopt.h"
#include "shell/Services.h"
#include "shell/TableTools.h"

namespace ovanta {

void RunSettings(Game& game, Services& services, QWidget* parent,
                 std::function<void(QWidget*, int)> introduce) {
    CasinoState& casino = game.Start.Casino;
    SettingsRequest request;
    request.Player = &game.Player();
    if (casino.ShowCasinoRules != 0) request.CasinoRules = &casino.CasinoBuffer;
    request.KeepRules = casino.KeepRules != 0;
    request.Folder = casino.SettingsFolder;
    request.SeatCount = game.Layout.SeatCount;
    request.CasinoName = casino.CasinoName;
    request.Messages = &services.Messages;
    request.Save = [&game, &services, parent](const PlayerRecord& record) {
        const PlayerFileStatus saved = SavePlayer(services.Players, record, game.PlayerNumber());
        if (!saved.Ok) services.Notices.ShowMessage(QString::fromStdString(saved.Message), parent);
        return saved.Ok;
    };
    request.ShowHelp = [&services](int topic) { services.Help.ShowHelp(topic); };
    if (introduce) request.IntroduceScreen = [introduce, parent](int screen) { introduce(parent, screen); };
    frmenvopt dialog(std::move(request), parent);
    dialog.exec();
    SetOption(game.Player(), 152, true);  // "Animate Cards" is on after every close
    casino.SettingsFolder = static_cast<std::int16_t>(dialog.CurrentFolder());
}

void RegisterSettingsTools(TableTools& tools, std::function<void(QWidget*, int)> introduce) {
    tools.Register(QStringLiteral("settings"), [introduce](const TableToolContext& context) {
        RunSettings(context.Run, context.Svc, &context.Table, introduce);
    });
}

}  // namespace ovanta
