#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// What a left-button stroke over the table means once the button is released.
enum class GestureAnswer {
    NotAGesture,  // the release goes on to the drop zones
    Ignored,      // a stroke, but its action is not open (Hit disabled): nothing happens
    Hit,
    Stand,
    Insure,  // the Insure key's handling
    Pass,    // the Pass key's handling
};

// What the stroke is judged against.
struct GestureState {
    bool ChipsHeld = false;
    bool HitEnabled = false;
    bool StandEnabled = false;
    bool DecisionOpen = false;  // " Insurance? " or " Bust Out? "
};

// Reads the box (left, right, top, bottom) of the pointer's path since the press: more than ten
// pixels of width plus height is a stroke; one at least as high as it is wide hits or insures,
// a wider one stands or passes.
GestureAnswer JudgeGesture(const std::array<std::int16_t, 4>& box, const GestureState& state);

// Widens the box to take in the pointer, while a stroke is recorded (left at least 1).
void WidenGestureBox(std::array<std::int16_t, 4>& box, std::int16_t x, std::int16_t y);

}  // namespace ovanta
