#include "helper/HelperTools.h"

#include <QEvent>
#include <QPointer>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "engine/StatusTexts.h"
#include "game/Game.h"
#include "helper/Helper.h"
#include "helper/frmquick.h"
#include "shell/Services.h"
#include "shell/Startup.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"

namespace ovanta {
namespace {

// The table's size and place as the helper follows them: a resize forgets the screen
// "Explain (repeat)" would repeat, and the character keeps its place above a realistic table.
class TableWatch : public QObject {
  public:
    TableWatch(Helper& helper, std::function<void()> move)
        : QObject(&helper), m_helper(helper), m_move(std::move(move)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown again (after the drills) too: without a window manager the table is not activated,
        // and its activation is what moves her otherwise.
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize) m_helper.ForgetLastScreen();
        if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show) m_move();
        // Raised (the backdrop puts the table over every window of ours): she stays over it.
        if (type == QEvent::ZOrderChange || type == QEvent::Show) m_helper.StayOnTop();
        return QObject::eventFilter(watched, event);
    }

  private:
    Helper& m_helper;
    std::function<void()> m_move;
};

}  // namespace

std::unique_ptr<Helper> CreateHelper(Game& game, Services& services, frmtable& table, StartupHooks& hooks) {
    Helper::Settings settings;
    settings.ProgramFolder = services.ProgramFolder;
    settings.SavePlayer = [&game, &services] {
        if (game.PlayerNumber() > 0) SavePlayer(services.Players, game.Player(), game.PlayerNumber());
    };
    auto helper = std::make_unique<Helper>(game.Player(), *services.TableWaits, std::move(settings));
    Helper* h = helper.get();
    // Loaded and shown as User Setup first opens, so its greeting speaks at once.
    if (h->LoadAtStartUp()) h->MarkJustShown();
    hooks.IntroduceScreen = [h](int screen) { h->IntroduceScreen(nullptr, screen); };
    hooks.GreetAtSetup = [h](QWidget& setup, bool firstUse) { return h->GreetBeside(setup, firstUse); };
    hooks.MoveGenie = [h, &game, &table] {
        h->MoveGenie(table.frameGeometry(), game.Layout.SizeClass, game.Startup.StartingUp);
    };
    // Only a table on the screen has a place for her: a hidden one (the drills shrink it) leaves her
    // beside the window in front, and a minimised one (still "visible" to Qt, and moved by the
    // window manager as it goes) leaves her off the screen.
    const auto placeAtTable = [move = hooks.MoveGenie, &table] {
        if (table.isVisible() && !table.isMinimized()) move();
    };
    h->SetPlaceAtTable(placeAtTable);
    table.installEventFilter(new TableWatch(*h, placeAtTable));
    // A minimised table leaves an empty desktop: she goes with it and comes back with it.
    QObject::connect(&table, &frmtable::Minimised, h, [h] { h->HideHelper(); });
    QObject::connect(&table, &frmtable::Restored, h, placeAtTable);
    return helper;
}

void RunQuickStart(Game& game, Services& services, frmtable& table, Helper* helper) {
    frmquick wizard(game, table, helper, *services.TableWaits, &services.Look);
    wizard.exec();
}

void ConnectQuickStart(StartupHooks& hooks, Game& game, Services& services, frmtable& table, Helper* helper) {
    hooks.OpeningPlay = [next = std::move(hooks.OpeningPlay), &game, &services, &table,
                         helper](bool tournament) {
        PlayerRecord& player = game.Player();
        const bool teamPlay = GetOption(player, Opt::TeamPlay) || GetOption(player, Opt::TeamPlayShowsCount);
        if (!tournament && !teamPlay && player.QuickStartShown.At(0) != 'Y') {
            const QPointer<frmtable> alive(&table);
            RunQuickStart(game, services, table, helper);
            if (!alive) return;
            player.QuickStartShown.Assign("Y");
            if (game.PlayerNumber() > 0) {
                const PlayerFileStatus saved = SavePlayer(services.Players, player, game.PlayerNumber());
                if (!saved.Ok) services.Notices.ShowMessage(QString::fromStdString(saved.Message));
            }
            table.View().DrawBankroll(game.Table.Bankroll, -1, DrawMode::Show);
            table.ShowStatus(QString::fromLatin1(kPlaceYourBets), 0xFFFFFF);
        }
        if (next) next(tournament);
    };
}

void RegisterHelperTools(TableTools& tools, Helper* helper) {
    tools.Register(QStringLiteral("Quick Start Wizard"), [helper](const TableToolContext& c) {
        auto* table = qobject_cast<frmtable*>(&c.Table);
        if (table == nullptr) return;
        RunQuickStart(c.Run, c.Svc, *table, helper);
        // The shoe and the bankroll are drawn anew afterwards.
        table->View().DrawShoeAndTray(c.Run.Table.ShoeState.CardsDealt, DrawMode::Show);
        table->View().DrawBankroll(c.Run.Table.Bankroll, -1, DrawMode::Show);
    });
}

void ConnectHelperOptions(Helper* helper, Game& game, Services& services, frmtable& table) {
    if (helper == nullptr) return;
    QObject::connect(helper, &Helper::OptionsRequested, &table, [&game, &services, &table] {
        CasinoState& casino = game.Start.Casino;
        casino.HelperOptionsRequest = -1;
        services.Tools.Open(QStringLiteral("settings"), {table, game, services});
        casino.HelperOptionsRequest = 0;
    });
}

}  // namespace ovanta
