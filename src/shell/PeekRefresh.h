#pragma once

#include "game/Game.h"

namespace ovanta {

// Brings game.Peek up to the live table: the count and the remaining decks, the shoe and the cards
// on the table, the strategy's count lines and the session figures. Called right before a panel or
// the strategy warning reads it, so it never shows a count older than the last card. The discard
// tags of the segment counts stay as their owner, the shuffle tracker, left them.
void RefreshPeekData(Game& game);

}  // namespace ovanta
