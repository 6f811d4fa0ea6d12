#include "drills/DrillTray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ovanta {
namespace {

TEST(DrillTrayLayout, TopFollowsTheDecksAndTheTop) {
    const int expected[9] = {0, 285, 244, 204, 163, 122, 82, 41, 0};  // 2 decks: 244.5 rounds to even
    for (int decks = 1; decks <= 8; ++decks) {
        SCOPED_TRACE(decks);
        EXPECT_EQ(DrillTrayTopFor(decks, 1.0, true), expected[decks]);
        // A top takes 9 more rows, except on the full-height tray.
        EXPECT_EQ(DrillTrayTopFor(decks, 1.0, false), expected[decks] - (decks == 8 ? 0 : 9));
    }
}

DrillTrayInputs Drawn(int decks, int lookBits, float thickness) {
    DrillTrayInputs in;
    in.CountDecks = decks;
    in.LookBits = lookBits;
    in.Thickness = thickness;
    in.TrayStyle = kDrawnTrayStyle;
    return in;
}

TEST(DrillTrayLayout, DrawnTrayPictureSizes) {
    // Full Height (bit 1) at 1.1 thick: drawn 1 thick, the whole 448 rows.
    const DrillTrayLayout full = SetDrillTrayLayout(Drawn(4, 1 << 1, 1.1F));
    EXPECT_EQ(full.TrayDecks, 8);
    EXPECT_EQ(full.Thickness, 1.0F);
    EXPECT_EQ(full.Top, 0);
    EXPECT_EQ(full.destpic.Width, 293);
    EXPECT_EQ(full.destpic.Height, 448);
    // Four decks with a solid top (bit 5).
    const DrillTrayLayout solidTop = SetDrillTrayLayout(Drawn(4, 1 << 5, 1.0F));
    EXPECT_TRUE(solidTop.Look[kTopSolid]);
    EXPECT_FALSE(solidTop.Look[kTopNone]);
    EXPECT_EQ(solidTop.Top, 154);
    EXPECT_EQ(solidTop.destpic.Height, 294);
    // No bits: the buttons as designed, and the counting drills always draw the tray form.
    const DrillTrayLayout plain = SetDrillTrayLayout(Drawn(1, 0, 0.0F));
    EXPECT_TRUE(plain.Look[kMaterialSolid] && plain.Look[kTwoSided] && plain.Look[kTopNone]);
    EXPECT_TRUE(plain.TrayForm);
    EXPECT_EQ(plain.CapacityDecks, 8);
    EXPECT_EQ(plain.Thickness, 1.0F);
    // Photo styles keep the thickness above 6 decks.
    DrillTrayInputs photo = Drawn(8, 0, 1.1F);
    photo.TrayStyle = 2;
    EXPECT_EQ(SetDrillTrayLayout(photo).Thickness, 1.1F);
}

TEST(DrillTrayLayout, ThickCardsRaiseTheTopUpToSixDecks) {
    struct Case {
        int Decks, LookBits;
        float Thickness;
        int Top;
        float Drawn;  // the thickness the drawing uses
    };
    const Case cases[] = {
        {6, 0, 1.2F, 33, 1.2F},       // (8 - 7.2) x 40.75 = 32.6
        {5, 0, 1.5F, 20, 1.5F},       // 20.375
        {7, 0, 1.3F, 41, 1.0F},       // above six decks the drawing is 1 thick
        {7, 1 << 5, 1.3F, 32, 1.0F},  // and a top takes its 9 rows
        {2, 0, 1.0F, 244, 1.0F},      // two decks in the tray: 244.5 to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Decks << " decks " << c.Thickness);
        const DrillTrayLayout l = SetDrillTrayLayout(Drawn(c.Decks, c.LookBits, c.Thickness));
        EXPECT_TRUE(l.TrayForm);
        EXPECT_EQ(l.Top, c.Top);
        EXPECT_EQ(l.destpic.Height, 448 - c.Top);
        EXPECT_EQ(l.Thickness, c.Drawn);
        EXPECT_EQ(l.ThicknessReset, c.Drawn != c.Thickness);
    }
}

// A set "Hand Held" bit (a new player's word 1353 has it) leaves the tray: one or two decks lie in
// a tray of eight decks' capacity, never in the hand-held holder.
TEST(DrillTrayLayout, HandHeldBitStillShowsTheTray) {
    for (const int bits : {1 << 3, 1353})
        for (const int decks : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << bits << ", " << decks << " decks");
            DrillTrayInputs in = Drawn(decks, bits, 1.0F);
            in.SavedSizeClass = 2;
            const DrillTrayLayout t = SetDrillTrayLayout(in);
            EXPECT_FALSE(t.Look[kHandHeld]);
            EXPECT_TRUE(t.Look[kTrayFlag]);
            EXPECT_TRUE(t.TrayForm);
            EXPECT_EQ(t.CapacityDecks, 8);
            EXPECT_EQ(t.picBox.Height, 470);
            EXPECT_EQ(t.destpic.Width, 293);
        }
}

