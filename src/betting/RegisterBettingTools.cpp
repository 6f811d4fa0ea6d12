#include "betting/RegisterBettingTools.h"

#include "betting/BettingHost.h"
#include "betting/frmBetSimp.h"
#include "engine/BetStrategyLoad.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/TableTools.h"

namespace ovanta {

bool ReloadBetStrategy(Game& game, Services& services, QWidget* table) {
    BetStrategyContext context;
    context.DataFolder = services.DataFolder;
    context.CasinoName = game.Start.Casino.CasinoName;
    context.PlayStrategyName = game.Strategy.PlayStrategyName;
    context.SavePlayer = [&game, &services] {
        return SavePlayer(services.Players, game.Player(), game.PlayerNumber()).Ok;
    };
    const BetLoadResult result = LoadBetStrategy(game.Plan, game.Player(), context);
    if (result.status != BetLoadStatus::Loaded) {
        services.Notices.Inform(QString::fromStdString(result.message), table);
        return false;
    }
    if (table != nullptr) table->setWindowTitle(QString::fromStdString(result.caption));
    return true;
}

void RegisterBettingTools(TableTools& tools) {
    tools.Register(QStringLiteral("betting strategy"), [](const TableToolContext& c) {
        {
            frmBetSimp dialog(MakeBettingHost(c.Run, c.Svc), &c.Table);
            dialog.exec();
        }
        // The table's camouflage button and error panels follow with the table's own controls.
        ReloadBetStrategy(c.Run, c.Svc, &c.Table);
    });
}

}  // namespace ovanta
