#pragma once

#include "round/DealerPlaceMove.h"
#include "round/RoundContext.h"

namespace ovanta {

// Whether the dealer's first two cards take the wide places (side by side) when the hole card
// turns: not under Double Exposure (both lie face up at their own places already), Multiple Action
// (it moves them its own way) or "Dealer cards left to right".
bool DealerCardsTakeWidePlaces(const OptionFlags& options);

// The dealer's cards as the model holds them, in one batch over fresh felt; the hole card goes
// under the up card unless upCardFirst.
void RedrawDealerCards(RoundContext& c, bool upCardFirst);

// The hole card turns face up on the table, the dealer's cards laid again at their places (animated
// with the dealer at the top; under Multiple Action the table moves the places first).
void RepositionDealerCards(RoundContext& c, bool dealerAtTop);

}  // namespace ovanta
