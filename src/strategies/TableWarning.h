#pragma once

#include <memory>
#include <string>

#include "strategies/StrategyWarning.h"

namespace ovanta {

struct Game;
struct PlayCheckState;
struct Services;
struct StrategyTableState;
struct TableModel;
class TablePlay;
class frmtable;

// What the warning window explains, read from the play checker's state when it opens: the last
// error's correct action (empty when the last counted play was right), the user's action, the
// deciding step and the hand as it was checked.
WarningInputs WarningInputsOf(const PlayCheckState& check, const TableModel& table,
                              const std::string& strategyName);

// The table's error-info panel (cmdq) opens "Strategy Warning Detail" for the checker's last error.
void ConnectStrategyWarning(frmtable& table, TablePlay& play, Game& game, Services& services,
                            std::shared_ptr<StrategyTableState> tableState);

}  // namespace ovanta
