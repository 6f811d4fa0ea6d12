#pragma once

#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"

namespace ovanta {

// How each seat's cards lie, which computer seats may double or split and how many cards a hand
// shows side by side; returns the table's own seats (before any seat selection), which the
// geometry of the felt follows. Reads SeatCount and DealerSide of the layout.
SeatAssignment BuildSeatModel(const LayoutInputs& inputs, TableLayout& layout);

// Who sits where for these inputs: the table format's own seats, or those chosen in the seat
// selection dialog when it was used. The table model keeps the result and hands it back to the
// layout build in LayoutInputs::Seats.
SeatAssignment AssignSeats(const LayoutInputs& inputs);

// Ring centres and split-hand bet places of the seats chosen in the seat selection dialog (the
// inputs' Seats), when it was used. Runs after the felt rings.
void ApplyChosenSeats(const LayoutInputs& inputs, TableLayout& layout);

}  // namespace ovanta
