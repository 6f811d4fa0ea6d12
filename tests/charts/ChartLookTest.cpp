/*
 * Pins the look that DefaultLook picks for a chart from the flat setting, the backdrop setting,
 * the window width and a screen resolution of 96 or 120, and the look that PrintLook derives from
 * it for paper. DefaultLook also writes to the backdrop variable passed as its second argument, so
 * each test sets that variable before the call and some read it afterwards. PrintLook takes a
 * finished screen look and changes only part of it.
 */
#include <gtest/gtest.h>

#include "charts/ChartLook.h"

namespace ovanta {
namespace {

using namespace LookColours;

TEST(ChartLook, SizesByLookAndWidth) {
    struct Case {
        std::int16_t flat;
        int width;
        int legend, axis;
    };
    // Only -1 means flat; 1 and 7 still give the three-D look. The point sizes step up between
    // widths 810 and 811, but in the flat look only the axis text grows (8 to 10) while the legend
    // stays at 8.
    const Case cases[] = {
        {0, 810, 8, 10}, {0, 811, 10, 12}, {1, 811, 10, 12},
        {7, 810, 8, 10}, {-1, 810, 8, 8},  {-1, 811, 8, 10},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, because a flat case writes 0 into it.
        std::int16_t backdrop = -1;
        const ChartLook look = DefaultLook({c.flat, -1, c.width, 96}, backdrop);
        EXPECT_EQ(look.Flat, c.flat == -1) << c.flat;
        EXPECT_EQ(look.LegendPoints, c.legend) << c.flat << " " << c.width;
        EXPECT_EQ(look.AxisPoints, c.axis) << c.flat << " " << c.width;
    }
}

TEST(ChartLook, TitleSizeByDpiOnly) {
    // Two widths on either side of the 810 step show that width has no say here: the title is 12
    // points at 96 and 10 at 120, where the same point size would cover more pixels.
    for (int width : {600, 1600}) {
        std::int16_t backdrop = -1;
        EXPECT_EQ(DefaultLook({0, -1, width, 96}, backdrop).TitlePoints, 12);
        EXPECT_EQ(DefaultLook({0, -1, width, 120}, backdrop).TitlePoints, 10);
    }
}

TEST(ChartLook, BackdropInBothLooks) {
    std::int16_t backdrop = -1;
    const ChartLook threeD = DefaultLook({0, -1, 1024, 96}, backdrop);
    EXPECT_EQ(threeD.PageFill, ChartLook::Page::Gradient);
    EXPECT_EQ(threeD.LegendText, Yellow);
    EXPECT_EQ(threeD.AxisLabelText, Yellow);
    EXPECT_TRUE(threeD.AxisBold);
    // The three-D look leaves the caller's backdrop setting alone; only the flat look below
    // changes it.
    EXPECT_EQ(backdrop, -1);

    backdrop = 0;
    const ChartLook off = DefaultLook({0, 0, 1024, 96}, backdrop);
    EXPECT_EQ(off.PageFill, ChartLook::Page::Solid);
    EXPECT_EQ(off.PageColour, Grey);
    EXPECT_EQ(off.LegendText, Blue);
    EXPECT_TRUE(off.AxisBold);
    EXPECT_EQ(off.AxisLabelText, Blue);  // the finishing step paints axis text blue without the backdrop

    backdrop = -1;
    // The request still asks for the backdrop with its second -1, yet the flat look wins and gives
    // a solid page.
    const ChartLook flat = DefaultLook({-1, -1, 1024, 96}, backdrop);
    EXPECT_EQ(backdrop, 0) << "the flat look turns the backdrop off";
    EXPECT_EQ(flat.PageFill, ChartLook::Page::Solid);
    EXPECT_EQ(flat.PageColour, PaleYellow);
    EXPECT_EQ(flat.WallColour, PaleYellow);
    EXPECT_EQ(flat.WallPoints, 0);
    EXPECT_FALSE(flat.AxisBold);
    EXPECT_FALSE(flat.ValueGridlines);
    EXPECT_EQ(flat.LegendText, Black);
    // Back to three-D the backdrop stays off until the tool turns it on.
    EXPECT_EQ(DefaultLook({0, backdrop, 1024, 96}, backdrop).PageFill, ChartLook::Page::Solid);
}

TEST(ChartLook, PrintLookDropsPictureAndPage) {
    std::int16_t backdrop = -1;
    const ChartLook screen = DefaultLook({0, -1, 1024, 96}, backdrop);
    const ChartLook paper = PrintLook(screen);
    EXPECT_EQ(paper.PageFill, ChartLook::Page::None);
    EXPECT_FALSE(paper.TitlePicture);
    EXPECT_FALSE(paper.TitleFill);
    EXPECT_TRUE(paper.TitleThickFrame);
    EXPECT_EQ(paper.TitleText, Black);
    EXPECT_EQ(paper.AxisLabelText, Black);
    // Axis titles are the exception: labels, legend and title all turn black, while these stay
    // yellow as on the backdrop.
    EXPECT_EQ(paper.AxisTitleText, Yellow) << "axis titles keep their screen colour";
    EXPECT_EQ(paper.LegendText, Black);
    EXPECT_FALSE(paper.PlotFill);
    EXPECT_EQ(paper.TitleSuffix, "    ");
    // Sizes come from the screen look unchanged, so the paper look depends on the window width the
    // screen look was made for.
    EXPECT_EQ(paper.AxisPoints, screen.AxisPoints);
}

}  // namespace
}  // namespace ovanta
