#include <gtest/gtest.h>

#include "engine/Options.h"
#include "graphics/TrayMath.h"

namespace ovanta {
namespace {

TEST(TrayMathTest, TrayPhotoNumbersByFill) {
    struct Case {
        int Gone;
        int Decks;
        int Number;
    };
    const Case cases[] = {
        {0, 8, 485}, {3, 8, 486}, {4, 8, 487}, {10000, 8, 485}, {416, 8, 549}, {1000, 8, 549},
        {0, 6, 598}, {3, 6, 597}, {4, 6, 596}, {10000, 6, 598}, {312, 6, 550}, {2000, 6, 550},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayPhotoNumber(c.Gone, c.Decks), c.Number) << c.Gone;
}

TEST(TrayMathTest, ShoePhotoNumbersByFill) {
    EXPECT_EQ(ShoePhotoNumber(0, 6, false), 501);
    EXPECT_EQ(ShoePhotoNumber(0, 8, false), 485);
    EXPECT_EQ(ShoePhotoNumber(10000, 6, false), 549);
    EXPECT_EQ(ShoePhotoNumber(311, 6, false), 548);  // one card left never shows the empty shoe
    EXPECT_EQ(ShoePhotoNumber(312, 6, false), 549);
    EXPECT_EQ(ShoePhotoNumber(0, 6, true), 549);
}

TEST(TrayMathTest, ClassicTray) {
    // Six decks at 1024 x 704: scale 1.6, limit round(84 x 1.6) = 134.
    const ClassicTray t = ClassicTrayBox(6, 52, 1.6, 134, 704);
    EXPECT_EQ(t.Fill, 107);  // round(96 + 11.2)
    EXPECT_EQ(t.Top, 704 - 107 - 2);
    EXPECT_EQ(ClassicTrayBox(8, 52, 1.6, 134, 704).Fill, 132);  // capped at limit - 2
    EXPECT_EQ(ClassicTrayStack(52, 52, 1.0, 84, 640), 20);      // 10 + 9, one more off 1024
    EXPECT_EQ(ClassicTrayStack(52, 52, 1.6, 134, 1024), 29);    // round(16 + 13.2)
    EXPECT_EQ(HeadOnTrayPercent(0, 52, 8), 100.0);
    EXPECT_EQ(HeadOnTrayPercent(10000, 52, 8), 100.0);
    EXPECT_DOUBLE_EQ(HeadOnTrayPercent(104, 52, 8), 75.0);
}

std::int32_t LookBits(std::initializer_list<int> flags) {
    // Flag 0 is the highest of the eleven bits.
    std::int32_t bits = 0;
    for (int f : flags)
        bits |= 1 << (kFitDecksExactly - f);
    return bits;
}

TEST(TrayMathTest, RealTrayPanelAndButtonPlaces) {
    RealTrayLayoutInputs in;
    in.LookBits = 0;  // six decks high with a top: TrayTop 73
    const RealTrayLayout tray = LayOutRealTray(in);
    const ControlRect button{0, 0, 70, 23, false};
    const struct {
        bool HeadOn;
        int DealerSide, Width, Height;
        ControlRect Box, Picture;
        float ButtonLeft, HideTop, CustomizeTop;
    } cases[] = {
        // Head-On at 1024: the design places; the buttons keep theirs.
        {true, 0, 1024, 704, {2, 232, 314, 397, true}, {7, 242, 293, 375, true}, 0, 0, 0},
        // Head-On on a smaller table: the panel stands on the bottom edge.
        {true, 0, 800, 550, {2, 153, 314, 397, true}, {7, 158, 293, 375, true}, 0, 0, 0},
        // Elsewhere, hidden, at the bottom left or, with the dealer at the right, bottom right.
        {false, 1, 1024, 704, {0, 307, 314, 397, false}, {5, 317, 293, 375, false}, 4, 654, 677},
        {false, 2, 800, 550, {486, 153, 314, 397, false}, {491, 163, 293, 375, false}, 490, 500, 523},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.HeadOn << " " << c.DealerSide << " " << c.Width);
        const RealTrayPlaces p =
            PlaceRealTray(tray, c.HeadOn, c.DealerSide, c.Width, c.Height, button, button);
        EXPECT_EQ(p.picBox, c.Box);
        EXPECT_EQ(p.destpic, c.Picture);
        EXPECT_EQ(p.cmdhide.Left, c.ButtonLeft);
        EXPECT_EQ(p.cmdcust.Left, c.ButtonLeft);
        EXPECT_EQ(p.cmdhide.Top, c.HideTop);
        EXPECT_EQ(p.cmdcust.Top, c.CustomizeTop);
        EXPECT_FALSE(p.cmdhide.Visible);
    }
}

TEST(TrayMathTest, RealTrayTopAndHeight) {
    RealTrayLayoutInputs in;
    in.LookBits = LookBits({kFullHeight, kHandHeld});
    in.TableWidth = 1024;
    RealTrayLayout t = LayOutRealTray(in);
    EXPECT_EQ(t.TrayTop, 0);
    EXPECT_EQ(t.PictureHeight, 448);
    EXPECT_EQ(t.PanelHeight, 470);
    EXPECT_TRUE(t.Look[kTrayFlag]);
    EXPECT_FALSE(t.Look[kHandHeld]);

    in.LookBits = 0;
    EXPECT_EQ(LayOutRealTray(in).TrayTop, 73);
    in.LookBits = LookBits({kTopNone});
    EXPECT_EQ(LayOutRealTray(in).TrayTop, 82);

    // Narrow table, full height, few decks: six decks high.
    in.LookBits = LookBits({kFullHeight});
    in.TableWidth = 800;
    EXPECT_EQ(LayOutRealTray(in).HeightDecks, 6);
}

TEST(TrayMathTest, ThickCardsAreCappedForTheTableOnly) {
    RealTrayLayoutInputs in;
    in.LookBits = LookBits({kFullHeight});
    in.Decks = 8;
    in.SavedThickness = 1.5F;
    const RealTrayLayout t = LayOutRealTray(in);
    EXPECT_EQ(t.Thickness, 1.0F);
    EXPECT_EQ(in.SavedThickness, 1.5F);
    in.LookBits = 0;  // six decks high keeps the thickness
    EXPECT_EQ(LayOutRealTray(in).Thickness, 1.5F);
}

TEST(TrayMathTest, RealTrayEmptyHeight) {
    RealTrayLayoutInputs in;
    in.LookBits = LookBits({kFullHeight});
    const RealTrayLayout full = LayOutRealTray(in);
    in.LookBits = 0;
    const RealTrayLayout six = LayOutRealTray(in);
    EXPECT_EQ(RealTrayEmptyHeight(100, full, 300), 326);
    EXPECT_EQ(RealTrayEmptyHeight(100, six, 300), 326);
    EXPECT_EQ(RealTrayEmptyHeight(50, six, 300), 162);  // 163 made even
    EXPECT_DOUBLE_EQ(RealTrayEmptyHeight(50, six, 2), 163);
    EXPECT_EQ(RealTrayEmptyHeight(50, full, 300), 168);  // 167.5 rounds to the even 168
}

}  // namespace
}  // namespace ovanta
