/*
 * Turns the room of the drill area into a card size, then that size and the options into a picture
 * size and three card slots. DoPos calls SizeDrillPicture itself, so both need the same options
 * and size to agree. Slots are stepped one from another, starting from the first.
 */
#include "drills/DrillLayout.h"

#include "base/Rounding.h"

namespace ovanta {

DrillSizeClass ChooseDrillSizeClass(int areaWidth, int areaHeight) {
    struct Row {
        int MinWidth, MinHeight;
        DrillSizeClass Size;
    };
    // Largest first, because the first row that fits wins: 700 by 430 fails the 800 row and takes
    // class 2, while exactly 600 by 425 drops to class 1.
    static constexpr Row kRows[] = {
        {800, 444, {3, 168, 230, 64}},
        {600, 425, {2, 107, 147, 48}},
        {400, 340, {1, 84, 115, 32}},
    };
    for (const Row& r : kRows)
        if (areaWidth > r.MinWidth && areaHeight > r.MinHeight) return r.Size;
    return {};
}

DrillPictureLayout SizeDrillPicture(const CountDrillOptions& o, const DrillSizeClass& size) {
    const int h = size.CardHeight;
    const int w = size.CardWidth;
    const int s = size.Step;
    const bool single = o.CardsMode == 0;
    DrillPictureLayout p;
    // A square of the card's height holds a card both upright and turned sideways.
    p.Width = h;
    p.Height = h;
    if (!single && o.Placement != 0) p.Width = h + s;
    if (!single && o.Placement != 1) {
        p.GroupLayout = 0;
        p.Height = h + s;
    } else if (o.Orientation == 1 && o.CardsMode <= 2) {
        p.GroupLayout = 2;
        p.Height = w;
    }
    // These modes can deal a third card, which needs a second step: class 3, triple and vertical
    // gives 294 by 358.
    if (o.CardsMode == 2 || o.CardsMode == 4) {
        p.Width += s;
        p.Height += s;
    }
    return p;
}

std::array<DrillPoint, 3> DoPos(const CountDrillOptions& o, const DrillSizeClass& size, int placement) {
    const DrillPictureLayout p = SizeDrillPicture(o, size);
    const int h = size.CardHeight;
    const int w = size.CardWidth;
    const int s = size.Step;
    int y = (o.CardsMode == 2 || o.CardsMode == 4) ? 2 * s : s;
    if (p.GroupLayout != 0) y = 0;
    // The negative offset puts the upright box's bottom edge on the picture's bottom: 168 - 230 =
    // -62 for class 3.
    if (p.GroupLayout == 2) y = w - h;
    const int x = static_cast<int>(RoundHalfEven((h - w) / 2.0));
    // Three slots are filled whatever the cards mode; a double, vertical group has its unused
    // third slot above the picture, at -s.
    std::array<DrillPoint, 3> slots{};
    slots[0] = {x, y};
    for (int i = 1; i < 3; ++i) {
        const DrillPoint prev = slots[static_cast<std::size_t>(i - 1)];
        switch (placement) {
            case 1:
                slots[static_cast<std::size_t>(i)] = {prev.X + s, prev.Y};
                break;
            case 2:
                slots[static_cast<std::size_t>(i)] = {prev.X + s, prev.Y - s};
                break;
            default:
                slots[static_cast<std::size_t>(i)] = {prev.X, prev.Y - s};
        }
    }
    return slots;
}

}  // namespace ovanta
