#pragma once

#include <array>

#include "analysis/CardCounts.h"

namespace ovanta {

// Expectations per unit of the Over 13 and Under 13 side bets on the player's first two cards
// (aces one): Over wins above 13, Under below 13, both lose at 13; even money.
struct OverUnderExpectation {
    double Over = 0.0;
    double Under = 0.0;
};

OverUnderExpectation OverUnderBets(const CardCounts& shoe);

// How the expectations change when one card of each value (ace .. ten) leaves the shoe.
std::array<OverUnderExpectation, 10> OverUnderRemovalEffects(const CardCounts& shoe);

}  // namespace ovanta
