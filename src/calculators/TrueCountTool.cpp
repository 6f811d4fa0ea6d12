/*
 * Registers the true count calculator with the table's tools; each call of the tool builds a new
 * modal dialog, so no window is kept between openings.
 */
#include "calculators/TrueCountTool.h"

#include "calculators/frmtccalc.h"
#include "shell/TableTools.h"

namespace ovanta {

void RegisterTrueCountTool(TableTools& tools, const PlayCheckState* check, std::function<void()> hideHelper) {
    // The lambda keeps the bare check pointer, so the checker state must live as long as the tool
    // can be called.
    tools.Register(QStringLiteral("true count calculator"), [check, hideHelper](const TableToolContext& c) {
        const PlayCheckState nothingChecked;
        frmtccalc dialog(c.Run, c.Svc, check != nullptr ? *check : nothingChecked, hideHelper, &c.Table);
        dialog.exec();
    });
}

}  // namespace ovanta
