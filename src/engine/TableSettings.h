#pragma once

#include "engine/PlayerRecord.h"
#include "engine/TableRunState.h"
#include "engine/TableSettingsControls.h"

namespace ovanta {

// The record's table settings into the run state: decks in play and the four delays. Used at
// player start, after a casino is applied, and by the Settings dialog on load, cancel and OK.
void ApplyTableSettings(const PlayerRecord& record, TableRunState& run);

// The Settings dialog's controls into the record, then the delays (not the decks in play: the
// dialog follows with the form above).
void ApplyTableSettings(const TableSettingsControls& controls, PlayerRecord& record, TableRunState& run);

}  // namespace ovanta
