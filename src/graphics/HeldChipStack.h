#pragma once

#include "base/Money.h"
#include "graphics/CardSetMetrics.h"

namespace ovanta {

// The chip stack in the air: moved by MoveChips or held by the user's mouse. Table input and the
// chip flight share it; idle is HeldStackIndex -1 and ChipsMoving false.
struct HeldChipStack {
    bool ChipsMoving = false;
    Money HeldChips;
    int HeldChipCount = 0;
    int HeldStackIndex = -1;  // -2: a mixed stack of HeldChips split by denomination
    PixelPoint GrabOffset;
    PixelPoint SaveUnderPos;  // x 0: nothing saved under the stack
    int SaveUnderHeight = 0;
};

}  // namespace ovanta
