#pragma once

#include "play/PlayOut.h"

namespace ovanta {

// The dealer's turn once no player hand is left: the second card without a hole card, the hole
// card turned, the " Bust Out? " window, then each dealer hand drawn and settled, and the round
// end. False when a handler inside a wait moved the round on.
bool RunDealerTurn(RoundContext& c, RoundFlow& flow);

// One dealer hand (1..3): its start, the live test, the second card and blackjack check, the
// drawing, the Bust Out settlement on the first drawn card.
bool PlayDealerHand(RoundContext& c, RoundFlow& flow, int dealerHandNumber);

// Settles every hand against the dealer hand in play, 47 down to 6.
bool SettleDealerHand(RoundContext& c, RoundFlow& flow);

// The round's end: a Bust Out stake left open goes back, the cards go to the tray, the round
// closes. False when a handler inside a wait moved the round on.
bool EndRound(RoundContext& c, RoundFlow& flow);

}  // namespace ovanta
