#include "stats/StatsTools.h"

#include <QPointer>
#include <memory>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "stats/frmstats.h"

namespace ovanta {

void RegisterStatsTools(TableTools& tools) {
    auto window = std::make_shared<QPointer<frmstats>>();
    tools.Register(QStringLiteral("statistics tables"), [window](const TableToolContext& c) {
        if (!GetOption(c.Run.Player(), Opt::LogAllHands)) {
            c.Svc.Notices.ShowMessage(QStringLiteral("Logging is disabled."), &c.Table);
            return;
        }
        if (*window) {
            (*window)->raise();
            (*window)->activateWindow();
            return;
        }
        // From the table the custom scope of the log tree has no selection: it reads the session.
        if (c.Run.Player().CurrentLogScope == 100) c.Run.Player().CurrentLogScope = 0;
        auto* stats = new frmstats(c.Run, c.Svc, &c.Table);
        stats->setAttribute(Qt::WA_DeleteOnClose, true);
        *window = stats;
        stats->show();
    });
}

}  // namespace ovanta
