#pragma once

#include "base/Random.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// Option 139 ("Randomize Player Speed"): after every Delay the computer players' pause is drawn
// anew, 0.2 to 3.4 times the dealer's pause. With the option off playerDelay is left alone.
void RandomizePlayerDelay(const PlayerRecord& record, float dealerDelay, float& playerDelay,
                          RandomEngine& random);

}  // namespace ovanta
