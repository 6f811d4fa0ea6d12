/*
 * Checks how the window size picks a card size class, and how that class and the options set the
 * picture's size and the card slots.
 */
#include "drills/DrillLayout.h"

#include <gtest/gtest.h>

namespace ovanta {
namespace {

TEST(DrillSizeClass, BothSizesMustExceedTheThreshold) {
    struct Case {
        int W, H, Class;
    };
    // Width and height must both pass a class's limit, so the smaller side decides: 2000 by 300
    // stays in class 0.
    const Case cases[] = {{801, 445, 3}, {800, 444, 2}, {801, 444, 2}, {601, 426, 2},
                          {600, 426, 1}, {401, 341, 1}, {400, 341, 0}, {2000, 300, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDrillSizeClass(c.W, c.H).Class, c.Class) << c.W << "x" << c.H;
    EXPECT_EQ(ChooseDrillSizeClass(801, 445).CardHeight, 230);
    EXPECT_EQ(ChooseDrillSizeClass(601, 426).Step, 48);
}

TEST(DrillPicture, SizesAndSlotsByCardsPlacementAndOrientation) {
    const DrillSizeClass size{0, 67, 92, 32};
    CountDrillOptions single;
    single.Orientation = 1;
    EXPECT_EQ(SizeDrillPicture(single, size).Width, 92);
    EXPECT_EQ(SizeDrillPicture(single, size).Height, 67);  // sideways at the top edge
    // A slot is the upright box of the card. A sideways card lies on the bottom edge of that box,
    // so the box starts 25 pixels above the picture.
    EXPECT_EQ(DoPos(single, size, 0)[0].Y, 67 - 92);

    CountDrillOptions triple;
    triple.CardsMode = 2;
    triple.Placement = 2;
    const DrillPictureLayout p = SizeDrillPicture(triple, size);
    // Three cards take two steps of 32 beyond the first.
    EXPECT_EQ(p.Width, 92 + 64);
    EXPECT_EQ(p.Height, 92 + 64);
    const auto slotList = DoPos(triple, size, 2);
    EXPECT_EQ(slotList[0].X, 12);  // (92 - 67) / 2 rounded half to even
    EXPECT_EQ(slotList[0].Y, 64);
    EXPECT_EQ(slotList[2].X, 12 + 64);
    EXPECT_EQ(slotList[2].Y, 0);  // the last card at the top edge
}

}  // namespace
}  // namespace ovanta
