#pragma once

#include <functional>

#include "engine/PlayerRecord.h"
#include "layout/TableLayout.h"

namespace ovanta {

// Counter's Nightmare (option 136): before each deal, four dealing habits are drawn anew, each on
// when its draw from [0, 1) is above 0.5: double downs face up, no tossed cards, the dealer's cards
// left to right, cards dealt face down (in that order). The Head-On table never lays the dealer's
// cards left to right. True when that direction changed.
bool VaryDealingStyle(PlayerRecord& player, const std::function<double()>& draw);

// Lays the dealer's card places out for the direction in force (option 130), by the dealer's side.
// Each place is computed from the previous one and rounded at each step.
void LayDealerCardPlaces(TableLayout& layout, bool leftToRight);

}  // namespace ovanta
