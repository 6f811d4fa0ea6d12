/*
 * Turns a seat's card box into the marker's top-left corner and sprite row, keeping no state.
 */
#include "graphics/TurnMarker.h"

#include "base/Rounding.h"

namespace ovanta {

TurnMarkerSpot TurnMarkerPlace(int orientation, int cardX, int cardY, int w, int h, int s) {
    TurnMarkerSpot spot;
    if (orientation == 1 || orientation == 2) {
        spot.X = static_cast<int>(RoundHalfEven(cardX + (h + w) / 2.0));
        // The marker is centred on the height w of a sideways card whose bottom edge is cardY + h.
        spot.Y = static_cast<int>(RoundHalfEven(cardY + h - w + (w - s) / 2.0));
        // From the right edge back over length h, the marker and one pixel: cardX 0, w 70, h 100,
        // s 20 turns 85 into -36.
        if (orientation == 2) spot.X = spot.X - s - h - 1;
        return spot;
    }
    spot.X = static_cast<int>(RoundHalfEven(cardX + w / 2.0 - s / 2.0));
    spot.Y = orientation == 3 ? cardY + h : cardY - s;
    return spot;
}

int TurnMarkerSpriteRow(int orientation) {
    // Negative values and those above 3 fall back to row 0.
    return orientation >= 0 && orientation <= 3 ? orientation : 0;
}

}  // namespace ovanta
