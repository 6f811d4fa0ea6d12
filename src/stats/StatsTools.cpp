#include "stats/StatsTools.h"

#include <QApplication>
#include <QPointer>
#include <QTableWidget>
#include <memory>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "round/TableModelReset.h"
#include "round/TableView.h"
#include "shell/Services.h"
#include "shell/TableControls.h"
#include "shell/TableTools.h"
#include "shell/frmtable.h"
#include "stats/frmCustStat.h"
#include "stats/frmNewTrip.h"
#include "stats/frmlogs.h"
#include "stats/frmss.h"
#include "stats/frmstats.h"
#include "stats/frmsummary.h"
#include "table_input/NewSessionPlan.h"

namespace ovanta {

void StatsToolState::CloseWindow() {
    // Deleted at once, not later: its destructor stops a running read of the log.
    delete Window.data();
}

namespace {

// The helper's introduction of a window made over the table, placed beside the table.
std::function<void(int)> IntroducerBeside(const std::shared_ptr<StatsToolState>& state, QWidget* table) {
    return [state, table](int screen) {
        if (state->Introduce) state->Introduce(table, screen);
    };
}

}  // namespace

std::function<std::string()> NewTripQuestion(Game& game, Services& services, QWidget& table,
                                             std::shared_ptr<StatsToolState> state) {
    return [&game, &services, &table, state] {
        frmNewTrip dialog(game, services, &table, IntroducerBeside(state, &table));
        dialog.exec();
        switch (dialog.Choice()) {
            case NewTripChoice::Trip:
                return NewTripChoices::Trip;
            case NewTripChoice::Session:
                return NewTripChoices::Session;
            case NewTripChoice::None:
                break;
        }
        return NewTripChoices::Exit;
    };
}

std::shared_ptr<StatsToolState> RegisterStatsTools(TableTools& tools) {
    auto state = std::make_shared<StatsToolState>();
    tools.Register(QStringLiteral("statistics tables"), [state](const TableToolContext& c) {
        // The dealer waits while the statistics are up, and while the refusal is.
        if (auto* table = dynamic_cast<frmtable*>(&c.Table)) table->View().StopStepTimer();
        if (!GetOption(c.Run.Player(), Opt::LogAllHands)) {
            c.Svc.Messages.Ask(QStringLiteral("Disabled"), QStringLiteral("Logging is disabled."),
                               MessageBox::Buttons::Ok, MessageBox::Icon::Critical, &c.Table);
            return;
        }
        // A statistics window already up with its tables is only brought forward.
        if (c.Run.Stats.StatsWindowOpen || state->Window) {
            QPointer<frmstats> open = state->Window;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<frmstats*>(w); open == nullptr && s != nullptr && s->isVisible())
                    open = s;
            if (open) {
                open->raise();
                open->activateWindow();
            }
            return;
        }
        // From the table the custom scope of the log tree has no selection: it reads the session.
        if (c.Run.Player().CurrentLogScope == 100) c.Run.Player().CurrentLogScope = 0;
        frmstats::Options options;
        options.IntroduceScreen = IntroducerBeside(state, &c.Table);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto* stats = new frmstats(c.Run, c.Svc, &c.Table, std::move(options));
        QApplication::restoreOverrideCursor();
        stats->setAttribute(Qt::WA_DeleteOnClose, true);
        state->Window = stats;
        // The table waits while the statistics are up.
        stats->exec();
    });
    tools.Register(QStringLiteral("maintain logs"), [state](const TableToolContext& c) {
        bool deleted = false;
        {
            QWidget* shown = nullptr;
            frmlogs::Options options;
            options.IntroduceScreen = [state, &shown](int screen) {
                if (state->Introduce && shown) state->Introduce(shown, screen);
            };
            frmlogs logs(c.Run, c.Svc, *state, &c.Table, options);
            shown = &logs;
            logs.exec();
            deleted = logs.LogsDeleted();
        }
        if (!deleted) return;
        if (state->NewLog2) {
            state->NewLog2();
            return;
        }
        // Without the table's own start of a session: at least the money and the records.
        StartSessionMoney(c.Run.Table, c.Run.Player().StartingMoney);
        SavePlayer(c.Svc.Players, c.Run.Player(), c.Run.PlayerNumber());
    });
    tools.Register(QStringLiteral("display playing logs"), [](const TableToolContext& c) {
        // The charts opened from Maintain Logs leave the custom scope behind; from the table it has
        // no selection to read.
        if (c.Run.Player().CurrentLogScope == 100) c.Run.Player().CurrentLogScope = 0;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frmss sheet(c.Run, c.Svc, &c.Table);
        QApplication::restoreOverrideCursor();
        sheet.exec();
    });
    tools.Register(QStringLiteral("do it yourself stats"), [](const TableToolContext& c) {
        if (!GetOption(c.Run.Player(), Opt::LogAllHands)) {
            c.Svc.Messages.Ask(QStringLiteral("Disabled"), QStringLiteral("Logging is disabled."),
                               MessageBox::Buttons::Ok, MessageBox::Icon::Critical, &c.Table);
            return;
        }
        frmsummary summary(c.Run, c.Svc, &c.Table);
        summary.exec();
    });
    tools.Register(QStringLiteral("customize popup stats"), [state](const TableToolContext& c) {
        // The table's own statistics grids, found by name.
        std::array<QTableWidget*, 4> grids{};
        for (int i = 0; i < 4; ++i)
            grids[static_cast<std::size_t>(i)] = c.Table.findChild<QTableWidget*>(IndexedName("GN", i));
        TableStatGrids table(grids);
        frmCustStat dialog(c.Run, c.Svc, table, &c.Table, IntroducerBeside(state, &c.Table));
        dialog.exec();
    });
    return state;
}

}  // namespace ovanta
