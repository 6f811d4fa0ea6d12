/*
 * Turns the bounding box of a pointer stroke into a playing decision. WidenGestureBox grows the
 * box as the pointer moves, and JudgeGesture reads it at the end; to both, a left edge below 1
 * means that no stroke is being recorded.
 */
#include "table_input/Gestures.h"

#include <algorithm>

namespace ovanta {

GestureAnswer JudgeGesture(const std::array<std::int16_t, 4>& box, const GestureState& s) {
    const int w = box[1] - box[0];
    const int h = box[3] - box[2];
    // A box 7 wide and 3 high sums to 10 and is too small; 7 by 4 counts, and reads as a stand or
    // a pass.
    if (s.ChipsHeld || w + h <= 10 || box[0] <= 0) return GestureAnswer::NotAGesture;
    const bool vertical = h >= w;
    if (s.DecisionOpen) return vertical ? GestureAnswer::Insure : GestureAnswer::Pass;
    if (!s.StandEnabled) return GestureAnswer::NotAGesture;
    if (!vertical) return GestureAnswer::Stand;
    return s.HitEnabled ? GestureAnswer::Hit : GestureAnswer::Ignored;
}

void WidenGestureBox(std::array<std::int16_t, 4>& box, std::int16_t x, std::int16_t y) {
    if (box[0] < 1) return;
    // A stroke that reaches the table's edge is still a stroke.
    box[0] = std::max<std::int16_t>(1, std::min(box[0], x));
    box[1] = std::max(box[1], x);
    box[2] = std::min(box[2], y);
    box[3] = std::max(box[3], y);
}

}  // namespace ovanta
