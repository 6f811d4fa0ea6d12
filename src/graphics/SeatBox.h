#pragma once

#include <array>
#include <cstdint>

#include "graphics/DrawRect.h"

namespace ovanta {

// The bounding box of the cards drawn at each of nine seats, kept as the original's 36 values:
// min x at [s], min y at [s + 9], right edge at [s + 18], bottom edge at [s + 27].
// Min x 9999 marks an empty box.
struct SeatBox {
    static constexpr int kSeats = 9;
    static constexpr int kEmpty = 9999;
    std::array<std::int16_t, 36> Values{};

    SeatBox() { EmptyAll(); }
    // All values 0, then min x and min y of every box 9999.
    void EmptyAll();
    // Widens the seat's box to cover r; seats outside 0..8 are ignored.
    void Grow(int seat, DrawRect r);
    bool IsEmpty(int seat) const;
    // The box as x, y, w, h; X is 9999 for an empty box.
    DrawRect Box(int seat) const;
};

}  // namespace ovanta
