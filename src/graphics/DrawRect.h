#pragma once

namespace ovanta {

// A rectangle in table pixels: top-left corner, width and height.
struct DrawRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

}  // namespace ovanta
