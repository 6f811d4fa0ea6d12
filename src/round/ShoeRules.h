#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "round/HandSlots.h"

namespace ovanta {

class RandomEngine;

// Card code 1..52 (suit x 13 + rank): its value 1..10 (1 ace, 10 ten and face cards).
std::int16_t CardValueOf(std::int16_t code);

// This shoe's penetration in per cent: DealPercent, or under "Randomize penetration" within ten
// of it; always 25..100.
std::int16_t ChooseShoePenetration(int dealPercent, bool randomize, RandomEngine& random);

struct FilledShoe {
    std::vector<std::int16_t> ShoeCards;  // deck d at 52d..52d+51, position 52d + k - 1 holds card k
    std::int16_t CardsDealt = 0;          // edited-out cards count as gone
    bool EditsIgnored = false;            // the edits would have left under half the cards
};
// A fresh shoe in deck order. Under "Seven and 1/2" the eights, nines and tens stay out (their
// positions 0). editedOut marks positions (deck x 52 + card - 1) the deck editor took out; it may
// be shorter than the shoe. Edits that would leave fewer than half of the cards are ignored.
FilledShoe FillShoeCards(int decks, bool sevenAndAHalf, std::span<const std::int16_t> editedOut = {});

// Takes each card lying on the table (code and value above 0) out of the shoe: its first copy still
// there. CardsDealt rises for every table card, found or not. Returns the slots whose cards were
// seen face up ('Y'), which the caller counts into the new count.
std::vector<int> TakeTableCardsOut(std::vector<std::int16_t>& shoeCards, std::int16_t& cardsDealt,
                                   std::span<const std::int16_t> codes, std::span<const std::int16_t> values,
                                   std::span<const char> seen);

// Unbiased Fisher-Yates from the one seeded engine: every order equally likely.
void ShuffleCards(std::vector<std::int16_t>& cards, RandomEngine& random);
// A shoe dealt in order: every card of every deck (40 per deck under "Seven and 1/2") in random
// order from position 0, empty places only after the last card.
std::vector<std::int16_t> RandomizeShoe(int decks, bool sevenAndAHalf, RandomEngine& random);

// Whether the cut card comes out before this card: past the penetration point (exactly, without
// floating point), no fixed number of rounds, the cut card still in the shoe.
bool CutCardDue(int cardsDealt, int cardsPerDeck, int decks, int penetration, int roundsPerShoe,
                bool cutCardPending);

// Why DealCard shuffles before it takes a card.
enum class ShuffleReason { None, RoundsLimit, Exhausted, Forced };
ShuffleReason ShuffleDueBeforeCard(int cardsDealt, int cardsPerDeck, int decks, int roundsPerShoe,
                                   int roundsSinceShuffle);

// A position still holding a card, uniformly among them (the odds of probing random positions until
// one holds a card), or nothing when the shoe is empty: the caller shuffles. Never loops.
std::optional<int> PickUndealtPosition(std::span<const std::int16_t> shoeCards, RandomEngine& random);
// The position DealCard takes: the next one of a shoe dealt in order while it holds a card, else a
// random undealt one.
std::optional<int> ChooseShoePosition(std::span<const std::int16_t> shoeCards, int cardsDealt,
                                      bool dealtInOrder, RandomEngine& random);

struct DeckBiasSettings {
    int DeckBias = 0;             // -60..60
    int BiasSwitchPoint = 50;     // per cent of the shoe after which no bias applies
    bool SmallCardsBias = false;  // option 195
};
// Whether a drawn card of value v and count tag `tag` is taken or put back under the deck-bias
// settings. Draws from the engine only where the bias asks for a number.
bool AcceptBiasedCard(std::int16_t value, int tag, int cardsDealt, int cardsPerDeck, int decks,
                      const DeckBiasSettings& bias, RandomEngine& random);

// The burn after a shuffle: BurnCards (0..5) cards, none in team play. They use card slots 40 on.
int BurnCardsAfterShuffle(int burnCards, bool teamPlayActive);
constexpr int kFirstBurnSlot = 40;

}  // namespace ovanta
