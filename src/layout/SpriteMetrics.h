#pragma once

#include <cstdint>

#include "layout/LayoutScale.h"

namespace ovanta {

// The sprite sizes the layout and the drawing share for one size class.
struct SpriteMetricsResult {
    Size16 CardSize;
    Size16 ChipSize;
    std::int16_t ChipStep = 0;  // vertical step between two chips of a stack
    std::int16_t ChipEdge = 0;  // the part of a chip that shows in a stack
    std::int16_t TurnMarkSize = 0;
};

// ultraReal and headOn are options 184 and 150. The Head-On cards follow the table width,
// not the size class.
SpriteMetricsResult SpriteMetrics(int sizeClass, bool ultraReal, bool headOn);

}  // namespace ovanta
