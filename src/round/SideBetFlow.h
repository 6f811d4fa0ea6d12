#pragma once

#include <string>

#include "round/RoundContext.h"

namespace ovanta {

// Settles the side-bet rings of the user's seat hands right after the initial deal: a won ring's
// amount goes to the bankroll, a lost one to the rack, both rings' results into the hand's staged
// Log row; the 21 Madness bonus is the table's notice ("25:1 Bonus"). False when a handler inside
// a wait moved the round on.
[[nodiscard]] bool SettleSideBetsAtDeal(RoundContext& c, double payoffDelay);

}  // namespace ovanta
