#pragma once

#include <cstddef>

#include "base/Rounding.h"
#include "layout/TableLayout.h"

namespace ovanta {

// Steps shared by the card-place builds of every dealer side.

// One card place, clamped into 16 bits.
inline void PutCardPos(TableLayout& t, int slot, int x, int y) {
    t.CardPos(slot) = {ClampTo16(x), ClampTo16(y)};
}

// After card k of the seat's first hand: the place of the last card its room holds is the room's
// end.
inline void NoteRoomEnd(TableLayout& t, int seat, int k) {
    if (k + 1 == t.HandRoom[static_cast<std::size_t>(6 * seat)])
        t.RoomEndPos[static_cast<std::size_t>(seat)] = t.CardPos(60 * seat + k);
}

// Card k of the seat's split hands, beside card k of its first hand at (x, y): the second hand one
// step (dx, dy) away, the third two steps, the fourth and the spare hand three.
inline void PutSplitCards(TableLayout& t, int seat, int k, int x, int y, int dx, int dy) {
    PutCardPos(t, 60 * seat + 20 + k, x + dx, y + dy);
    PutCardPos(t, 60 * seat + 30 + k, x + 2 * dx, y + 2 * dy);
    PutCardPos(t, 60 * seat + 40 + k, x + 3 * dx, y + 3 * dy);
    PutCardPos(t, 60 * seat + 10 + k, x + 3 * dx, y + 3 * dy);
}

// The seat's main bet at (x, y); a seat that splits (or a human's) also gets the bets of its split
// hands, one chip width apart to the left, the second hand's at its own first card.
inline void PutSeatBets(TableLayout& t, int seat, int x, int y) {
    const int hand = 6 * seat;
    const int cw = t.ChipSize.Width;
    t.BetPos(hand) = {ClampTo16(x), ClampTo16(y)};
    if (t.SplitBetPlaces[static_cast<std::size_t>(seat)]) {
        for (int j = 1; j <= 3; ++j)
            t.BetPos(hand + 1 + j) = {ClampTo16(x - j * cw), ClampTo16(y)};
        t.BetPos(hand + 1) = {t.CardPos(10 * (hand + 1)).X, ClampTo16(y)};
    }
}

}  // namespace ovanta