TEST(DrillTrayLayout, FrameBySavedSizeClass) {
    DrillTrayInputs in = Drawn(6, 0, 1.0F);
    in.DrillAreaWidth = 1000;
    in.PictureWidth = 300;
    in.InnerHeight = 700;
    in.SavedSizeClass = 0;
    DrillTrayLayout t = SetDrillTrayLayout(in);
    EXPECT_EQ(t.picBox.Width, 298);
    EXPECT_EQ(t.picBox.Height, 448);
    EXPECT_EQ(t.destpic.Left, (1000 - 300 - 293) / 3 - 2);
    in.SavedSizeClass = 2;
    in.SavedTrayStyle = 0;
    t = SetDrillTrayLayout(in);
    EXPECT_EQ(t.picBox.Width, 314);
    EXPECT_EQ(t.picBox.Height, 470);
    const int photoLeft = t.destpic.Left;
    in.SavedTrayStyle = kDrawnTrayStyle;
    EXPECT_EQ(SetDrillTrayLayout(in).destpic.Left, photoLeft - 20);
}

TEST(DrillTrayPhotos, NumbersPerStyle) {
    constexpr TrayPhotoRule kCount = TrayPhotoRule::Counting;
    constexpr TrayPhotoRule kTray = TrayPhotoRule::DiscardTray;
    struct Case {
        TrayPhotoRule Rule;
        int Style;
        double P;
        std::optional<int> Number;
    };
    const Case cases[] = {
        {kCount, 0, 100, 892},
        {kCount, 1, 100, 922},
        {kCount, 2, 100, 948},
        {kCount, 3, 100, 960},
        {kCount, 0, 9.375, 920},
        {kCount, 0, 6.25, 921},
        {kCount, 1, 25, 945},
        {kCount, 1, 24.9, {}},
        {kCount, 2, 75, 955},
        {kCount, 2, 74, {}},
        {kCount, 3, 25, 983},
        {kCount, 3, 24, {}},
        {kCount, 0, 50, 907},
        // Style A stops at 921 in the counting drills.
        {kCount, 0, 3.125, 921},
        {kCount, 0, 0, 921},
        // The discard-tray drill keeps p as given and every photo of the style.
        {kTray, 0, 96.9, 891},
        {kTray, 0, 100, 891},
        {kTray, 0, 0, 923},
        {kTray, 1, 100, 921},
        {kTray, 0, 50, 907},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.Rule) << " " << c.Style << " " << c.P);
        EXPECT_EQ(DrillTrayPhotoNumber(c.Style, c.P, c.Rule), c.Number);
    }
}

TEST(DrillTrayPhotos, StyleSwitchEnds) {
    std::vector<int> tried;
    const auto loads = [&](std::initializer_list<int> present) {
        std::vector<int> have(present);
        return [&tried, have](int, int n) {
            tried.push_back(n);
            return std::find(have.begin(), have.end(), n) != have.end();
        };
    };
    // Too full for style B: one message, then style A's photo (step 24).
    TrayPhotoChoice c = ChooseDrillTrayPhoto(1, 24.9, TrayPhotoRule::Counting, loads({915}));
    EXPECT_TRUE(c.Message);
    EXPECT_EQ(c.Style, 0);
    EXPECT_EQ(c.Number, 915);
    // A missing style D photo: style A.
    tried.clear();
    c = ChooseDrillTrayPhoto(3, 50, TrayPhotoRule::Counting, loads({907}));
    EXPECT_EQ(tried, (std::vector<int>{975, 907}));
    EXPECT_EQ(c.Number, 907);
    // Style A missing: one message and no picture, never a loop.
    tried.clear();
    c = ChooseDrillTrayPhoto(0, 50, TrayPhotoRule::Counting, loads({}));
    EXPECT_TRUE(c.Message);
    EXPECT_FALSE(c.Number);
    EXPECT_EQ(tried.size(), 1U);
    // A stored style of 7 reads as style A.
    tried.clear();
    c = ChooseDrillTrayPhoto(7, 96.875, TrayPhotoRule::Counting, loads({892}));
    EXPECT_FALSE(c.Message);
    EXPECT_EQ(c.Number, 892);
    EXPECT_EQ(ValidTrayStyle(7), 0);
    EXPECT_EQ(ValidTrayStyle(100), 100);
    EXPECT_EQ(ValidTrayStyle(-1), 0);
}

