/*
 * Checks the rectangle arithmetic behind the drawing: the union of dirty areas, half-size felt
 * copies, clipping, the split of a restore between two felt pieces, and the growing box around a
 * seat's cards. Plain numbers go in and come out, so no picture is needed.
 */
#include <gtest/gtest.h>

#include "graphics/SeatBox.h"
#include "graphics/SurfaceMath.h"

namespace ovanta {
namespace {

TEST(SurfaceMathTest, DirtyUnion) {
    DirtyBox box;
    AddDirty(box, {10, 10, 5, 5});
    AddDirty(box, {30, 2, 4, 4});
    // A DirtyBox holds left, top, right and bottom, the last two exclusive: 30 + 4 = 34 and 10 + 5
    // = 15. DirtyArea turns them into a width of 24 and a height of 13.
    EXPECT_EQ(box, (DirtyBox{10, 2, 34, 15}));
    EXPECT_EQ(DirtyArea(box), (DrawRect{10, 2, 24, 13}));
    AddDirty(box, {0, 40, 1, 1});
    EXPECT_EQ(box, (DirtyBox{0, 2, 34, 41}));
}

// An odd top row moves up by one and the height grows by one, so row 7 with height 30 becomes row
// 6 with 31 and the bottom edge stays. EvenHeight then makes 31 into 32. Halves round to the even
// number, so 31 / 2 = 15.5 gives 16.
TEST(SurfaceMathTest, HalfSizeRestoreRectangles) {
    struct Case {
        DrawRect In;
        bool EvenHeight;
        StretchCopy Out;
    };
    const Case cases[] = {
        {{10, 7, 20, 30}, false, {{10, 6, 20, 31}, {5, 3, 10, 16}}},
        {{10, 7, 20, 30}, true, {{10, 6, 20, 32}, {5, 3, 10, 16}}},
        {{10, 8, 20, 30}, false, {{10, 8, 20, 30}, {5, 4, 10, 15}}},
        {{11, 8, 21, 31}, true, {{11, 8, 21, 32}, {6, 4, 10, 16}}},  // 5.5 -> 6, 10.5 -> 10
    };
    for (const Case& c : cases)
        EXPECT_EQ(HalfSizeRestore(c.In, c.EvenHeight), c.Out);
}

TEST(SurfaceMathTest, Clipping) {
    EXPECT_EQ(ClipToTable({-5, -3, 20, 20}, 640, 440), (DrawRect{0, 0, 15, 17}));
    EXPECT_EQ(ClipToTable({630, 430, 20, 20}, 640, 440), (DrawRect{630, 430, 10, 10}));
    EXPECT_EQ(ClipBottom({-5, 430, 20, 20}, 440), (DrawRect{-5, 430, 20, 10}));
}

TEST(SurfaceMathTest, FeltPiecesByDealerSide) {
    // Dealer at the top, split at row 100: a straddling rectangle reads both pieces.
    FeltCopies top = FeltRestoreCopies(0, 100, {5, 90, 10, 20});
    ASSERT_EQ(top.Count, 2);
    EXPECT_EQ(top.Items[0], (FeltCopy{{5, 90, 10, 10}, FeltPiece::Dealer, 5, 90}));
    EXPECT_EQ(top.Items[1], (FeltCopy{{5, 100, 10, 10}, FeltPiece::Opposite, 5, 0}));
    // Wholly below the split: only the opposite strip.
    top = FeltRestoreCopies(0, 100, {5, 120, 10, 20});
    ASSERT_EQ(top.Count, 1);
    EXPECT_EQ(top.Items[0], (FeltCopy{{5, 120, 10, 20}, FeltPiece::Opposite, 5, 20}));

    const FeltCopies left = FeltRestoreCopies(1, 200, {190, 5, 20, 10});
    ASSERT_EQ(left.Count, 2);
    EXPECT_EQ(left.Items[0], (FeltCopy{{190, 5, 10, 10}, FeltPiece::Dealer, 190, 5}));
    EXPECT_EQ(left.Items[1], (FeltCopy{{200, 5, 10, 10}, FeltPiece::Opposite, 0, 5}));

    // With side 2 the opposite strip lies left of the split, and the dealer's piece is read from
    // its own column 0.
    const FeltCopies right = FeltRestoreCopies(2, 200, {190, 5, 20, 10});
    ASSERT_EQ(right.Count, 2);
    EXPECT_EQ(right.Items[0].Piece, FeltPiece::Opposite);
    EXPECT_EQ(right.Items[1], (FeltCopy{{200, 5, 10, 10}, FeltPiece::Dealer, 0, 5}));

    EXPECT_EQ(FeltRestoreCopies(5, 200, {1, 1, 1, 1}).Count, 0);
}

TEST(SurfaceMathTest, SeatBoxGrowsFromEmpty) {
    SeatBox box;
    EXPECT_TRUE(box.IsEmpty(3));
    box.Grow(3, {100, 50, 67, 92});
    box.Grow(3, {115, 60, 67, 92});
    // The far edges are 115 + 67 = 182 and 60 + 92 = 152, hence 82 wide and 102 high.
    EXPECT_EQ(box.Box(3), (DrawRect{100, 50, 82, 102}));
    box.Grow(12, {0, 0, 1, 1});  // outside the nine seats: ignored
    EXPECT_TRUE(box.IsEmpty(0));
    box.EmptyAll();
    EXPECT_EQ(box.Box(3).X, SeatBox::kEmpty);
}

}  // namespace
}  // namespace ovanta
