#include "calculators/RegisterCalculatorTools.h"

#include "calculators/frmDS16.h"
#include "calculators/frmadv.h"
#include "calculators/frmprob.h"
#include "shell/TableTools.h"

namespace ovanta {

void RegisterCalculatorTools(TableTools& tools, std::function<void(QWidget*, int)> introduce) {
    tools.Register(QStringLiteral("risk of ruin calculator"), [introduce](const TableToolContext& c) {
        frmDS16 dialog(c.Run, c.Svc, &c.Table);
        if (introduce) dialog.SetIntroducer([introduce, &dialog](int screen) { introduce(&dialog, screen); });
        dialog.exec();
    });
    tools.Register(QStringLiteral("dealer probabilities"), [](const TableToolContext& c) {
        frmprob dialog(c.Run, c.Svc, &c.Table);
        dialog.exec();
    });
    tools.Register(QStringLiteral("advantage calculator"), [](const TableToolContext& c) {
        frmadv dialog(c.Run, c.Svc, &c.Table);
        dialog.exec();
    });
}

}  // namespace ovanta
