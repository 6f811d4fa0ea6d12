/*
 * Walks every up card and every unordered pair of player cards, weights each deal by its chance of
 * coming off the shoe, and adds up the value of its best play. One HandAnalysis serves the whole
 * walk, with the up card in the outer loop because its memos are cleared whenever that card
 * changes.
 */
#include "analysis/OverallExpectation.h"

namespace ovanta {

namespace {

// The chance of the dealer's blackjack under `up` from the cards left after both player cards.
double DealerBlackjack(const CardCounts& left, int up) {
    const int n = CardTotal(left);
    if (n <= 0) return 0.0;
    if (up == 1) return static_cast<double>(left[static_cast<std::size_t>(CardSlot(10))]) / n;
    if (up == 10) return static_cast<double>(left[static_cast<std::size_t>(CardSlot(1))]) / n;
    return 0.0;
}

}  // namespace

double OverallExpectation(const AnalysisRules& rules, const CardCounts& shoe, double blackjackPays) {
    HandAnalysis analysis(rules, shoe);
    const double n = CardTotal(shoe);
    double total = 0.0;
    for (int up = 1; up <= 10; ++up)
        for (int c1 = 1; c1 <= 10; ++c1)
            for (int c2 = c1; c2 <= 10; ++c2) {
                CardCounts left = shoe;
                double remaining = n;
                double chance = 1.0;
                for (int card : {c1, c2, up}) {
                    int& count = left[static_cast<std::size_t>(CardSlot(card))];
                    chance *= count / remaining;
                    if (count == 0) break;
                    --count;
                    --remaining;
                }
                if (chance <= 0.0) continue;
                if (c1 != c2) chance *= 2.0;  // either order
                const double dealerBlackjack = DealerBlackjack(left, up);
                if (c1 == 1 && c2 == 10) {
                    // The share where both have a blackjack adds nothing, as a push is worth 0.
                    total += chance * (1.0 - dealerBlackjack) * blackjackPays;
                    continue;
                }
                const double best = analysis.TwoCardValues(c1, c2, up).Best();
                // With a peek, a dealer blackjack chance of 0.05 and a best value of 0.2 give 0.95
                // * 0.2 - 0.05 = 0.14.
                total +=
                    chance * (rules.NoHoleCard ? best : (1.0 - dealerBlackjack) * best - dealerBlackjack);
            }
    return total;
}

}  // namespace ovanta
