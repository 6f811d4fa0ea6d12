#pragma once

#include "base/Rounding.h"

namespace ovanta {

// A computed pixel position or size, rounded half to even as every drawing measure is.
inline int RoundPixel(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

}  // namespace ovanta
