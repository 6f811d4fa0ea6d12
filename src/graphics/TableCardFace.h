#pragma once

#include "engine/PlayerRecord.h"
#include "graphics/CardFace.h"

namespace ovanta {

// What the table's faces show of the player's card look: nickname (when branded), blank cards and
// option 182. Read at every card, so a change shows on the next card drawn.
CardFaceInputs TableFaceInputs(const PlayerRecord& player, int card, bool standEnabled);

}  // namespace ovanta
