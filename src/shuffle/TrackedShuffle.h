#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shuffle/ShuffleEngine.h"

namespace ovanta {

// The stack before a tracked shuffle: positions 1..n - c hold the undealt cards in shoe order, the
// last c the discards with the last discarded first; index 0 is unused. Marks go with the cards.
struct PreShuffleStack {
    std::vector<std::int16_t> Cards;
    std::vector<std::int16_t> Marks;
};
// shoeCards: the old shoe (positions 0..n - 1, dealt in order); discards and marks in the order
// they reached the tray. At most n discards are taken.
PreShuffleStack BuildPreShuffleStack(std::span<const std::int16_t> shoeCards,
                                     std::span<const std::int16_t> discards,
                                     std::span<const std::int16_t> discardMarks, int n);

// Whether the selected shuffle deals the player's decks; tracking stops when it does not.
bool ShuffleMatchesDecks(const ShuffleRecord& shuffle, int decks);

struct TrackedShuffleInput {
    int Decks = 6;
    std::span<const std::int16_t> ShoeCards{};     // the shoe now ending, n positions
    std::span<const std::int16_t> Discards{};      // card codes in pick-up order
    std::span<const std::int16_t> DiscardMarks{};  // their marks (0, 1, 2)
    const ShuffleRecord* Main = nullptr;
    const ShuffleRecord* Alternate = nullptr;  // null: no alternate shuffle
    bool MatchUnevenGrabs = false;
};

struct TrackedShuffleResult {
    bool Tracked = false;                 // the shoe came out of the shuffle; else it is in random order
    bool UsedAlternate = false;           // the coin chose the alternate shuffle
    std::vector<std::int16_t> ShoeCards;  // n positions, dealt in order
    std::vector<std::int16_t> ShoeMarks;  // n positions
    std::vector<std::string> Messages;    // to show, in order
    ShuffleRecord Shuffle{};              // the shuffle run (slot 78 as the run left it)
};

// The table's new shoe under tracking: the main or (even odds) alternate shuffle run over the
// pre-shuffle stack, up to three runs each from rebuilt start piles; fewer than ten discards or
// three failed runs give an unbiased random shoe with the table's messages. `piles` keeps the
// last run's pile sizes and StepAmounts for a replay.
TrackedShuffleResult RunTrackedShuffle(const TrackedShuffleInput& input, ShuffleEngine& engine,
                                       PileModel& piles, RandomEngine& random);

// The first shoe after tracking is switched on: every card of every deck in random order.
TrackedShuffleResult RandomTrackedShoe(int decks, RandomEngine& random);

// Cards per segment of the shoe-track display and the segment counts: outside 1..416 it is 26.
int EffectiveSegmentSize(int segmentSize);
// Each segment's count: the sum of the cards' count tags (tenths, by card value 1..10) over 10.
std::vector<double> SegmentCounts(std::span<const std::int16_t> shoeCards, int segmentSize,
                                  std::span<const std::int16_t> tagsByValue);

}  // namespace ovanta
