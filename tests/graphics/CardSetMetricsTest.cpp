/*
 * Checks the pixel sizes, file names and pip positions calculated for a card set from its size
 * class, table width, mode flags and card size. The calculating functions are called directly and
 * no picture is loaded, so a failure points at the arithmetic or the naming rules. CardSetInputs
 * is filled by position, so reordering its members changes what these cases mean. Some tests
 * compare a grid with its base grid, or dealer values with player values, to single out one
 * adjustment.
 */
#include <gtest/gtest.h>

#include "graphics/CardSetMetrics.h"

namespace ovanta {
namespace {

struct MetricCase {
    CardSetInputs In;
    int TurnMark;
    PixelSize Chip;
    int ChipEdge;
    int ChipStep;
    PixelSize BigPip;
    PixelSize Glyph;
    PixelSize Court;
    PixelSize Card;
};

// Most values grow from the 640 row with the table width and are then rounded: a 33-pixel chip
// becomes 33 x 800 / 640 = 41.25, so 41, and at 1024 it is 52.8, so 53. The turn mark in the last
// row does not follow the width: it stays at the 51 of a 1024 table.
TEST(CardSetMetricsTest, MetricTablePerSizeClass) {
    const MetricCase cases[] = {
        {{0, 640, false, false, false, {67, 92}},
         32,
         {33, 25},
         11,
         3,
         {16, 17},
         {10, 13},
         {41, 72},
         {67, 92}},
        {{1, 800, false, false, false, {84, 115}},
         40,
         {41, 31},
         14,
         4,
         {20, 21},
         {12, 16},
         {51, 90},
         {84, 115}},
        {{2, 1024, false, false, false, {107, 147}},
         51,
         {53, 40},
         18,
         5,
         {26, 27},
         {16, 21},
         {66, 115},
         {107, 147}},
        // Head-On at a 1024-wide table: its own working scale and card size.
        {{2, 1024, false, true, false, {107, 147}},
         51,
         {53, 40},
         18,
         5,
         {40, 42},
         {24, 32},
         {102, 180},
         {168, 230}},
        {{3, 1280, true, false, false, {125, 129}},
         51,
         {66, 50},
         22,
         6,
         {32, 34},
         {20, 26},
         {83, 144},
         {125, 129}},
    };
    for (const MetricCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.In.SizeClass << " head-on " << c.In.HeadOn);
        const CardSetMetrics m = ComputeCardSetMetrics(c.In);
        EXPECT_EQ(m.TurnMarkSize, c.TurnMark);
        EXPECT_EQ(m.ChipSize, c.Chip);
        EXPECT_EQ(m.ChipEdge, c.ChipEdge);
        EXPECT_EQ(m.ChipStep, c.ChipStep);
        EXPECT_EQ(m.Pips.BigPip, c.BigPip);
        EXPECT_EQ(m.Pips.IndexGlyph, c.Glyph);
        EXPECT_EQ(m.CourtPicture, c.Court);
        EXPECT_EQ(m.CardSize, c.Card);
    }
}

// The given 84 x 115 card is overridden by 107 x 147. The files are mixed: faces come from class
// 2, big pips from class 1, and the separate court sheet has an empty name.
TEST(CardSetMetricsTest, HeadOnAtAnOtherWidthUsesClassTwoFilesAndSmallerCards) {
    const CardSetInputs in{1, 800, false, true, false, {84, 115}};
    EXPECT_EQ(ComputeCardSetMetrics(in).CardSize, (PixelSize{107, 147}));
    const CardSetFiles f = CardSetFileNames(in);
    EXPECT_EQ(f.Faces, "set2c2m.bmp");
    EXPECT_EQ(f.BigPips, "set1am.bmp");
    EXPECT_TRUE(f.HeadOnCourts.empty());
    EXPECT_EQ(f.Chips, "set1ch.bmp");  // the chip sheet follows the size class
}

TEST(CardSetMetricsTest, FileNames) {
    const CardSetFiles class0 = CardSetFileNames({0, 640, false, false, false, {67, 92}});
    EXPECT_TRUE(class0.Hand.empty());  // no dealer-hand sheet at the smallest size
    EXPECT_EQ(class0.Pips, "set0am.bmp");
    EXPECT_EQ(class0.TurnMarks, "set0c3.bmp");

    const CardSetFiles ultra = CardSetFileNames({3, 1280, true, false, true, {125, 129}});
    EXPECT_EQ(ultra.Pips, "set3amz.bmp");
    EXPECT_EQ(ultra.Faces, "set3c2mz.bmp");
    EXPECT_EQ(ultra.SideFaces, "set3c1mz.bmp");
    EXPECT_EQ(ultra.Hand, "set3xx.bmp");
    EXPECT_EQ(ultra.TurnMarks, "set2c3m.bmp");  // class 3 turn markers come from class 2 files

    const CardSetFiles headOn = CardSetFileNames({2, 1024, false, true, false, {107, 147}});
    EXPECT_EQ(headOn.Faces, "set3c2m.bmp");
    EXPECT_EQ(headOn.BigPips, "set2am.bmp");
    EXPECT_EQ(headOn.HeadOnCourts, "set3b.bmp");
    EXPECT_EQ(headOn.HeadOnSideCourts, "set3bx.bmp");
}

TEST(CardSetMetricsTest, PipGridRoundsHalvesToEven) {
    // The grid formulas divide by 67 and 92, so a 67 x 92 card is not scaled and the halves come
    // straight from the layout. Rounding halves up would put the lower corner pip at 55.
    const PipGrid g = ComputeCardSetMetrics({0, 640, false, false, false, {67, 92}}).Grid;
    EXPECT_EQ(g.X, (std::array<int, 5>{13, 26, 39, 14, 37}));
    EXPECT_EQ(g.Y, (std::array<int, 11>{10, 19, 29, 38, 48, 57, 67, 25, 51, 12, 64}));
    EXPECT_EQ(g.CornerPipTop, (PixelPoint{1, 17}));
    EXPECT_EQ(g.CornerPipBottom, (PixelPoint{54, 65}));   // 54.5 rounds to 54
    EXPECT_EQ(g.IndexGlyphTop, (PixelPoint{2, 4}));       // 2.5 rounds to 2
    EXPECT_EQ(g.IndexGlyphBottom, (PixelPoint{56, 76}));  // 55.5 rounds to 56
}

TEST(CardSetMetricsTest, ClassOneShiftsTheCourtPipColumns) {
    const CardSetMetrics m = ComputeCardSetMetrics({1, 800, false, false, false, {84, 115}});
    const PipGrid base = BasePipGrid(84, 115, true);
    EXPECT_EQ(base.X[4], 49);  // 39w/67 at the 25/20 scale
    // For X[4], 39 x 84 / 67 = 48.9 gives the base 49, and the shift leaves 47.
    EXPECT_EQ(m.Grid.X[3], base.X[3] - 1);
    EXPECT_EQ(m.Grid.X[4], base.X[4] - 2);
}

TEST(CardSetMetricsTest, UltraRealClassOneCourtPictureIsTallerThanTheCard) {
    const CardSetMetrics m = ComputeCardSetMetrics({1, 800, true, false, false, {78, 80}});
    // A court picture 90 high, as in the 800-wide row above, centred on an 80-high card starts at
    // (80 - 90) / 2 = -5.
    EXPECT_EQ(m.CourtOffset.Y, -5);
    EXPECT_EQ(m.DealerCardShift, 73);
    EXPECT_EQ(m.LabelCell.Height, 76);  // 0.7 x 109 rounded
}

TEST(CardSetMetricsTest, UltraRealCardSwitch) {
    EXPECT_EQ(UltraRealCardSize(3, true), (PixelSize{118, 122}));
    EXPECT_EQ(UltraRealCardSize(2, false), (PixelSize{100, 103}));
    const PipGrid dealer = UltraRealPipGrid(3, true, false);
    const PipGrid player = UltraRealPipGrid(3, false, false);
    EXPECT_EQ(player.IndexGlyphTop.Y, 7);  // round(4 x 129 / 92 + 1)
    // 4 x 122 / 92 + 1 = 6.3 rounds to 6, and the dealer's shift makes it 5.
    EXPECT_EQ(dealer.IndexGlyphTop.Y, 5);  // one row higher for the dealer
    EXPECT_EQ(dealer.CornerPipTop.X, 1);   // round(118 / 67) - 1
}

}  // namespace
}  // namespace ovanta
