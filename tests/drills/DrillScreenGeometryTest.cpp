#include <gtest/gtest.h>

#include "drills/DepthScreen.h"
#include "drills/DrillScreenGeometry.h"

namespace ovanta {
namespace {

TEST(DrillControls, ClockTapeAndBlock) {
    struct Case {
        int Width, Height;
        DrillRect Clock, Tape;
        int ButtonWidth;
    };
    const Case cases[] = {
        // Tall panel: the clock stops at 0.95 of its width (149.15), the tape takes the rest.
        {161, 569, {2, 2, 157, 149}, {2, 153, 157, 222}, 72},
        // Short panel: the clock takes half the height above the block, (208 - 6) / 2.
        {161, 400, {2, 2, 157, 101}, {2, 105, 157, 101}, 72},
        // Halves go to the even pixel: 81.5 - 9 and (377 - 6) / 2.
        {163, 569, {2, 2, 159, 151}, {2, 155, 159, 220}, 72},
        {400, 569, {2, 2, 396, 186}, {2, 190, 396, 185}, 191},
        // No room above the block: nothing negative.
        {161, 150, {2, 2, 157, 0}, {2, 4, 157, 0}, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Width << "x" << c.Height);
        DrillControlsInputs in;
        in.PanelWidth = c.Width;
        in.PanelHeight = c.Height;
        const DrillControlsLayout l = LayOutDrillControls(in);
        ASSERT_TRUE(l.Complete);
        EXPECT_EQ(l.Help, (DrillRect{c.Width - 78, c.Height - 26, 75, 23}));
        EXPECT_EQ(l.Print, (DrillRect{c.Width - 156, c.Height - 26, 75, 23}));
        EXPECT_EQ(l.Block, (DrillRect{0, c.Height - 192, c.Width, 166}));
        EXPECT_EQ(l.Counters, (DrillRect{2, c.Height - 192, c.Width - 4, 166}));
        EXPECT_EQ(l.Clock, c.Clock);
        EXPECT_EQ(l.Tape, c.Tape);
        EXPECT_EQ(l.ButtonWidth, c.ButtonWidth);
    }
}

TEST(DrillControls, NarrowPanelStopsAfterTheBlock) {
    struct Case {
        int Width, AreaWidth;
        bool Complete, BlockPlaced;
    };
    const Case cases[] = {
        {17, 640, false, true},                              // 8.5 - 9 is below 0
        {0, 640, false, true},                               // a splitter pane pulled shut
        {18, 640, true, true},    {17, 16666, false, true},  // 249990 twips
        {17, 16667, true, false},  // 250005 twips: the block is left alone, the rest goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Width << " in " << c.AreaWidth);
        DrillControlsInputs in;
        in.PanelWidth = c.Width;
        in.DrillAreaWidth = c.AreaWidth;
        const DrillControlsLayout l = LayOutDrillControls(in);
        EXPECT_EQ(l.Complete, c.Complete);
        EXPECT_EQ(l.BlockPlaced, c.BlockPlaced);
        if (!c.Complete) {
            EXPECT_EQ(l.Clock, DrillRect{});
        }
    }
}

TEST(DepthScreen, PadSharesTheWidthRightOfTheTray) {
    struct Case {
        int AreaWidth, PadWidth, Screen;
        int PadLeft;
    };
    // The tray's frame: left (w - pad - 293) / 3 - 2 - 10, 297 wide.
    const Case cases[] = {
        {900, 60, 1024, 653},  // frame 170..466, the pad centred in the 433 pixels to its right
        {900, 60, 800, 753},   // an 800-pixel screen: 100 further right
        {639, 176, 800, 463},  // no room for all of the push: the pad ends at the area's edge
        {639, 176, 1280, 402}, {300, 176, 800, 297},  // no room at all: the pad stays beside the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.AreaWidth << " " << c.PadWidth << " " << c.Screen);
        DepthScreenInputs in;
        in.AreaWidth = c.AreaWidth;
        in.PadWidth = c.PadWidth;
        in.SizeClass = 2;
        in.ScreenWidth = c.Screen;
        const DepthScreenPlaces p = PlaceDepthScreen(in);
        EXPECT_EQ(p.PadLeft, c.PadLeft);
        EXPECT_GE(p.PadLeft, p.picBox.Left + p.picBox.Width);
    }
}

}  // namespace
}  // namespace ovanta
