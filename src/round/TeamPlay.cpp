/*
 * Decides the steps of a table hop without storing anything: the caller keeps the counters in
 * BackCountState and carries out the step returned.
 */
#include "round/TeamPlay.h"

#include <algorithm>
#include <cstdint>

namespace ovanta {

bool TableHopPossible(const std::array<std::int16_t, 11>& countTags) {
    return countTags[10] != 0 || countTags[5] != 0;
}

std::int16_t TableHopDealPercent(std::int16_t decks, std::int16_t dealPercent) {
    if (decks == 1) return std::max<std::int16_t>(dealPercent, 60);
    if (decks == 2) return std::max<std::int16_t>(dealPercent, 30);
    return dealPercent;
}

bool BackCountShuffleDue(int cardsDealt, int decks, int cardsPerDeck, int penetration) {
    // One 52-card deck at 75 gives a limit of 3900: 19 cards dealt make exactly 3900, not yet due,
    // and 20 make 4000.
    return 100LL * (static_cast<std::int64_t>(cardsDealt) + 20) >
           static_cast<std::int64_t>(decks) * cardsPerDeck * penetration;
}

BackCountStep NextBackCountStep(const BackCountState& s) {
    const bool nearEnd = BackCountShuffleDue(s.CardsDealt, s.Decks, s.CardsPerDeck, s.Penetration);
    const bool mayHop = s.TablesVisited < kMaxTableHops;
    // Tested before the count, so a good count at the shoe's end is still given up, unless the
    // hops are used up.
    if (s.BatchJustDealt && nearEnd && mayHop) return BackCountStep::Shuffle;
    if (s.TrueCount >= s.WongLevel) return BackCountStep::Sit;
    if (!mayHop || s.BatchesDealt >= kMaxBackCountBatches) return BackCountStep::GiveUp;
    if (nearEnd) return BackCountStep::Shuffle;
    return BackCountStep::DealBatch;
}

}  // namespace ovanta
