#pragma once

#include "round/RoundContext.h"
#include "round/TableModel.h"

namespace ovanta {

// Point value 1 (ace) .. 10 of card code 1..52 (suit x 13 + rank); 0 for no card.
int CardPointValue(int card);

// Whether a card shown at slot with face counts now: a hand's card (slot >= 0), face up, with a
// value, not seen before.
bool CountsWhenShown(int slot, int face, int cardValue, bool seen);

// Puts card 1..52 from shoe position shoePos into card slot 0..480: code, value, kept copy and
// shoe position; not seen, face down. False (and nothing changes) for a slot or card out of range.
bool PutCardInSlot(TableModel& table, CountInputs& inputs, int slot, int card, int shoePos);

// The card at slot now lies face up (1) or down (0). The first time it shows face up it is marked
// seen and counted. True when it was counted now.
bool ShowCard(TableModel& table, CountContext& counting, int slot, int face);

struct DealtCard {
    bool Dealt = false;
    int Card = 0;
    bool Counted = false;
};

// The table's cards left their places (with ResetHandsForDeal or a forced shuffle): the count's
// tally of cards on the places starts again.
void ClearSlotCards(CountInputs& inputs);

// The codes of the cards not yet dealt from the shoe.
PickableCards PickableInShoe(const Shoe& shoe);

// Takes the shoe's next card into slot and shows it with face. Nothing is dealt when the shoe is
// spent or a shuffle is due (the flow shuffles first), or the slot is out of range. A picked card
// (1..52, Stack the Deck) still in the shoe is the card that leaves it; the card at the dealing
// place waits where the picked one lay. A picked card no longer in the shoe deals the shoe's card.
DealtCard DealCardToSlot(TableModel& table, CountContext& counting, int slot, int face, int pickedCard = 0);

}  // namespace ovanta
