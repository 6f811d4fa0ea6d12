#pragma once

#include <functional>
#include <memory>

#include "shell/TableTools.h"
#include "strategies/StrategyTableRequest.h"
#include "strategies/StrategyWarning.h"

namespace ovanta {

// What the strategy tools use of parts the strategy windows do not own; empty = not there.
struct StrategyToolHooks {
    std::function<void(QWidget* window, int screen)> Introduce;  // the helper character
    std::function<void()> HideHelper;
    std::function<void(QWidget* over)> Define;  // the strategy definition wizard
};

// Registers the table's "playing strategy", "error tables", "playing strategies (complex)" and
// "ovselect" tools. Returns what the strategy-table window keeps between openings, held for the
// run by the openers and the caller.
std::shared_ptr<StrategyTableState> RegisterStrategyTools(TableTools& tools, StrategyToolHooks hooks = {});

// The error-info panel's dialog for the last playing error (shown only when the checker left a
// suggested action).
void OpenStrategyWarning(const TableToolContext& context, StrategyTableState& tableState,
                         const WarningInputs& inputs);

}  // namespace ovanta
