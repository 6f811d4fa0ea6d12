#pragma once

#include <array>

namespace ovanta {

// The flash card screen's size class, from the drill area in pixels.
struct FlashSizeClass {
    int Class = 0;
    double Scale = 1.0;
    int CardWidth = 67;
    int CardHeight = 92;
    int CardStep = 0;  // 0: left as it was
};

FlashSizeClass ChooseFlashSizeClass(int areaWidth, int areaHeight);

// The card picture's place in the drill area, and the card slots inside it.
struct FlashPicture {
    int FrameLeft = 0;
    int FrameTop = 0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    int StripTop = 0;
};

FlashPicture PlaceFlashPicture(const FlashSizeClass& size, int areaWidth, int areaHeight,
                               int countPanelHeight, int stripHeight);

struct FlashSlot {
    int X = 0;
    int Y = 0;
};

// Slots 0 the hole card, 1 the up card, 2.. the player's cards, in the picture's pixels.
std::array<FlashSlot, 7> FlashCardSlots(const FlashSizeClass& size, int pictureWidth, int countPanelHeight,
                                        int playerCards);

}  // namespace ovanta
