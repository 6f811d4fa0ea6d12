#pragma once

namespace ovanta {

struct DrillRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const DrillRect&) const = default;
};

// A drill screen's control panel, in pixels: the help button in its bottom right corner with the
// print button to its left, the button block (the counters and the four run buttons) right above
// them, and the clock and the tape sharing the height above the block.
struct DrillControlsInputs {
    int PanelWidth = 161;
    int PanelHeight = 569;
    int HelpWidth = 75;
    int HelpHeight = 23;
    int BlockHeight = 166;
    int DrillAreaWidth = 640;
};

struct DrillControlsLayout {
    // False when the panel is too narrow for two columns of run buttons: the layout stops after the
    // button block, and the clock, the tape, the drill area and the size class keep their places.
    bool Complete = true;
    // A drill area of 250000 twips or more leaves the block and the answer pad where they are.
    bool BlockPlaced = true;
    DrillRect Help;
    DrillRect Print;
    DrillRect Block;
    int ButtonWidth = 0;
    DrillRect Clock;
    DrillRect Tape;
    DrillRect Counters;  // both counter panels: the panel's width less 2 pixels a side
};

DrillControlsLayout LayOutDrillControls(const DrillControlsInputs& in);

}  // namespace ovanta
