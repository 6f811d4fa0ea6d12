#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Random.h"

namespace ovanta {

enum class DrillBias { None = 0, Negative = 1, Positive = 2 };

struct DrillCard {
    std::int16_t Code = 0;   // 1..52
    std::int16_t Value = 0;  // 1..10
};

// The drills' own shoe: the table's shoe is never touched.
class DrillShoe {
  public:
    // decks is brought to 1..8; sevenAndHalf leaves out the eights, nines and tens.
    void Build(int decks, bool sevenAndHalf);

    int Decks() const { return m_decks; }
    int CardsLeft() const { return static_cast<int>(m_cards.size()); }
    bool Empty() const { return m_cards.empty(); }

    // Draws one card among those left. In the first half of the shoe the bias rejects most
    // cards that move the count against it (tags in tenths, by value); a rejected card stays.
    // The shoe must not be empty.
    DrillCard Take(RandomEngine& random, DrillBias bias, const std::array<std::int16_t, 11>& tags);

  private:
    std::vector<std::int16_t> m_cards;
    int m_decks = 0;
};

}  // namespace ovanta
