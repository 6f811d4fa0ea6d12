/*
 * Maps a size class to the fraction that scales the 640 x 440 design. An invalid class gets 20/20
 * rather than an error, so validity has to be tested separately.
 */
#include "layout/LayoutScale.h"

#include "base/Rounding.h"

namespace ovanta {

bool IsValidSizeClass(int sizeClass) {
    return sizeClass >= 0 && sizeClass < kSizeClassCount;
}

ScaleFraction LayoutScaleOf(int sizeClass) {
    switch (sizeClass) {
        case 1:
            return {25, 20};
        case 2:
            return {16, 10};
        case 3:
            return {20, 10};
        default:
            return {20, 20};
    }
}

ScaleFraction SpriteScaleOf(int sizeClass) {
    return LayoutScaleOf(sizeClass);
}

ScaleFraction CardScaleOf(int sizeClass) {
    return sizeClass == 3 ? ScaleFraction{16, 10} : LayoutScaleOf(sizeClass);
}

// Classes 0 to 3 give 640 x 440, 800 x 550, 1024 x 704 and 1280 x 880.
Size16 TableSizeOf(ScaleFraction scale) {
    return {Round16(scale(640)), Round16(scale(440))};
}

std::int16_t Round16(double value) {
    return ClampTo16(RoundHalfEven(value));
}

}  // namespace ovanta
