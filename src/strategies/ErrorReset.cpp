#include "strategies/ErrorReset.h"

namespace ovanta {

void ResetErrorTables(ErrorTablesRecord& errors, PlayerRecord& record, PlayCheckTallies& working,
                      PlayCheckTallies& session) {
    errors.Clear();
    // Saving the tallies copies only categories 0..15; the others are cleared here.
    record.DecisionTallies.Categories.fill(0);
    record.DecisionTallies.Totals.fill(0);
    working = PlayCheckTallies{};
    session = PlayCheckTallies{};
}

}  // namespace ovanta
