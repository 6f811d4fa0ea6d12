#pragma once

#include <array>

#include "layout/TableLayout.h"

namespace ovanta {

// The two shoe-track pictures along the table's edges: the discards at the left, the tracked shoe
// at the right, each 17 pixels wide and one row per card of the shoe plus 16, centred vertically in
// the window's inner area. Rectangles as left, right, top, bottom (the peek zones 6 and 7).
inline constexpr int kShoeTrackWidth = 17;
std::array<Rect16, 2> ShoeTrackPlaces(int innerWidth, int innerHeight, int decksInPlay);

// Writes them into the layout's peek zones 6 and 7.
void PlaceShoeTrackZones(TableLayout& layout, int decksInPlay);

}  // namespace ovanta
