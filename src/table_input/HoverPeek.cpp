/*
 * Finds which hot spot or shoe-track picture lies under the pointer. Both searches go through the
 * zones in ascending order, stop at the first hit and shorten each zone by the margin of
 * HoverPeekMargin.
 */
#include "table_input/HoverPeek.h"

namespace ovanta {

int HoverPeekMargin(int sizeClass) {
    if (sizeClass == 2) return 49;
    if (sizeClass == 3) return 54;
    return 3;
}

HoverPeek HoverPeekAt(double x, double y, const std::array<Rect16, 8>& zones,
                      const std::array<std::int16_t, 7>& shownGrids, int sizeClass, bool ultraReal) {
    const int margin = HoverPeekMargin(sizeClass);
    for (int zone = 0; zone <= 4; ++zone) {
        // Hot spots 1, 2 and 4 never open on hover; the saved settings are left as they are.
        if (zone == 1 || zone == 2 || zone == 4) continue;
        // Only zones 0 and 3 get this far; when grid 0 is switched off, zone 3 is still tried.
        if (shownGrids[static_cast<std::size_t>(zone)] == -1) continue;
        const Rect16& r = zones[static_cast<std::size_t>(zone)];
        // All edges are exclusive. With a bottom of 200 and size class 2, y must be below 200 - 49
        // = 151.
        if (!(r.Left < x && x < r.Right && r.Top < y && y < r.Bottom - margin)) continue;
        return {zone, ultraReal};
    }
    return {};
}

int HoverTrackPictureAt(double x, double y, const std::array<Rect16, 8>& zones, int sizeClass,
                        bool trackingOn, bool openOnHover) {
    if (!trackingOn || !openOnHover) return -1;
    const int margin = HoverPeekMargin(sizeClass);
    for (int picture = 0; picture < 2; ++picture) {
        const Rect16& r = zones[static_cast<std::size_t>(6 + picture)];
        if (r.Left < x && x < r.Right && r.Top < y && y < r.Bottom - margin) return picture;
    }
    return -1;
}

}  // namespace ovanta