TEST(DrillTrayPhotos, ThicknessStretchesTheBox) {
    const DrillTrayPhotoBoxes plain = PhotoTrayBoxes(0, 1.0F, 30, 800);
    EXPECT_EQ(plain.destpic.Width, 260);
    EXPECT_EQ(plain.destpic.Height, 351);
    const DrillTrayPhotoBoxes thick = PhotoTrayBoxes(0, 1.04F, 30, 800);
    EXPECT_EQ(thick.destpic.Height, 365);  // 351 x 1.04 = 365.04
    EXPECT_EQ(thick.picBox.Height, 369);
    EXPECT_EQ(thick.picBox.Top, 216);  // (800 - 365 - 4) / 2 = 215.5, to even
    EXPECT_EQ(thick.destpic.Left, 32);
}

TEST(DrillTrayDrawn, StackLevels) {
    struct Case {
        double P;
        double Thickness;
        int Decks;
        bool TopNone;
        int Gone;
        double F;
        int BodyRows;
        int B;
    };
    const Case cases[] = {
        {96.875, 1.0, 4, true, 0, 316, 0, 10},   // empty: only the foot
        {50, 1.1, 4, true, 10, 146, 163, 17},    // EffP 45, 146.7 rounded 147, even 146
        {50, 1.0, 8, false, 10, 168, 141, 17},   // 167.5 rounds to even
        {50, 1.0, 4, true, 2, 163, 146, 17},     // two cards gone: F keeps its fraction
        {96.0, 1.0, 4, true, 2, 312.96, 0, 13},  // between 309 and 316: no body band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.P);
        const TrayStack s = TrayFormStack(TrayEffP(c.P, c.Thickness, true), c.Decks, c.TopNone, c.Gone);
        EXPECT_NEAR(s.F, c.F, 1e-9);
        EXPECT_EQ(s.BodyRows, c.BodyRows);
        EXPECT_EQ(s.B, c.B);
    }
    EXPECT_DOUBLE_EQ(TrayEffP(50, 1.1, true), 45);
    EXPECT_DOUBLE_EQ(TrayEffP(50, 1.1, false), 50);
}

TEST(DrillTrayDrawn, HolderLevelsAndTheRepeatedCall) {
    EXPECT_EQ(HolderLevel(96.875, true), 101);
    EXPECT_EQ(HolderLevel(96.875, false), 58);
    DrillTrayLayout holder;
    holder.TrayForm = false;
    DrillTrayState state;
    state.DrawMode = 3;
    TrayDrawPlan first = PlanDrillTrayDrawing(state, holder, 100, 0, true);
    EXPECT_TRUE(first.ClearFirst);
    EXPECT_TRUE(first.Draw);
    EXPECT_EQ(first.HolderF, 101);
    EXPECT_EQ(state.DrawMode, 4);
    EXPECT_FALSE(PlanDrillTrayDrawing(state, holder, 96.875, 0, true).Draw);
    state.FillLevel = -99;  // a redraw of the cards forces the next one
    EXPECT_TRUE(PlanDrillTrayDrawing(state, holder, 96.875, 0, true).Draw);
    // The tray form draws every time and clears after the holder.
    DrillTrayLayout tray;
    TrayDrawPlan t = PlanDrillTrayDrawing(state, tray, 50, 10, false);
    EXPECT_TRUE(t.ClearFirst && t.Draw);
    EXPECT_TRUE(PlanDrillTrayDrawing(state, tray, 50, 10, false).Draw);
    EXPECT_EQ(state.FillLevel, 162);  // 163 made even
}

TEST(DrillTrayDrawn, EmptyPercentOfTheShoe) {
    EXPECT_DOUBLE_EQ(*DrillTrayEmptyPercent(208, 4, 8), 100.0);
    EXPECT_DOUBLE_EQ(*DrillTrayEmptyPercent(0, 8, 8), 0.0);
    EXPECT_DOUBLE_EQ(*DrillTrayEmptyPercent(104, 4, 8), 75.0);
    EXPECT_FALSE(DrillTrayEmptyPercent(207, 4, 8));  // one card gone is never drawn
}

}  // namespace
}  // namespace ovanta
