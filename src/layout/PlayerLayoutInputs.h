#pragma once

#include "engine/PlayerRecord.h"
#include "layout/LayoutInputs.h"

namespace ovanta {

// The layout inputs of the player record in force, for the given size class and table format.
LayoutInputs LayoutInputsFromPlayer(const PlayerRecord& record, int sizeClass, int tableFormat);

}  // namespace ovanta
