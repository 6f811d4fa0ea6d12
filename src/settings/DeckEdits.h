#pragma once

#include <array>
#include <string>

#include "base/Money.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// The deck editor's marks: position deck x 52 + suit x 13 + rank - 1 of the player's DeckEdits;
// any non-zero mark means the card is out of the shoe.
namespace DeckEditing {

inline constexpr int kDecks = 8;
inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13;

// The change of the player's advantage in per cent for one card of each rank (ace to king) taken
// out of one deck.
const std::array<Money, kRanks>& RemovalEffects();

// Position of a card, or -1 outside deck 0..7, suit 0..3, rank 1..13.
int Position(int deck, int suit, int rank);
bool Removed(const PlayerRecord& player, int deck, int suit, int rank);
// A click on the card's cell: a card that is out goes back in (its mark 0), a card in goes out
// (-1). Nothing happens outside the grid. Returns whether the card is now out.
bool Toggle(PlayerRecord& player, int deck, int suit, int rank);
// Clears every mark of all eight decks.
void Reset(PlayerRecord& player);

// The advantage of deck `deck` alone: each removed card's effect plus 0.03 / 13 at four decimals.
Money DeckAdvantage(const PlayerRecord& player, int deck);
// "###.#0" then "%": ".69%", "-.61%".
std::string FormatAdvantage(Money advantage);

}  // namespace DeckEditing

}  // namespace ovanta
