#include "drills/TrayLook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drills/DrillTray.h"

namespace ovanta {
namespace {

TrayLookButtons Chosen(std::initializer_list<int> flags) {
    TrayLookButtons look{};
    for (int f : flags)
        look[static_cast<std::size_t>(f)] = true;
    return look;
}

TEST(TrayLookWord, UnpacksByGroupAndPacksTheHiddenPairBackAsRead) {
    struct Case {
        std::int32_t Word;
        TrayLookButtons Visible;  // the hidden pair is not a visible choice
        std::int32_t Packed;
    };
    const TrayLookButtons designed = Chosen({kMaterialSolid, kTwoSided, kTopNone, kFitDecksExactly});
    const Case cases[] = {
        // A new player's word: Solid, Two-Sided, top None, Hand Held, Fit decks exactly.
        {1353, designed, 1353},
        // No bits: the buttons as designed, and no hidden bit appears.
        {0, designed, 1345},
        // Two choices of one group: the lower index wins.
        {1024 | 512 | 16, Chosen({kMaterialSolid, kTwoSided, kTopTranslucent, kFitDecksExactly}),
         1024 | 256 | 16 | 1},
        // A negative word: the pops halve toward zero, so only bit 0 reads as set.
        {-1, designed, 1024 | 256 | 64 | 12 | 1},
        {512 | 128 | 32 | 4 | 2, Chosen({kMaterialTranslucent, kThreeSided, kTopSolid, kFullHeight}),
         512 | 128 | 32 | 4 | 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        TrayLookButtons look = UnpackTrayLook(c.Word);
        look[kHandHeld] = look[kTrayFlag] = false;
        EXPECT_EQ(look, c.Visible);
        EXPECT_EQ(PackTrayLook(UnpackTrayLook(c.Word), TrayLookHiddenBits(c.Word)), c.Packed);
    }
}

TEST(TrayLookWord, ThicknessKeptToTheSlider) {
    EXPECT_EQ(ValidTrayThickness(std::numeric_limits<float>::quiet_NaN()), 1.0F);
    EXPECT_EQ(ValidTrayThickness(9.0F), 1.1F);
    EXPECT_EQ(ValidTrayThickness(0.0F), 1.0F);
    EXPECT_EQ(ThicknessSlider(1.04F), 2);
    EXPECT_EQ(ThicknessSlider(std::numeric_limits<float>::infinity()), 0);
    EXPECT_FLOAT_EQ(SliderThickness(5), 1.1F);
}

CustomizeTrayInputs FromDrills(std::int32_t word, int style) {
    CustomizeTrayInputs in;
    in.LookWord = word;
    in.SavedTrayStyle = style;
    in.PreviewDecks = 4;
    in.Thickness = 1.1F;
    return in;
}

TEST(CustomizeTray, LoadFromTheDrillsAndFromTheTable) {
    const CustomizeTrayState drills = LoadCustomizeTray(FromDrills(1353, 2));
    EXPECT_EQ(drills.Style, 2);
    EXPECT_TRUE(drills.PhotosEnabled);
    EXPECT_EQ(drills.Slider, 5);
    EXPECT_EQ(LoadCustomizeTray(FromDrills(1353, 7)).Style, 0);

    CustomizeTrayInputs table = FromDrills(0, 2);
    table.EditsTable = true;
    const CustomizeTrayState s = LoadCustomizeTray(table);
    EXPECT_EQ(s.Style, kDrawnTrayStyle);
    EXPECT_FALSE(s.PhotosEnabled);
    const CustomizeTrayApplied a = ApplyCustomizeTray(s, table);
    EXPECT_TRUE(a.LookPanelsShown);
    EXPECT_EQ(a.Word, 1345);
}

TEST(CustomizeTray, FullHeightDrawnSnapsTheSliderBack) {
    const std::int32_t fullHeight = 1024 | 256 | 64 | 2;
    CustomizeTrayInputs in = FromDrills(fullHeight, kDrawnTrayStyle);
    CustomizeTrayState s = LoadCustomizeTray(in);
    CustomizeTrayApplied a = ApplyCustomizeTray(s, in);
    EXPECT_EQ(a.Layout.HeightDecks, 8);
    EXPECT_EQ(a.Slider, 0);
    EXPECT_EQ(a.Thickness, 1.0F);
    // A photo style keeps the slider.
    s.Style = 1;
    a = ApplyCustomizeTray(s, in);
    EXPECT_EQ(a.Slider, 5);
    EXPECT_FALSE(a.LookPanelsShown);
    // A narrow table shows six decks for Full Height, which may be thick.
    s.Style = kDrawnTrayStyle;
    in.TableWidth = 800;
    in.Decks = 6;
    a = ApplyCustomizeTray(s, in);
    EXPECT_EQ(a.Layout.HeightDecks, 6);
    EXPECT_EQ(a.Slider, 5);
}

TEST(CustomizeTray, PreviewGeometries) {
    struct Case {
        std::int32_t Word;
        int Decks;
        int TrayTop;
        int H;
        int TopRow;
    };
    const Case cases[] = {
        {1024 | 256 | 64 | 2, 4, 0, 284, 290},    // Full Height, no top
        {1024 | 256 | 64 | 1, 4, 163, 284, 127},  // four decks fitted, no top
        {1024 | 256 | 32 | 2, 4, 0, 286, 292},    // Full Height, solid top
        {1024 | 256 | 32 | 1, 2, 235, 284, 55},   // two decks fitted, solid top
        {1024 | 256 | 64 | 1, 2, 244, 284, 46},   // two decks fitted, no top: 244.5 to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        CustomizeTrayInputs in = FromDrills(c.Word, kDrawnTrayStyle);
        in.PreviewDecks = c.Decks;
        in.Thickness = 1.0F;
        const CustomizeTrayApplied a = ApplyCustomizeTray(LoadCustomizeTray(in), in);
        EXPECT_EQ(a.Layout.TrayTop, c.TrayTop);
        const TrayPreviewStack stack = PreviewStack(a.Layout);
        EXPECT_EQ(stack.H, c.H);
        EXPECT_EQ(stack.TopRow, c.TopRow);
    }
}

TEST(TrayPhotos, NumbersAndLimits) {
    struct Case {
        int Style;
        double P;
        std::optional<int> Number;
    };
    const Case cases[] = {
        {0, 87.5, 895}, {1, 87.5, 925}, {2, 87.5, 951},   {3, 87.5, 963},  // the preview
        {0, 100, 891},  {0, 0, 923},    {0, 96.875, 892}, {0, 96.9, 891},  // style A
        {1, 25, 945},   {1, 24.9, {}},  {2, 75, 955},     {2, 74, {}},     // limits
        {3, 25, 983},   {3, 24, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Style * 1000 + c.P);
        EXPECT_EQ(DrillTrayPhotoNumber(c.Style, c.P, TrayPhotoRule::DiscardTray), c.Number);
    }
}

}  // namespace
}  // namespace ovanta
