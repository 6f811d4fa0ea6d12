#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ovanta {

// The shoe in play. The shuffle fills it and the dealing empties it.
struct Shoe {
    // CardsDealt at this value forces a shuffle before the next card; above kShuffleDue the
    // dealing shuffles.
    static constexpr std::int16_t kForceShuffle = 10000;
    static constexpr std::int16_t kShuffleDue = 9000;

    // Card code per shoe position 0 .. DecksInPlay x CardsPerDeck - 1 (DecksInPlay is the run
    // state's, TableRunState); 0 once dealt.
    std::vector<std::int16_t> ShoeCards;
    std::int16_t CardsDealt = kForceShuffle;  // since the shuffle; next position of a tracked shoe
    std::int16_t CardsPerDeck = 52;           // 40 under "Seven and 1/2"
    std::int16_t ShoeRound = 0;               // rounds dealt since the shuffle
    bool InOrder = false;                     // a tracked shoe: its order is the shuffle's own

    bool ShuffleDue() const { return CardsDealt > kShuffleDue; }
};

// Per card code 1..52 (index 0 unused): whether a card of that code is still in the shoe. What
// Stack the Deck's picker may offer.
using PickableCards = std::array<bool, 53>;

}  // namespace ovanta
