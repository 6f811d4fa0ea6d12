/*
 * Keeps one growing bounding box per seat in a flat array, where a seat's four edges lie nine
 * entries apart.
 */
#include "graphics/SeatBox.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {

void SeatBox::EmptyAll() {
    Values.fill(0);
    for (int s = 0; s < kSeats; ++s) {
        Values[static_cast<std::size_t>(s)] = kEmpty;
        Values[static_cast<std::size_t>(s + 9)] = kEmpty;
    }
}

void SeatBox::Grow(int seat, DrawRect r) {
    if (seat < 0 || seat >= kSeats) return;
    auto at = [this, seat](int k) -> std::int16_t& { return Values[static_cast<std::size_t>(seat + k)]; };
    // The 9999 and 0 left by EmptyAll give way to the first card: (10, 20, 30, 40) stores 10, 20,
    // 40, 60.
    at(0) = ClampTo16(std::min<int>(at(0), r.X));
    at(9) = ClampTo16(std::min<int>(at(9), r.Y));
    at(18) = ClampTo16(std::max<int>(at(18), r.X + r.W));
    at(27) = ClampTo16(std::max<int>(at(27), r.Y + r.H));
}

bool SeatBox::IsEmpty(int seat) const {
    return seat < 0 || seat >= kSeats || Values[static_cast<std::size_t>(seat)] == kEmpty;
}

DrawRect SeatBox::Box(int seat) const {
    if (seat < 0 || seat >= kSeats) return {kEmpty, 0, 0, 0};
    const auto v = [this, seat](int k) { return int{Values[static_cast<std::size_t>(seat + k)]}; };
    // An empty seat yields a width of 0 - 9999, so check X or IsEmpty before using the size.
    return {v(0), v(9), v(18) - v(0), v(27) - v(9)};
}

}  // namespace ovanta
