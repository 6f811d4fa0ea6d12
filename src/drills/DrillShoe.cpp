/*
 * Keeps a shoe as a plain list of card codes that shrinks with each draw. Build must fill it
 * before Take is called, since Take picks a random index among the cards left.
 */
#include "drills/DrillShoe.h"

#include <algorithm>

#include "engine/CardCounting.h"

namespace ovanta {

void DrillShoe::Build(int decks, bool sevenAndHalf) {
    m_decks = std::clamp(decks, 1, 8);
    m_cards.clear();
    m_cards.reserve(static_cast<std::size_t>(m_decks) * 52);
    for (int d = 0; d < m_decks; ++d)
        for (int k = 1; k <= 52; ++k) {
            // Codes 13, 26, 39 and 52 give rank 0, so kings stay in; the seven-and-a-half shoe
            // keeps 40 cards per deck.
            const int rank = k % 13;
            if (sevenAndHalf && (rank == 8 || rank == 9 || rank == 10)) continue;
            m_cards.push_back(static_cast<std::int16_t>(k));
        }
}

DrillCard DrillShoe::Take(RandomEngine& random, DrillBias bias, const std::array<std::int16_t, 11>& tags) {
    const int leftAfter = CardsLeft() - 1;
    // With one deck the bias applies while at least 27 cards would remain after the draw.
    const bool biased = bias != DrillBias::None && leftAfter * 2 > 52 * m_decks;
    for (;;) {
        // Drawing among the cards left gives the same odds as drawing a position and drawing
        // again on an empty one, and always ends.
        const int at = random.Uniform(0, CardsLeft() - 1);
        const std::int16_t code = m_cards[static_cast<std::size_t>(at)];
        const std::int16_t value = GetCardValue(code);
        const std::int16_t tag = tags[static_cast<std::size_t>(value)];
        if (biased) {
            if (bias == DrillBias::Negative && tag > 0 && random.Rnd() > 0.33) continue;
            if (bias == DrillBias::Positive && tag < 0 && random.Rnd() > 0.29) continue;
        }
        // Filling the gap with the last card avoids shifting the rest; order is irrelevant to
        // random draws.
        m_cards[static_cast<std::size_t>(at)] = m_cards.back();
        m_cards.pop_back();
        return {code, value};
    }
}

}  // namespace ovanta
