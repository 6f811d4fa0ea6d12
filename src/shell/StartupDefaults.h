#pragma once

#include "engine/PlayerRecord.h"

namespace ovanta {

// The table keys 0..16 a player gets while the first key is unset.
constexpr char kDefaultTableKeys[] = "GHSPDR?ZLF123B0YN";

// Completes the chosen player's record at every start, before it is written back whole: settings
// that hold 0 (or an unset key map, or a blank first tournament name) get their defaults, the
// seven table colours are set, the discard tray is shown and the rainbow background and half-size
// felt are switched off.
void CompleteStartupDefaults(PlayerRecord& record);

// Multiple Action is played only on its own table format; applied before the table is built.
void ApplyMultipleActionFormat(PlayerRecord& record);

}  // namespace ovanta
