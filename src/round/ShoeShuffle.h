#pragma once

#include <cstdint>
#include <span>

#include "round/RoundContext.h"
#include "round/ShoeSettings.h"
#include "round/TableView.h"

namespace ovanta {

// A new shoe: filled deck by deck, the cards still on the table taken out (the shown ones counted
// into the new count), the rest put in random order behind them so the shoe is dealt in order.
// Burns BurnCards afterwards. A call inside another shuffle does nothing. False when the round
// moved on during the shuffle's waits: before the new shoe is made (the old one stays as it was),
// or during the burn.
[[nodiscard]] bool ShuffleShoe(RoundContext& c, const ShoeSettings& settings);

// The shoe picture and the tray frame after a shuffle or a card (mode as DrawMode).
void DrawTableTray(RoundContext& c, DrawMode mode);

struct CardDeal {
    bool Dealt = false;
    int Card = 0;
    bool MovedOn = false;
};

// Every card that reaches the table comes through here, by the context's shoe settings: the rounds limit,
// the cut card, an exhausted or forced shoe shuffle first; then the card is taken, shown and drawn
// on its way from the shoe (where the table animates that), and the round waits delay seconds.
CardDeal DealShoeCard(RoundContext& c, int slot, int face, double delay);

// The round end: the shuffle the shoe asks for after the round (the rounds limit, the cut card),
// unless Delay Shuffle keeps it to the dealing. Counts the round first. False when the round was
// given up inside the shuffle's waits.
[[nodiscard]] bool ShuffleAtRoundEnd(RoundContext& c);

// The burn: count cards through card slots 40 on, face up under "Dealer shows burn cards", then
// into the discard tray. False when the round moved on inside a burn card's wait.
[[nodiscard]] bool ShowBurnCards(RoundContext& c, const ShoeSettings& settings, int count);

// Team play's look at a table: a batch of cards dealt face up through the dealer's up-card slot,
// each counted, none drawn, each straight into the discard tray so the next counts too.
void DealBackCountBatch(RoundContext& c, const ShoeSettings& settings);

}  // namespace ovanta
