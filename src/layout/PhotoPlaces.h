#pragma once

namespace ovanta {

// Where the Ultra-Real shoe and tray photographs lie on the table, and their size (the
// Ultra-Real table runs at size classes 1..3).
struct PhotoPlace {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};

constexpr PhotoPlace TrayPhotoPlace(int sizeClass) {
    return sizeClass <= 1 ? PhotoPlace{66, 2, 109, 151} : PhotoPlace{84, 2, 140, 193};
}

constexpr PhotoPlace ShoePhotoPlace(int sizeClass) {
    if (sizeClass <= 1) return {573, 8, 229, 144};
    if (sizeClass == 2) return {734, 10, 293, 184};
    return {918, 12, 366, 230};
}

}  // namespace ovanta
