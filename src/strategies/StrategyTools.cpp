#include "strategies/StrategyTools.h"

#include <memory>

#include "game/Game.h"
#include "shell/Services.h"
#include "strategies/ProgramStrategyHost.h"
#include "strategies/frmsystems.h"
#include "strategies/frmtabhn.h"
#include "strategies/frmwarn.h"

namespace ovanta {

std::shared_ptr<StrategyTableState> RegisterStrategyTools(TableTools& tools) {
    auto state = std::make_shared<StrategyTableState>();
    tools.Register(QStringLiteral("playing strategy"), [state](const TableToolContext& c) {
        ProgramStrategyHost host(c.Run, c.Svc, *state, &c.Table);
        frmsystems dialog(host, AttachRequest{}, &c.Table);
        dialog.exec();
    });
    tools.Register(QStringLiteral("error tables"), [state](const TableToolContext& c) {
        ProgramStrategyHost host(c.Run, c.Svc, *state, &c.Table);
        StrategyTableRequest request;
        const std::int16_t set = c.Run.Player().ErrorSetChoice;
        request.TableWindowMode = static_cast<std::int16_t>((set >= 0 && set <= 2 ? set : 0) + 2);
        request.ErrorTablesShown = true;
        frmtabhn window(host, request, &c.Table);
        window.exec();
    });
    return state;
}

void OpenStrategyWarning(const TableToolContext& context, StrategyTableState& tableState,
                         const WarningInputs& inputs) {
    if (inputs.SuggestedAction.empty()) return;
    ProgramStrategyHost host(context.Run, context.Svc, tableState, &context.Table);
    frmwarn dialog(host, inputs, &context.Run.Table.BustOutOffered, &context.Table);
    dialog.exec();
}

}  // namespace ovanta
