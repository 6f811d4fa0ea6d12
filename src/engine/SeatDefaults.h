#pragma once

#include "engine/PlayerRecord.h"

namespace ovanta {

// The tournament seats of a player whose seat set-up was never made (or is reset): seats 2 to 6
// play, the user sits at seat 4, five players.
void SetSeatDefaults(PlayerRecord& player);

}  // namespace ovanta
