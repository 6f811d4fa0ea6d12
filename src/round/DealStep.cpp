/*
 * Moves a card from the shoe to a table slot and keeps the card count's inputs in step with it.
 * DealCardToSlot takes the card, PutCardInSlot stores it unseen and face down, and ShowCard sets
 * its face and counts it if it is now visible. The seen mark ties these together: it stops a card
 * from being counted again when it is turned over later.
 */
#include "round/DealStep.h"

#include <algorithm>
#include <cstddef>

#include "engine/CardCounting.h"
#include "round/HandSlots.h"

namespace ovanta {

namespace {

std::size_t At(int slot) {
    return static_cast<std::size_t>(slot);
}

// Card slots 0..479 feed the count's remaining-decks estimate; 480 is no hand's place.
bool CountedPlace(int slot) {
    return slot >= 0 && slot < kCardSlots - 1;
}

}  // namespace

int CardPointValue(int card) {
    return card < 1 || card > 52 ? 0 : GetCardValue(static_cast<std::int16_t>(card));
}

bool CountsWhenShown(int slot, int face, int cardValue, bool seen) {
    return slot >= 0 && face == 1 && !seen && cardValue > 0 && cardValue < 11;
}

bool PutCardInSlot(TableModel& table, CountInputs& inputs, int slot, int card, int shoePos) {
    if (slot < 0 || slot >= kCardSlots || card < 1 || card > 52) return false;
    // Read before the slot is overwritten, because the tallies below depend on what lay there.
    const bool wasEmpty = table.HandCardValues[At(slot)] == 0;
    table.HandCardCodes[At(slot)] = static_cast<std::int16_t>(card);
    table.HandCardValues[At(slot)] = static_cast<std::int16_t>(CardPointValue(card));
    table.HandCardCopy[At(slot)] = static_cast<std::int16_t>(card);
    table.HandCardShoePos[At(slot)] = static_cast<std::int16_t>(shoePos);
    table.SlotMarks[At(slot)] = 0;
    // A replaced card that was still unseen is already in the face-down tally, so the new one
    // takes over its share. Replacing a seen card adds one face down and leaves SlotCards as it
    // was.
    const bool wasHidden = !wasEmpty && table.HandCardSeen[At(slot)] == 'N';
    table.HandCardSeen[At(slot)] = 'N';
    table.CardFaceUp[At(slot)] = 0;
    if (CountedPlace(slot)) {
        if (wasEmpty) ++inputs.SlotCards;
        if (!wasHidden) ++inputs.SlotCardsFaceDown;
    }
    return true;
}

bool ShowCard(TableModel& table, CountContext& counting, int slot, int face) {
    if (slot < 0 || slot >= kCardSlots) return false;
    const int value = table.HandCardValues[At(slot)];
    if (value == 0) return false;
    table.CardFaceUp[At(slot)] = static_cast<std::int16_t>(face == 1 ? 1 : 0);
    // Turning a card down again changes CardFaceUp alone; the seen mark stays, so the next turn up
    // returns false here.
    if (!CountsWhenShown(slot, face, value, table.HandCardSeen[At(slot)] != 'N')) return false;
    table.HandCardSeen[At(slot)] = 'Y';
    if (CountedPlace(slot) && counting.Inputs.SlotCardsFaceDown > 0) --counting.Inputs.SlotCardsFaceDown;
    CountCard(table.HandCardCodes[At(slot)], counting.Count, counting.Strategy, counting.Inputs,
              counting.Player);
    return true;
}

// The slots themselves are not emptied here. If they stayed filled, PutCardInSlot would treat the
// next card as a replacement and not raise SlotCards.
void ClearSlotCards(CountInputs& inputs) {
    inputs.SlotCards = 0;
    inputs.SlotCardsFaceDown = 0;
}

PickableCards PickableInShoe(const Shoe& shoe) {
    // Indexed by card code, so entry 0 stays false. Several copies of a card still give one true
    // entry.
    PickableCards left{};
    const std::size_t first = static_cast<std::size_t>(std::max<int>(shoe.CardsDealt, 0));
    for (std::size_t p = first; p < shoe.ShoeCards.size(); ++p) {
        const int card = shoe.ShoeCards[p];
        if (card >= 1 && card <= 52) left[At(card)] = true;
    }
    return left;
}

DealtCard DealCardToSlot(TableModel& table, CountContext& counting, int slot, int face, int pickedCard) {
    DealtCard dealt;
    Shoe& shoe = table.ShoeState;
    if (slot < 0 || slot >= kCardSlots || shoe.ShuffleDue() || shoe.CardsDealt < 0) return dealt;
    const auto position = static_cast<std::size_t>(shoe.CardsDealt);
    if (position >= shoe.ShoeCards.size()) return dealt;
    const int inShoe = shoe.ShoeCards[position];
    if (inShoe == 0) return dealt;
    // With position 10 and the picked card at 25, the two swap: the picked card leaves now and the
    // other waits at 25.
    if (pickedCard >= 1 && pickedCard <= 52 && pickedCard != inShoe) {
        // A stacked card comes out of the shoe itself, so that the cards gone from the shoe stay the
        // cards the count saw. One no longer in the shoe cannot be dealt: a second copy would
        // make the tray's counts disagree with the count.
        const auto found = std::find(shoe.ShoeCards.begin() + static_cast<std::ptrdiff_t>(position) + 1,
                                     shoe.ShoeCards.end(), static_cast<std::int16_t>(pickedCard));
        if (found != shoe.ShoeCards.end())
            std::iter_swap(shoe.ShoeCards.begin() + static_cast<std::ptrdiff_t>(position), found);
    }
    const int card = shoe.ShoeCards[position];
    if (!PutCardInSlot(table, counting.Inputs, slot, card, shoe.CardsDealt)) return dealt;
    // The shoe place is emptied after the card has reached its slot, so a code PutCardInSlot
    // refuses leaves the shoe unchanged.
    shoe.ShoeCards[position] = 0;
    ++shoe.CardsDealt;
    // The count's divisor reads the cards dealt; the shoe is its owner.
    counting.Inputs.CardsDealt = shoe.CardsDealt;
    dealt.Dealt = true;
    dealt.Card = card;
    // Shown last, so that CountCard is handed inputs with the raised CardsDealt.
    dealt.Counted = ShowCard(table, counting, slot, face);
    return dealt;
}

}  // namespace ovanta
