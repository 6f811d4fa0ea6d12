/*
 * Runs the drawing operations on small tables of flat colours, where each colour tells which
 * picture a pixel came from. Restoring and erasing copy the felt into theback, and showing copies
 * theback to frmtableX. An open batch holds the showing back and collects a dirty box until the
 * outermost close. The last test covers the raster operations by themselves, without the table.
 */
#include <gtest/gtest.h>

#include "graphics/RasterOp.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {
namespace {

constexpr QRgb kDealerFelt = 0xff107010U;
constexpr QRgb kOppositeFelt = 0xff104010U;
constexpr QRgb kDrawn = 0xffff0000U;

QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A 640 x 440 table with the dealer at the top, the felt split at row 200.
class SurfaceOpsTest : public ::testing::Test {
  protected:
    // The felt pieces are 200 and 240 rows high and together fill the 440 rows. theback starts red
    // and frmtableX black, so a test can tell whether a pixel was restored, shown or left alone.
    void SetUp() override {
        t.FeltSplit = 200;
        t.Slots[FeltDC] = Filled(640, 200, kDealerFelt);
        t.thetable = Filled(640, 240, kOppositeFelt);
        t.theback = Filled(640, 440, kDrawn);
        t.frmtableX = Filled(640, 440, 0xff000000U);
    }
    TableSurfaces t;
};

TEST_F(SurfaceOpsTest, RestoreReadsBothFeltPieces) {
    // Rows 190 to 209 straddle the split: 199 is the last row of the dealer's piece, 200 is row 0
    // of the other, and 210 is already outside.
    RestoreRect(t, t.theback, 10, 190, 20, 20);
    EXPECT_EQ(t.theback.pixel(10, 199), kDealerFelt);
    EXPECT_EQ(t.theback.pixel(10, 200), kOppositeFelt);
    EXPECT_EQ(t.theback.pixel(10, 210), kDrawn);
    EXPECT_EQ(t.frmtableX.pixel(10, 199), 0xff000000U);  // not shown
}

TEST_F(SurfaceOpsTest, RestoreOfAnEmptySeatBoxDrawsNothing) {
    RestoreRect(t, t.theback, SeatBox::kEmpty, 0, 50, 50);
    EXPECT_EQ(t.theback.pixel(0, 0), kDrawn);
}

TEST_F(SurfaceOpsTest, EraseWithoutHeightOnlyRemembersTheRectangle) {
    // The remembered rectangle is what ShowLast works from, and with height 0 it has nothing to
    // copy.
    EraseRect(t, 5, 5, 10, 0);
    EXPECT_EQ(t.LastRect, (DrawRect{5, 5, 10, 0}));
    ShowLast(t);
    EXPECT_EQ(t.theback.pixel(5, 5), kDrawn);
    EXPECT_EQ(t.frmtableX.pixel(5, 5), 0xff000000U);
}

TEST_F(SurfaceOpsTest, EraseShowClipsAtTheTableBottom) {
    t.theback = Filled(640, 440, kDrawn);
    // Rows 430 to 459 are cut at 440, so row 439 is the last one shown.
    EraseShow(t, 0, 430, 10, 30);
    EXPECT_EQ(t.frmtableX.pixel(5, 439), kOppositeFelt);
    EXPECT_EQ(t.frmtableX.pixel(5, 429), 0xff000000U);
}

TEST_F(SurfaceOpsTest, BatchesShowTheUnionOnceAndNest) {
    BeginBatchDraw(t);
    AddDirtyRect(t, 10, 10, 5, 5);
    BeginBatchDraw(t);  // a nested batch keeps what was collected
    AddDirtyRect(t, 30, 2, 4, 4);
    EndBatchDraw(t);
    EXPECT_EQ(t.frmtableX.pixel(12, 12), 0xff000000U);  // still open
    EXPECT_EQ(t.DirtyRect, (DirtyBox{10, 2, 34, 15}));
    // Only this second close matches the first BeginBatchDraw, so the collected box is shown here.
    // Its right edge 34 is exclusive, which is why column 34 stays black below.
    EndBatchDraw(t);
    EXPECT_EQ(t.frmtableX.pixel(12, 12), kDrawn);
    EXPECT_EQ(t.frmtableX.pixel(20, 3), kDrawn);  // inside the union, outside both rectangles
    EXPECT_EQ(t.frmtableX.pixel(34, 3), 0xff000000U);
    EndBatchDraw(t);  // an unmatched close does nothing
    EXPECT_FALSE(t.BatchDraw());
}

TEST_F(SurfaceOpsTest, ShowLastInABatchCollects) {
    BeginBatchDraw(t);
    // The felt goes into theback at once, even in a batch; only the copy to frmtableX waits for
    // EndBatchDraw.
    EraseRect(t, 0, 0, 4, 4);
    ShowLast(t);
    EXPECT_EQ(t.DirtyRect, (DirtyBox{0, 0, 4, 4}));
    EXPECT_EQ(t.frmtableX.pixel(1, 1), 0xff000000U);
    EndBatchDraw(t);
    EXPECT_EQ(t.frmtableX.pixel(1, 1), kDealerFelt);
}

TEST_F(SurfaceOpsTest, HalfSizeFeltStretches) {
    t.HalfSizeFeltOption = true;
    t.TableWidth = 1024;
    t.TableHeight = 704;
    t.theback = Filled(1024, 704, kDrawn);
    QImage half = Filled(512, 352, kDealerFelt);
    half.setPixel(5, 3, 0xff0000ffU);
    t.Slots[FeltDC] = half;
    // Row 7 moves up to 6, so the felt is read from column 5 and row 3, where the blue pixel lies,
    // and each of its pixels fills a 2 x 2 block. Column 29 is the last one of the rectangle, 10 +
    // 20 - 1.
    EraseRect(t, 10, 7, 20, 30);
    EXPECT_EQ(t.theback.pixel(10, 6), 0xff0000ffU);  // the odd row moved up onto the stretched pixel
    EXPECT_EQ(t.theback.pixel(29, 36), kDealerFelt);
    EXPECT_EQ(t.theback.pixel(30, 20), kDrawn);
}

TEST_F(SurfaceOpsTest, DirectDrawingGoesToTheNamedPicture) {
    QImage drill = Filled(50, 50, 0xff000000U);
    // The table keeps only a pointer to this local picture, so nothing may draw through it once
    // the test body has ended.
    t.Drills.frmcount = &drill;
    const QImage red = Filled(4, 4, kDrawn);
    t.DrawDirect = true;
    t.DrawForm = "frmcount";
    BlitSurface(t, 1, 1, 4, 4, red, 0, 0, Rop::Copy);
    EXPECT_EQ(drill.pixel(2, 2), kDrawn);
    t.DrawForm = "frmother";
    EXPECT_EQ(DrawSurface(t), nullptr);
    BlitSurface(t, 1, 1, 4, 4, red, 0, 0, Rop::Copy);  // nothing drawn, no crash
    t.DrawForm = "frmfull ";
    BlitSurface(t, 1, 1, 4, 4, red, 0, 0, Rop::Copy);  // its picture is not open
}

TEST_F(SurfaceOpsTest, FreeSpritesTwice) {
    t.Slots[FaceDC] = Filled(5, 5, kDrawn);
    t.Slots[HandDC] = Filled(5, 5, kDrawn);
    // Freeing must bear being repeated, as the second call finds the slots already empty.
    FreeSprites(t);
    FreeSprites(t);
    EXPECT_TRUE(t.Slots[FaceDC].isNull());
    EXPECT_TRUE(t.Slots[HandDC].isNull());
    EXPECT_FALSE(t.Slots[FeltDC].isNull());  // the felt is the layout build's
}

TEST(RasterOpTest, MaskThenInvertPutsASpriteWithTransparency) {
    QImage dst = Filled(3, 1, 0xff00ff00U);
    QImage mask(3, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, 0xffffffffU);  // transparent
    mask.setPixel(1, 0, 0xff000000U);
    mask.setPixel(2, 0, 0xff000000U);
    QImage sprite(3, 1, QImage::Format_RGB32);
    sprite.setPixel(0, 0, 0xff000000U);
    sprite.setPixel(1, 0, 0xffff0000U);
    sprite.setPixel(2, 0, 0xff0000ffU);
    // White in the mask keeps the green under the sprite's black pixel, which then inverts
    // nothing. Black clears the other two pixels to 0, so the sprite's colours come through
    // unchanged.
    Blit(dst, 0, 0, 3, 1, mask, 0, 0, Rop::And);
    Blit(dst, 0, 0, 3, 1, sprite, 0, 0, Rop::Invert);
    EXPECT_EQ(dst.pixel(0, 0), 0xff00ff00U);
    EXPECT_EQ(dst.pixel(1, 0), 0xffff0000U);
    EXPECT_EQ(dst.pixel(2, 0), 0xff0000ffU);

    QImage mirrored = Filled(3, 1, 0xff000000U);
    // The last argument mirrors the sprite: black, red, blue is drawn as blue, red, black.
    Blit(mirrored, 0, 0, 3, 1, sprite, 0, 0, Rop::Copy, true);
    EXPECT_EQ(mirrored.pixel(0, 0), 0xff0000ffU);
    EXPECT_EQ(mirrored.pixel(2, 0), 0xff000000U);
    // Off the edges: clipped, not a crash.
    Blit(mirrored, -2, -5, 10, 10, sprite, -1, 0, Rop::Copy, true);
    Blit(mirrored, 0, 0, 3, 1, QImage(), 0, 0, Rop::Copy);
}

}  // namespace
}  // namespace ovanta
