/*
 * Builds the back or the blank face in cardarea, then puts the finished card on the drawing
 * surface. One of the Compose functions, or other painting into cardarea, must come before
 * PutComposedCard, which copies whatever is there and reports the covered rectangle.
 */
#include "graphics/CardPut.h"

#include "graphics/SurfaceOps.h"

namespace ovanta {

void ComposeBack(TableSurfaces& t, int w, int h, bool sideways) {
    if (sideways) {
        BlitCardArea(t, 0, 0, h, w, t.Slots[SideFaceDC], 0, 1, Rop::Copy);
        BlitCardArea(t, 0, 0, h, w, t.Slots[SideFaceDC], 0, w + 2, Rop::And);
        return;
    }
    BlitCardArea(t, 0, 0, w, h, t.Slots[FaceDC], 1, 1, Rop::Copy);
    // The blank face is combined with And, so its border stays while the back shows through its
    // white area.
    BlitCardArea(t, 0, 0, w, h, t.Slots[FaceDC], 1, h + 2, Rop::And);
}

void ComposeBlankFace(TableSurfaces& t, int w, int h, bool sideways) {
    if (sideways) {
        BlitCardArea(t, 0, 0, h, w, t.Slots[SideFaceDC], 0, w + 2, Rop::Copy);
        return;
    }
    BlitCardArea(t, 0, 0, w, h, t.Slots[FaceDC], 1, h + 2, Rop::Copy);
}

void PutComposedCard(TableSurfaces& t, int x, int y, int w, int h, bool sideways) {
    if (sideways) {
        // The mask must go down with And before the card's end is combined with Invert; the other
        // way round it would cut into the card. The mask picture holds the two ends 6 pixels
        // apart.
        BlitSurface(t, x, y, 6, w, t.cardareav, 0, 0, Rop::And);
        BlitSurface(t, x + h - 6, y, 6, w, t.cardareav, 6, 0, Rop::And);
        BlitSurface(t, x, y, 6, w, t.cardarea, 0, 0, Rop::Invert);
        BlitSurface(t, x + h - 6, y, 6, w, t.cardarea, h - 6, 0, Rop::Invert);
        BlitSurface(t, x + 6, y, h - 12, w, t.cardarea, 6, 0, Rop::Copy);
    } else {
        BlitSurface(t, x, y, w, 6, t.cardareah, 0, 0, Rop::And);
        BlitSurface(t, x, y + h - 6, w, 6, t.cardareah, 0, 6, Rop::And);
        BlitSurface(t, x, y, w, 6, t.cardarea, 0, 0, Rop::Invert);
        BlitSurface(t, x, y + h - 6, w, 6, t.cardarea, 0, h - 6, Rop::Invert);
        BlitSurface(t, x, y + 6, w, h - 12, t.cardarea, 0, 6, Rop::Copy);
    }
    // A sideways card covers h x w, so the reported rectangle swaps the sides.
    const int rw = sideways ? h : w;
    const int rh = sideways ? w : h;
    ShowOrCollect(t, x, y, rw, rh);
}

}  // namespace ovanta
