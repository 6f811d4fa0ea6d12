/*
 * Connects the betting dialogs to the table by registering a handler under each tool's name. A
 * handler builds a host, runs its dialog until it closes, and then brings the running game in line
 * with what may have changed. The two betting strategy tools do so by reloading the plan; the
 * over/under tool refreshes the count through a callback and then updates the peek flag. None of
 * them looks at the dialog's result, so the follow-up also runs after a cancel.
 */
#include "betting/RegisterBettingTools.h"

#include <QApplication>

#include "betting/BettingHost.h"
#include "betting/BusyCursor.h"
#include "betting/frmBetNew.h"
#include "betting/frmBetSimp.h"
#include "betting/frmover.h"
#include "engine/BetStrategyLoad.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "round/TableView.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"

namespace ovanta {

namespace {

// Does nothing when the table widget is not an frmtable.
void ShowCamouflageButton(QWidget& table, const PlayerRecord& player) {
    if (auto* window = qobject_cast<frmtable*>(&table))
        window->View().ShowControl(TableControl::Camouflage, GetOption(player, Opt::CamouflageButton));
}

}  // namespace

// The loader gets saving as a callback, so it decides when the player is written. The callback
// refers to game and services, which must live as long as it can be called. On a refusal the
// window title stays unchanged; a null table merely skips the title on success.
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

// The count works from a rule derived from the strategy, so editing the strategy alone does not
// change the count until this runs.
void RefreshOverUnderCount(Game& game) {
    game.CountIn.OverUnder = OverUnderCountRuleOf(game.Files.OverUnderStrategy);
}

// The registered handlers run long after this function has returned, so they hold copies of the
// two callbacks rather than references. Either callback may be empty and is tested before use.
void RegisterBettingTools(TableTools& tools, std::function<void(QWidget*, int)> introduce,
                          std::function<void()> hideHelper) {
    // The windows' host, with the helper's introductions beside the table.
    const auto host = [introduce](const TableToolContext& c) {
        // A new host is made for each opening, bound to the game and services of that call.
        BettingHost made = MakeBettingHost(c.Run, c.Svc);
        if (introduce)
            made.IntroduceScreen = [introduce, table = &c.Table](int screen) { introduce(table, screen); };
        return made;
    };
    tools.Register(QStringLiteral("betting strategy"), [host](const TableToolContext& c) {
        {
            // The inner block destroys the dialog before the button is updated and the strategy
            // reloaded.
            frmBetSimp dialog(host(c), &c.Table);
            dialog.exec();
        }
        ShowCamouflageButton(c.Table, c.Run.Player());
        ReloadBetStrategy(c.Run, c.Svc, &c.Table);
    });
    tools.Register(QStringLiteral("betting strategies (complex)"), [host](const TableToolContext& c) {
        {
            frmBetNew dialog(host(c), &c.Table);
            dialog.exec();
        }
        ShowCamouflageButton(c.Table, c.Run.Player());
        // The error panels are tidied by the table's own controls.
        ReloadBetStrategy(c.Run, c.Svc, &c.Table);
    });
    tools.Register(QStringLiteral("over/under strategy"), [host, hideHelper](const TableToolContext& c) {
        ShowBusyUntilIdle();
        Game& game = c.Run;
        // The dialog receives the refresh as a callback, so the count can follow a change while
        // the window is still open.
        frmover dialog(host(c),
                       {game.Files.OverUnderStrategy, game.Files.OverUnderSlotNames,
                        [&game] { RefreshOverUnderCount(game); }},
                       &c.Table);
        if (hideHelper) hideHelper();
        dialog.exec();
        // The count peek shows the over/under count while its warning and the side bet are on.
        game.Peek.OverUnderCounted = GetOption(game.Player(), Opt::WarningOnOverUnderError) &&
                                     GetOption(game.Player(), Opt::OverUnder13);
    });
}

}  // namespace ovanta
