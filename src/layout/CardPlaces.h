#pragma once

#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"
#include "round/DealerPlaceMove.h"

namespace ovanta {

// Card places, room ends, card drift and bet places with the dealer at the top.
void PlaceCardsTop(const LayoutInputs& inputs, TableLayout& layout);

// The seats' base bet heights SeatBetY, for every dealer side (the side tables then replace
// those of their rising seats).
void PlaceSeatBetHeights(const LayoutInputs& inputs, TableLayout& layout);

// Card places, room ends, card drift, bet places and the rising seats' bet heights with the
// dealer at the left or right. Runs after PlaceCardsTop.
void PlaceCardsSide(const LayoutInputs& inputs, TableLayout& layout);

// The dealer's card places alone, as a change of option 130 between rounds recomputes them
// for the dealer side in force (no Ultra-Real or Head-On corrections: the row is at y 1 at
// the top).
void PlaceDealerCards(bool leftToRight, TableLayout& layout);
void PlaceDealerCardsTop(bool leftToRight, TableLayout& layout);
void PlaceDealerCardsSide(bool leftToRight, TableLayout& layout);

// Moves the dealer's card places onto the spare places the layout filled; `shift` is how far the
// first card is dealt beside its place.
void MoveDealerCardPlaces(DealerPlaceMove move, TableLayout& layout, int shift = 0);

// The places of `count` burn cards (card slots 40 and up) shown after a shuffle: a row across
// the table under a dealer at the top, a column beside a dealer at a side.
void PlaceBurnCards(int count, bool headOn, TableLayout& layout);

}  // namespace ovanta
