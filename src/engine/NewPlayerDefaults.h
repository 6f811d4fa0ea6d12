#pragma once

#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// Clears the record and gives it the values of a newly created (or reset) player. The caller then
// copies the table settings into the run state and writes the player's error tables; creation also
// clears the session tallies, sets NewPlayerFlags (3) and (4) and appends the record.
// maxSizeClass is the largest size class the screen allows (0..3).
void ApplyNewPlayerDefaults(PlayerRecord& record, std::string_view name, int maxSizeClass,
                            bool hasSoundDevice);

}  // namespace ovanta
