#pragma once

#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"

namespace ovanta {

// How each seat's cards lie, which computer seats may double or split, where the user sits and
// how many cards a hand shows side by side. Reads SeatCount and DealerSide of the layout.
void BuildSeatModel(const LayoutInputs& inputs, TableLayout& layout);

// The user's seats chosen in the seat selection dialog, when it was used: seats, seat kinds,
// ring centres and the split-hand bet places of the user's seats. Runs after the felt rings.
void ApplyChosenSeats(const LayoutInputs& inputs, TableLayout& layout);

}  // namespace ovanta
