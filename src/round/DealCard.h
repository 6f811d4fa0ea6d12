#pragma once

#include "round/DealStep.h"
#include "round/RoundContext.h"
#include "round/TableView.h"

namespace ovanta {

struct DealResult {
    DealtCard Card;
    // A handler that ran inside the wait moved the round on: the caller stops.
    bool MovedOn = false;
};

// Deals the shoe's next card into slot, face up (1) or down (0): the model step first, then the
// view draws what the model holds (out of the shoe, where the table animates that), then the round
// waits delay seconds.
DealResult DealCard(RoundContext& c, int slot, int face, double delay,
                    CardAnimation animation = CardAnimation::FromShoe);

// Turns a card already on the table face up or down and draws it.
bool TurnCard(RoundContext& c, int slot, int face, CardAnimation animation);

}  // namespace ovanta
