/*
 * Hooks three modal calculator dialogs into the table tools by name. Each handler builds its
 * dialog on the stack from the tool's context and blocks in exec until it closes.
 */
#include "calculators/RegisterCalculatorTools.h"

#include <QTimer>

#include "calculators/frmDS16.h"
#include "calculators/frmadv.h"
#include "calculators/frmprob.h"
#include "shell/TableTools.h"

namespace ovanta {

void RegisterCalculatorTools(TableTools& tools, std::function<void(QWidget*, int)> introduce,
                             std::function<void()> hideHelper) {
    tools.Register(QStringLiteral("risk of ruin calculator"), [introduce](const TableToolContext& c) {
        frmDS16 dialog(c.Run, c.Svc, &c.Table);
        if (introduce) dialog.SetIntroducer([introduce, &dialog](int screen) { introduce(&dialog, screen); });
        dialog.exec();
    });
    tools.Register(QStringLiteral("dealer probabilities"), [hideHelper](const TableToolContext& c) {
        frmprob dialog(c.Run, c.Svc, &c.Table);
        // This has to come before exec, which does not return until the dialog is closed.
        if (hideHelper) hideHelper();
        dialog.exec();
    });
    tools.Register(QStringLiteral("advantage calculator"), [introduce](const TableToolContext& c) {
        // The zero timer fires only inside exec's event loop. With the dialog as its context, a
        // pending call is dropped when the dialog is destroyed.
        frmadv dialog(c.Run, c.Svc, &c.Table);
        // Introduced once it is up, so that the helper stands beside it.
        if (introduce) QTimer::singleShot(0, &dialog, [introduce, &dialog] { introduce(&dialog, 150); });
        dialog.exec();
    });
}

}  // namespace ovanta
