/*
 * Sums the even-money results of both bets over every ordered pair of first cards, then repeats
 * the sum on a shoe short of one card to get that card's effect.
 */
#include "analysis/OverUnderAnalysis.h"

namespace ovanta {

OverUnderExpectation OverUnderBets(const CardCounts& shoe) {
    const double n = CardTotal(shoe);
    OverUnderExpectation e;
    if (n < 2) return e;
    for (int a = 0; a < 10; ++a) {
        if (shoe[a] == 0) continue;
        for (int b = 0; b < 10; ++b) {
            const int second = shoe[b] - (a == b ? 1 : 0);
            if (second <= 0) continue;
            const double p = shoe[a] / n * second / (n - 1);
            // Slots start at 0 for the ace, so slots 3 and 8, a four and a nine, give 3 + 8 + 2 =
            // 13, which loses both bets.
            const int total = a + b + 2;
            e.Over += total > 13 ? p : -p;
            e.Under += total < 13 ? p : -p;
        }
    }
    return e;
}

std::array<OverUnderExpectation, 10> OverUnderRemovalEffects(const CardCounts& shoe) {
    const OverUnderExpectation full = OverUnderBets(shoe);
    std::array<OverUnderExpectation, 10> effects{};
    for (int v = 0; v < 10; ++v) {
        if (shoe[v] == 0) continue;
        CardCounts less = shoe;
        --less[v];
        const OverUnderExpectation e = OverUnderBets(less);
        effects[v] = {e.Over - full.Over, e.Under - full.Under};
    }
    return effects;
}

}  // namespace ovanta
