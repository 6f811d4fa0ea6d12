#pragma once

namespace ovanta {

struct TurnMarkerSpot {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TurnMarkerSpot&, const TurnMarkerSpot&) = default;
};

// Where the turn marker of size s goes beside a card of w x h at (cardX, cardY) for the seat's card
// orientation: centred above an upright card (0, 4), below it (3), beside a sideways card (1
// right, 2 left). Halves round to even.
TurnMarkerSpot TurnMarkerPlace(int orientation, int cardX, int cardY, int w, int h, int s);

// The sprite row of the marker sheet for an orientation (4 uses the upright marker).
int TurnMarkerSpriteRow(int orientation);

}  // namespace ovanta
