#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// Team play walks the player to "a good table": cards are dealt unseen into the dealer's up-card
// slot and counted until the true count reaches the entry level, with a fresh table (a shuffle)
// whenever the shoe is near its end.

// The hop needs a count that tags tens or fives; without one the team-play flag just clears.
bool TableHopPossible(const std::array<std::int16_t, 11>& countTags);

// The penetration the hop wants from the player's settings: a single deck at least 60, two decks
// at least 30, other shoes as they are.
std::int16_t TableHopDealPercent(std::int16_t decks, std::int16_t dealPercent);

// Past this point the back-counter leaves for a fresh table: 20 cards before the penetration point
// (compared exactly, without floating point).
bool BackCountShuffleDue(int cardsDealt, int decks, int cardsPerDeck, int penetration);

enum class BackCountStep {
    DealBatch,  // deal kBackCountBatch cards face up into slot 0, counted, then run events once
    Shuffle,    // move to a fresh table: ShuffleShoe
    Sit,        // the count is good: sit down and bet
    GiveUp,     // no good count within the bound: sit down at this table anyway
};

inline constexpr int kBackCountBatch = 8;
// The entry level may be out of reach of the count in use; the player stops looking after this
// many fresh tables or batches.
inline constexpr int kMaxTableHops = 25;
inline constexpr int kMaxBackCountBatches = 4000;

struct BackCountState {
    std::int16_t TrueCount = 0;
    std::int16_t WongLevel = 0;
    int CardsDealt = 0;
    int Decks = 1;
    int CardsPerDeck = 52;
    int Penetration = 75;
    int BatchesDealt = 0;         // by this hop so far
    int TablesVisited = 0;        // shuffles by this hop so far
    bool BatchJustDealt = false;  // the last step was DealBatch
};

// The next step of the hop. After a batch the near-end test comes before the count test; a shoe
// already past the point at the start is shuffled before any card is dealt from it.
BackCountStep NextBackCountStep(const BackCountState& state);

}  // namespace ovanta
