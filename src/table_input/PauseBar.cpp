/*
 * Alternates between two colours, one per tick, and gives the bar the window's spare height, down
 * to a minimum.
 */
#include "table_input/PauseBar.h"

#include <algorithm>

namespace ovanta {

std::uint32_t PauseBlink::Tick() {
    const std::uint32_t color = BlinkState ? kGrey : kBlue;
    BlinkState = !BlinkState;
    return color;
}

int PauseBarHeight(int windowHeight, int tableHeight) {
    return std::max(kPauseBarDesignHeight, windowHeight - tableHeight - 24);
}

}  // namespace ovanta
