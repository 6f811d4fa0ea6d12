#pragma once

#include <cstdint>

#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"

namespace ovanta {

// Card value 1..10 (court cards 10); numbers of a multi-deck shoe repeat 1..52.
std::int16_t GetCardValue(std::int16_t card);
// Rank 1..13.
std::int16_t GetCardRank(std::int16_t card);
// The count tag in tenths of the card's value under the active strategy.
std::int16_t CardCountTag(std::int16_t card, const StrategyValues& strategy);

// Decks treated as unseen, the divisor of a true count. Records the resolution used and the cards
// treated as seen in count.
float GetRemainingDecks(int decks, int cardsDealt, CountState& count, const CountInputs& table,
                        const PlayerRecord& player, int countConversion);

// Counts one card shown face up (card >= 1) and recomputes the derived counts; card <= 0 only
// recomputes. Does nothing while count.CountingOff is set. Allocates nothing.
void CountCard(int card, CountState& count, const StrategyState& strategy, const CountInputs& table,
               const PlayerRecord& player);

}  // namespace ovanta
