#include "calculators/RegisterCalculatorTools.h"

#include "calculators/frmadv.h"
#include "calculators/frmprob.h"
#include "shell/TableTools.h"

namespace ovanta {

void RegisterCalculatorTools(TableTools& tools) {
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
