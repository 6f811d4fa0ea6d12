#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ovanta {

struct PlayerRecord;

// The order in which the round end reports the table's cards to the tray (DiscardPickupOrder).
struct DiscardPickupOrder {
    bool Seat1DiscardedFirst = true;  // false: "Cards in Seat 1 discarded last"
    bool DealerCardsInOrder = false;
};

// The box "Cards in Seat 1 discarded last" as the player's record stores it; the one reader of
// that word for the round.
bool Seat1DiscardedLastOf(const PlayerRecord& player);

// The card slots of the round-end sweep that hold a card, in the order they reach the tray: the
// players' hands 6..42 (each from its last place down), the dealer's places 0..8, then slots 59
// down to 9, then whatever lies in slots 430..479.
std::vector<int> SweepPickupOrder(const DiscardPickupOrder& order, std::span<const std::int16_t> codes);

struct TrackedShoeRequest {
    int Decks = 6;
    std::span<const std::int16_t> OldShoe{};  // the shoe now ending; 0 where a card was dealt
    int CardsDealt = 0;
};

struct TrackedShoe {
    bool Ordered = false;                 // false: tracking is off and the round shuffles as ever
    std::vector<std::int16_t> ShoeCards;  // Decks x 52 cards in dealing order
    bool StartPlayZone = false;           // the play zone begins at card 1: it starts at once
};

// Shuffle tracking as the round sees it; the table's tracker implements it.
class ShoeTracking {
  public:
    virtual ~ShoeTracking() = default;
    // The card of this slot reaches the tray (called before the slot is emptied).
    virtual void TrackDiscard(int slot) = 0;
    // The shuffle's new shoe under tracking.
    virtual TrackedShoe NewShoe(const TrackedShoeRequest& request) = 0;
    // After every shuffle: the tray is empty again.
    virtual void ShuffleEnded() = 0;
    // The player's pick-up order, read at each sweep.
    virtual DiscardPickupOrder PickupOrder() const = 0;
};

}  // namespace ovanta
