/*
 * Opens the tray look dialog from the table and brings the tray up to date once it closes.
 * RegisterTrayTools ties the two control names to CustomizeTableTray, which fills a host with the
 * player record and its callbacks and runs the dialog modally. Afterwards the tray is laid out
 * again if the Head-On option is on, and then the shoe and tray are redrawn.
 */
#include "drills/TrayTableTools.h"

#include <QTimer>

#include "drills/frmcust.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "graphics/RealTray.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/SwitchTableFormat.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {

int DecksInPlay(Game& game) {
    // Without a positive deck count in the run, the player's own setting stands in, raised to at
    // least 1.
    const int inPlay = game.Start.Run.DecksInPlay;
    return inPlay > 0 ? inPlay : std::max<int>(game.Player().Decks, 1);
}

}  // namespace

void RelayHeadOnTray(Game& game, Services& services) {
    LayOutTableTray(game, services, game.Layout.TableSize.Width);
}

void CustomizeTableTray(Game& game, Services& services, frmtable& table, bool editsTable,
                        const std::function<void(QWidget*, int)>& introduce,
                        const std::function<void(frmcust&)>& shown) {
    CustomizeTrayHost h;
    h.Player = &game.Player();
    h.EditsTable = editsTable;
    h.PreviewDecks = h.DecksInPlay = DecksInPlay(game);
    h.TableWidth = game.Layout.TableSize.Width;
    h.DataFolder = services.DataFolder;
    h.ProgramFolder = services.ProgramFolder;
    // An empty string reports success; a failed save hands back its message.
    h.SavePlayer = [&game, &services] {
        const PlayerFileStatus saved = SavePlayer(services.Players, game.Player(), game.PlayerNumber());
        return saved.Ok ? QString() : QString::fromStdString(saved.Message);
    };
    h.Style = [&services, &game](QWidget& window) { StyleForm(window, services.Look, game.Player()); };
    h.Notify = [&services](const QString& text) { services.Notices.ShowMessage(text); };
    h.Introduce = introduce;
    {
        frmcust dialog(std::move(h), &table);
        // The zero timer waits for the event loop that exec starts, so the callback gets a dialog
        // that is already running.
        if (shown) QTimer::singleShot(0, &dialog, [&dialog, &shown] { shown(dialog); });
        dialog.exec();
    }
    if (GetOption(game.Player(), Opt::HeadOn)) RelayHeadOnTray(game, services);
    table.View().DrawShoeAndTray(game.Table.ShoeState.CardsDealt, DrawMode::Show);
}

void RegisterTrayTools(TableTools& tools, std::function<void(QWidget*, int)> introduce) {
    // The name fixes at registration which look is edited: cmdtray gives editsTable true, cmdcust
    // false.
    for (const QString& name : {QStringLiteral("cmdtray"), QStringLiteral("cmdcust")})
        tools.Register(
            name, [editsTable = name == QStringLiteral("cmdtray"), introduce](const TableToolContext& c) {
                if (auto* table = qobject_cast<frmtable*>(&c.Table))
                    CustomizeTableTray(c.Run, c.Svc, *table, editsTable, introduce);
            });
}

}  // namespace ovanta
