#pragma once

#include "round/RoundContext.h"

namespace ovanta {

// Settles the Special 7's stake (kind 9) of a hand on its first three cards: a win returns the
// stake times the factor to the bankroll, a loss keeps nothing; the hand's Log record gets code
// "7" and the net result in doubled units. Does nothing when no stake is left, so it is safe to
// call at every step that may end the bet. False when a handler inside a wait moved the round on.
bool SettleSpecialSevens(RoundContext& c, int hand, double payoffDelay);

}  // namespace ovanta
