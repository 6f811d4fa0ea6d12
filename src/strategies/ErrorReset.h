#pragma once

#include "engine/ErrorTablesRecord.h"
#include "engine/PlayCheckTallies.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// The Reset button of the error view: every error table (play and drill), the four counters and
// all 42 decision tallies of the record, and the run's working and session tallies start again.
void ResetErrorTables(ErrorTablesRecord& errors, PlayerRecord& record, PlayCheckTallies& working,
                      PlayCheckTallies& session);

}  // namespace ovanta
