#pragma once

#include <array>

#include "analysis/CardCounts.h"

namespace ovanta {

// Final totals of the dealer's hand, in DealerOdds::Final order.
enum DealerFinal : int {
    kDealer17 = 0,
    kDealer18 = 1,
    kDealer19 = 2,
    kDealer20 = 3,
    kDealer21 = 4,
    kDealerBust = 5,
};

// The dealer's outcome for one up card. Final is conditioned on the dealer not having a
// blackjack (what the player faces after the peek); Blackjack is the chance of one.
struct DealerOdds {
    std::array<double, 6> Final{};
    double Blackjack = 0.0;
};

// Exact probabilities from the cards left in the shoe (the up card already taken out) for the
// up card 1 (ace) .. 10. The dealer stands on all 17s unless hitSoft17.
DealerOdds DealerFinalProbabilities(const CardCounts& shoe, int upCard, bool hitSoft17);

// All ten up cards from one composition: [0] ace .. [9] ten.
std::array<DealerOdds, 10> DealerProbabilitiesAllUpCards(const CardCounts& shoe, bool hitSoft17);

}  // namespace ovanta
