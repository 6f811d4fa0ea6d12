/*
 * Works out the flash card drill's pixel layout without keeping state: the drill area picks a size
 * class, which sizes and centres the frame and then spaces the card slots inside the picture.
 */
#include "drills/FlashLayout.h"

#include "base/Rounding.h"

namespace ovanta {

FlashSizeClass ChooseFlashSizeClass(int w, int h) {
    // Both sides must be strictly larger, so an area of 444 x 700 falls through to class 2.
    if (w > 444 && h > 644) return {3, 2.5, 168, 230, 59};
    if (w > 400 && h > 450) return {2, 1.6, 107, 147, 38};
    if (w > 0 && h > 0) return {1, 1.25, 84, 115, 28};
    return {0, 1.0, 67, 92, 0};
}

FlashPicture PlaceFlashPicture(const FlashSizeClass& s, int areaWidth, int areaHeight, int countPanelHeight,
                               int stripHeight) {
    FlashPicture p;
    p.FrameHeight = countPanelHeight + 2 * s.CardHeight + RoundToInt(20 * s.Scale) + 8;
    // Frame, 8 pixel gap and strip are centred as one block.
    p.FrameTop = (areaHeight - p.FrameHeight - 8 - stripHeight) / 2;
    const int pictureWidth = RoundToInt(30 * s.Scale) + 2 * s.CardWidth;
    p.FrameWidth = pictureWidth + 8;
    p.FrameLeft = (areaWidth - p.FrameWidth) / 2;
    p.StripTop = p.FrameTop + p.FrameHeight + 8;
    return p;
}

std::array<FlashSlot, 7> FlashCardSlots(const FlashSizeClass& s, int w, int countPanelHeight,
                                        int playerCards) {
    std::array<FlashSlot, 7> slots{};
    const int step = s.CardStep;
    slots[0] = {RoundToInt((w - step - s.CardWidth) / 2.0), RoundToInt(5 * s.Scale)};
    slots[1] = {slots[0].X + step, slots[0].Y};
    slots[2] = {RoundToInt((w - (playerCards - 1) * step - s.CardWidth) / 2.0 - 1),
                RoundToInt(countPanelHeight + 15 * s.Scale + s.CardHeight)};
    // Slots beyond playerCards continue the row at the same step; only the first playerCards of
    // them are centred.
    for (std::size_t i = 3; i < slots.size(); ++i)
        slots[i] = {slots[i - 1].X + step, slots[2].Y};
    return slots;
}

}  // namespace ovanta
