#pragma once

#include <cstdint>

namespace ovanta {

// A scale fraction: design values of the 640-wide table times Numerator / Denominator.
struct ScaleFraction {
    std::int32_t Numerator = 20;
    std::int32_t Denominator = 20;

    // The design value times the numerator, divided in double precision; not rounded.
    double operator()(double designValue) const { return designValue * Numerator / Denominator; }
};

struct Size16 {
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    friend bool operator==(const Size16&, const Size16&) = default;
};

constexpr int kSizeClassCount = 4;

bool IsValidSizeClass(int sizeClass);
// 20/20, 25/20, 16/10, 20/10 for size classes 0..3.
ScaleFraction LayoutScaleOf(int sizeClass);
ScaleFraction SpriteScaleOf(int sizeClass);
// As the layout scale, except 16/10 at class 3: the largest cards stay at the class-2 size.
ScaleFraction CardScaleOf(int sizeClass);
// 640 x 440 times the layout scale.
Size16 TableSizeOf(ScaleFraction scale);

// round(v) of the layout arithmetic: half to even, checked into 16 bits (clamped; the
// geometry never comes near the limits for a valid size class).
std::int16_t Round16(double value);

}  // namespace ovanta
