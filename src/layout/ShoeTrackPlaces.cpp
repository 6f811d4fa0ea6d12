/*
 * Computes the two edge strips from the window size and deck count and stores them as peek zones 6
 * and 7.
 */
#include "layout/ShoeTrackPlaces.h"

#include <algorithm>

#include "layout/LayoutScale.h"

namespace ovanta {

std::array<Rect16, 2> ShoeTrackPlaces(int innerWidth, int innerHeight, int decksInPlay) {
    // Six decks give 328 rows, which in a height of 440 run from 56 to 384. Deck counts outside 1
    // to 8 are clamped.
    const int height = std::clamp(decksInPlay, 1, 8) * 52 + 16;
    const std::int16_t top = Round16((innerHeight - height) / 2.0);
    const auto bottom = static_cast<std::int16_t>(top + height);
    const auto right = static_cast<std::int16_t>(innerWidth - kShoeTrackWidth);
    return {Rect16{0, kShoeTrackWidth, top, bottom},
            Rect16{right, static_cast<std::int16_t>(right + kShoeTrackWidth), top, bottom}};
}

void PlaceShoeTrackZones(TableLayout& layout, int decksInPlay) {
    // The table size stands in while the window's inner width is still 0.
    const Size16 inner = layout.WindowInnerSize.Width > 0 ? layout.WindowInnerSize : layout.TableSize;
    const std::array<Rect16, 2> places = ShoeTrackPlaces(inner.Width, inner.Height, decksInPlay);
    layout.PeekZones[6] = places[0];
    layout.PeekZones[7] = places[1];
}

}  // namespace ovanta
