#pragma once

#include "analysis/CardCounts.h"
#include "analysis/HandAnalysis.h"

namespace ovanta {

// The player's expectation per unit of the first bet, from the first two cards and the up card
// dealt off `shoe`, each hand played by its best value. A blackjack pays `blackjackPays` and
// pushes a dealer blackjack. With a peek a dealer blackjack takes only the first bet and the
// hands are played knowing there is none; without a hole card the hand values carry that loss.
double OverallExpectation(const AnalysisRules& rules, const CardCounts& shoe, double blackjackPays = 1.5);

}  // namespace ovanta
