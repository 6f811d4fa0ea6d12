#pragma once

#include <array>
#include <cstdint>

#include "layout/TableLayout.h"

namespace ovanta {

// The pointer over the table's hot spots with nothing held: the first of zones 0..4 under it
// opens its statistics panel. Zone 2 and the zones of grids 1 and 4 never open on hover, nor a
// zone whose grid the player switched off (ShownStatGrids -1); the zones' bottoms give up a margin
// for the control bar on the larger tables; the shoe (0) and the tray (3) open only on the
// Ultra-Real table. A zone that is hit but opens nothing still ends the search.
struct HoverPeek {
    int Zone = -1;      // -1: no hot spot under the pointer
    bool Open = false;  // the zone's panel is to be shown
};
HoverPeek HoverPeekAt(double x, double y, const std::array<Rect16, 8>& zones,
                      const std::array<std::int16_t, 7>& shownGrids, int sizeClass, bool ultraReal);

// The shoe-track picture (0 left, 1 right) whose place (zones 6 and 7) is under the pointer, with
// the same bottom margin, when shuffle tracking is on and the player lets the pictures open on
// hover; -1 otherwise.
int HoverTrackPictureAt(double x, double y, const std::array<Rect16, 8>& zones, int sizeClass,
                        bool trackingOn, bool openOnHover);

// The margin at the zones' bottoms for a size class.
int HoverPeekMargin(int sizeClass);

}  // namespace ovanta
