#pragma once

#include <array>

#include "drills/DrillOptions.h"

namespace ovanta {

// The card size the drill screen chooses from the room of its drill area.
struct DrillSizeClass {
    int Class = 0;
    int CardWidth = 67;
    int CardHeight = 92;
    int Step = 32;  // pixels between the cards of a group
};

// Classes 3 down to 0; both sizes must exceed the class's threshold.
DrillSizeClass ChooseDrillSizeClass(int areaWidth, int areaHeight);

struct DrillPoint {
    int X = 0;
    int Y = 0;
};

// The drill picture for the options and card size, and the upright boxes of the group's three cards.
struct DrillPictureLayout {
    int Width = 0;
    int Height = 0;
    // -1 from the top edge, 0 stacked upward, 2 sideways in a picture one card width high.
    int GroupLayout = -1;
};

DrillPictureLayout SizeDrillPicture(const CountDrillOptions& options, const DrillSizeClass& size);
// placement is the direction of this group (0 vertical, 1 horizontal, 2 diagonal).
std::array<DrillPoint, 3> DoPos(const CountDrillOptions& options, const DrillSizeClass& size, int placement);

}  // namespace ovanta
