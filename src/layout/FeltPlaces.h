#pragma once

#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"

namespace ovanta {

// Bankroll stacks and amount text (full scale), the felt's drawing scale (half size under
// option 123 on a table wider than 640), ring radius and the felt colours.
void PlaceBankrollAndFeltScale(const LayoutInputs& inputs, TableLayout& layout);

// The centres of the user's rings and the Multiple Action bet places that the felt step of the
// dealer side in force records.
void PlaceFeltRings(const LayoutInputs& inputs, TableLayout& layout);

// The side-bet ring centres beside the user's rings (after the chosen seats); unchanged in a
// tournament or under Multiple Action.
void PlaceSideBetRings(const LayoutInputs& inputs, TableLayout& layout);

// Where the clean felt is split between the dealer's piece and the opposite strip.
std::int16_t FeltSplitOf(int dealerSide, int sizeClass);

}  // namespace ovanta
