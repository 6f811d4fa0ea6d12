#pragma once

#include "base/Rounding.h"

namespace ovanta {

// A computed pixel position or size, rounded half to even as every drawing measure is. The
// drawing's own name for RoundToInt.
inline int RoundPixel(double v) {
    return RoundToInt(v);
}

}  // namespace ovanta
