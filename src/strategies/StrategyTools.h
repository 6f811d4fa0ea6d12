#pragma once

#include <memory>

#include "shell/TableTools.h"
#include "strategies/StrategyTableRequest.h"
#include "strategies/StrategyWarning.h"

namespace ovanta {

// Registers the table's "playing strategy" and "error tables" tools. Returns what the
// strategy-table window keeps between openings, held for the run by the openers and the caller.
std::shared_ptr<StrategyTableState> RegisterStrategyTools(TableTools& tools);

// The error-info panel's dialog for the last playing error (shown only when the checker left a
// suggested action).
void OpenStrategyWarning(const TableToolContext& context, StrategyTableState& tableState,
                         const WarningInputs& inputs);

}  // namespace ovanta
