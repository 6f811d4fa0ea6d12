/*
 * Draws whole felts and checks single pixels against positions worked out by hand. The tests write
 * small marker pictures into a temporary folder, or leave it empty, choose a table format, size
 * class and options through MakeInputs, and hand both to Compose, which returns the layout
 * together with the image. They then sample just inside and just outside an expected edge, so a
 * shift of one pixel fails. Felt and ring colours are taken from the layout under test, so a new
 * table colour needs no change here. The last test needs no felt and checks just the colour
 * conversion.
 */
#include <gtest/gtest.h>

#include "graphics/FeltBuild.h"
#include "graphics/FeltCanvas.h"
#include "layout/FeltTestSupport.h"
#include "layout/LayoutTestSupport.h"

namespace ovanta {

namespace {

namespace O = Opt;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

struct Composed {
    TableLayout Layout;
    QImage Felt;
};

// The layout has to be built first, because ComposeFelt draws from it. BuildTableLayout reports
// through a string, where empty means success; the check is an EXPECT, so a failure is recorded
// and the felt is still drawn. Messages about pictures end with the local recorder, so a picture
// absent from the fixture fails no test by itself.
Composed Compose(const LayoutInputs& in, const PictureFixture& fixture) {
    Composed c;
    EXPECT_EQ(BuildTableLayout(in, c.Layout), "");
    RecordedPictures pictures(fixture.Folder());
    c.Felt = ComposeFelt(in, c.Layout, pictures.Pictures);
    return c;
}

// The bare table colour, used as the sign that nothing was drawn at a pixel. QColor::rgb() gives
// full alpha, as does reading a pixel of an opaque image, so the two compare directly.
QRgb Felt(const TableLayout& t) {
    return FromColorRef(t.TableBackColor).rgb();
}

TEST(FeltTop, LogoCentredAndInsuranceOneColumnNarrower) {
    PictureFixture fixture;
    fixture.Solid("ov.bmp", 290, 20, Qt::red);
    fixture.Solid("back6ar.bmp", 10, 5, Qt::blue);
    const Composed wide = Compose(MakeInputs(3, 1), fixture);
    // The unscaled left edge is (800 - 290) / 2 = 255. The row product is 12.5 and the picture
    // starts on row 12, which the felt pixel on row 11 confirms.
    EXPECT_EQ(wide.Felt.pixel(263, 12), kRed);  // round(255 x 1.03), 10 x 1.25
    EXPECT_EQ(wide.Felt.pixel(262, 12), Felt(wide.Layout));
    EXPECT_EQ(wide.Felt.pixel(263, 11), Felt(wide.Layout));

    const Composed small = Compose(MakeInputs(3, 0, {O::Insurance, O::HeadOn}), fixture);
    // The picture is 10 by 5, but columns 53 to 61 make 9 and rows 150 to 154 make 5: the last
    // column is left out and the height is kept.
    EXPECT_EQ(small.Felt.pixel(53, 150), kBlue);
    EXPECT_EQ(small.Felt.pixel(61, 154), kBlue);
    EXPECT_EQ(small.Felt.pixel(62, 150), Felt(small.Layout));
    EXPECT_NE(small.Felt.pixel(320, 12), kRed);  // no logo in Head-On
}

TEST(FeltTop, HeadOnInsuranceMovesUpAndTheLargeTableGetsItEnlarged) {
    PictureFixture fixture;
    fixture.Solid("back7ar.bmp", 41, 8, Qt::blue);
    const Composed headOn = Compose(MakeInputs(3, 1, {O::Insurance, O::HeadOn}), fixture);
    // Columns 66 to 97 are the 32 of the stretched width and rows 98 to 103 its 6, so the samples
    // cover the first and last corner.
    EXPECT_EQ(headOn.Felt.pixel(66, 98), kBlue);
    EXPECT_EQ(headOn.Felt.pixel(66, 97), Felt(headOn.Layout));
    // 800 wide: stretched to round(41 x 0.8 - 1) = 32 by 6.
    EXPECT_EQ(headOn.Felt.pixel(97, 103), kBlue);
    EXPECT_EQ(headOn.Felt.pixel(98, 98), Felt(headOn.Layout));

    const Composed large = Compose(MakeInputs(3, 3, {O::Insurance}), fixture);
    EXPECT_EQ(large.Felt.pixel(106, 300), kBlue);  // round(53 x 2), 150 x 2
    EXPECT_EQ(large.Felt.pixel(155, 309), kBlue);  // 40 x 5/4 = 50 wide, 10 high
    EXPECT_EQ(large.Felt.pixel(156, 300), Felt(large.Layout));
}

TEST(FeltTop, WedgeAlongTheTopEdgeUnlessTheHelperIsHidden) {
    PictureFixture fixture;
    fixture.Solid("wedge1.bmp", 100, 30, Qt::black);
    const Composed shown = Compose(MakeInputs(3, 1, {O::UltraReal}), fixture);
    // The 104 is the 100 wide picture plus a margin of 4, so it starts at 348 - 2 = 346 and its
    // last column is 346 + 99 = 445.
    EXPECT_EQ(shown.Felt.pixel(346, 0), qRgb(0, 0, 0));  // (800 - 104) / 2 - 2
    EXPECT_EQ(shown.Felt.pixel(445, 29), qRgb(0, 0, 0));
    EXPECT_EQ(shown.Felt.pixel(345, 0), Felt(shown.Layout));
    EXPECT_EQ(shown.Felt.pixel(446, 0), Felt(shown.Layout));  // the margin leaves the felt
    const Composed hidden = Compose(MakeInputs(3, 1, {O::UltraReal, O::HelperHidden}), fixture);
    EXPECT_EQ(hidden.Felt.pixel(346, 0), Felt(hidden.Layout));
}

TEST(FeltTop, BottomBandHalvesMeetOnePixelInFromTheRightEdge) {
    PictureFixture fixture;
    fixture.Solid("back5ar.bmp", 320, 40, Qt::black);
    fixture.Solid("back5a.bmp", 320, 40, Qt::red);
    const Composed c = Compose(MakeInputs(3, 0), fixture);
    EXPECT_EQ(c.Felt.pixel(0, 400), kRed);
    // Two halves of 320 that share a column cover 320 + 320 - 1 = 639 columns, 0 to 638, which
    // leaves column 639 of the 640 to the felt.
    EXPECT_EQ(c.Felt.pixel(638, 439), kRed);
    EXPECT_EQ(c.Felt.pixel(639, 430), Felt(c.Layout));
    EXPECT_EQ(c.Felt.pixel(0, 399), Felt(c.Layout));
    // Head-On has no band.
    const Composed headOn = Compose(MakeInputs(3, 0, {O::HeadOn}), fixture);
    EXPECT_EQ(headOn.Felt.pixel(0, 430), Felt(headOn.Layout));
}

// The mirrored halves of a rail band share a column (bottom) or a row (side): it shows the band
// once, neither added twice nor cleared by the second half's mask.
TEST(FeltBands, TheHalvesSharedLineShowsTheBandOnce) {
    PictureFixture fixture;
    // No channel is 0 or 255, so both failures show: the band added twice would read 200, 40 + 40
    // = 80 and 40, and a cleared line would be black.
    const QRgb brown = qRgb(100, 40, 20);
    fixture.Solid("back5ar.bmp", 320, 40, Qt::black);
    fixture.Solid("back5a.bmp", 320, 40, QColor(brown));
    fixture.Solid("back4ar.bmp", 40, 221, Qt::black);
    fixture.Solid("back4a.bmp", 40, 221, QColor(brown));
    const Composed bottom = Compose(MakeInputs(3, 0), fixture);
    for (int x : {318, 319, 320})
        EXPECT_EQ(bottom.Felt.pixel(x, 430), brown) << x;
    for (int format : {4, 5}) {
        const Composed side = Compose(MakeInputs(format, 0), fixture);
        // Format 4 has its band at the right edge and format 5 at the left; five pixels in is well
        // within the 40 wide picture.
        const int x = format == 4 ? side.Felt.width() - 5 : 5;
        const int middle = side.Felt.height() / 2;
        for (int y : {middle - 2, middle - 1, middle, middle + 1})
            EXPECT_EQ(side.Felt.pixel(x, y), brown) << format << " " << y;
    }
}

TEST(FeltTop, MultipleActionTwoBetsDrawsNoThirdBox) {
    PictureFixture none;
    for (bool twoBets : {false, true}) {
        const Composed c =
            Compose(twoBets ? MakeInputs(6, 0, {O::MultipleAction1Or2Bets}) : MakeInputs(6, 0), none);
        // Entry 0 is the x of the seat's boxes, and entries 1 and 2 are the heights of two of
        // them. Going up by h, three quarters of the ring radius, reaches the top edge of a box.
        // The box at entry 1 must be there in both rounds, which shows that the option removes one
        // box and not the whole seat.
        const auto& seat5 = c.Layout.ActionBetPos[5];
        const int h = Round16(0.75 * c.Layout.RingRadius);
        const QRgb edge = c.Felt.pixel(seat5[0], seat5[2] - h);
        EXPECT_EQ(edge == FromColorRef(c.Layout.RingColor).rgb(), !twoBets);
        EXPECT_EQ(c.Felt.pixel(seat5[0], seat5[1] - h), FromColorRef(c.Layout.RingColor).rgb());
    }
}

TEST(FeltSide, FixedRingsMirrorAboutTheCentreLine) {
    PictureFixture none;
    const Composed left = Compose(MakeInputs(4, 0), none);
    const Composed right = Compose(MakeInputs(5, 0), none);
    const QRgb ring = FromColorRef(left.Layout.RingColor).rgb();
    // Centres (194, 20) and (584, 222) at the left, (446, 20) and (56, 222) at the right; radius 52.
    EXPECT_EQ(left.Felt.pixel(194, 72), ring);
    // At 640 wide a mirrored x is 640 - x: 194 becomes 446 and 584 becomes 56. The sampled ring
    // points mirror too, 532 against 108. The centre stays felt because the rings are not filled.
    EXPECT_EQ(left.Felt.pixel(584 - 52, 222), ring);
    EXPECT_EQ(right.Felt.pixel(446, 72), ring);
    EXPECT_EQ(right.Felt.pixel(56 + 52, 222), ring);
    EXPECT_EQ(left.Felt.pixel(194, 20), Felt(left.Layout));
}

TEST(FeltSide, RightInsuranceTurnedWithinItsCornerByMaskAndPicture) {
    PictureFixture fixture;
    // Mask black where the picture is, white at its second pixel, which the felt shows through.
    QImage mask(200, 40, QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setPixel(1, 0, qRgb(255, 255, 255));
    QImage pic(200, 40, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    pic.setPixel(0, 0, qRgb(255, 0, 0));
    pic.setPixel(1, 0, qRgb(0, 0, 0));
    fixture.Write("back9ar.bmp", mask);
    fixture.Write("back9am.bmp", pic);
    const Composed c = Compose(MakeInputs(2, 2, {O::Insurance}), fixture);
    EXPECT_EQ(c.Felt.pixel(810, 468), kRed);  // the picture's first pixel at the bottom-right limit
    EXPECT_EQ(c.Felt.pixel(809, 468), Felt(c.Layout));
    // The opposite corner: 810 - 199 = 611 and 468 - 39 = 429, so the 200 by 40 picture keeps its
    // size when turned by half a circle.
    EXPECT_EQ(c.Felt.pixel(611, 429), kBlue);
    EXPECT_EQ(c.Felt.pixel(811, 468), Felt(c.Layout));
    EXPECT_EQ(c.Felt.pixel(610, 429), Felt(c.Layout));
}

TEST(FeltSide, LeftInsuranceByMaskAndPictureExceptAt640) {
    PictureFixture fixture;
    QImage mask(41, 20, QImage::Format_RGB32);
    // Mask and picture differ from their fill only at the first pixel. Drawing through the mask
    // therefore changes just the corner, while a plain copy also brings the black around it, and
    // one sample further in tells the two apart.
    mask.fill(Qt::white);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    QImage pic(41, 20, QImage::Format_RGB32);
    pic.fill(Qt::black);
    pic.setPixel(0, 0, qRgb(255, 0, 0));
    fixture.Write("back9ar.bmp", mask);
    fixture.Write("back9am.bmp", pic);
    fixture.Write("back8ar.bmp", pic);
    // 640, 800, 1024 and 1280 wide: the corner at round(148 s), round(124 s).
    for (int sizeClass : {0, 1, 2, 3}) {
        const Composed c = Compose(MakeInputs(1, sizeClass, {O::Insurance}), fixture);
        const int x = c.Felt.width() == 640 ? 148 : Round16(c.Layout.FeltScale(148));
        const int y = c.Felt.width() == 640 ? 124 : Round16(c.Layout.FeltScale(124));
        SCOPED_TRACE(c.Felt.width());
        EXPECT_EQ(c.Felt.pixel(x, y), kRed);
        // A plain copy at 640 blackens the rest; elsewhere the white mask keeps the felt.
        EXPECT_EQ(c.Felt.pixel(x + 5, y + 5), c.Felt.width() == 640 ? qRgb(0, 0, 0) : Felt(c.Layout));
    }
}

TEST(BetCircles, SideRingsOnlyForTheGameInForce) {
    PictureFixture none;
    const Composed plain = Compose(MakeInputs(3, 0), none);
    const Composed overUnder = Compose(MakeInputs(3, 0, {O::OverUnder13}), none);
    const SideBetRing s = overUnder.Layout.SideBetPos[0];
    // The plain table is sampled at the same points, which means something only if both layouts
    // place the rings alike, so a difference stops the test here.
    ASSERT_EQ(s, plain.Layout.SideBetPos[0]);
    const QRgb ring = FromColorRef(overUnder.Layout.RingColor).rgb();
    // Radius round(33 / 2) = 16, pen 3.
    EXPECT_EQ(overUnder.Felt.pixel(s.SecondX + 16, s.RingY), ring);
    EXPECT_EQ(overUnder.Felt.pixel(s.FirstX - 16, s.RingY), ring);
    EXPECT_EQ(plain.Felt.pixel(s.SecondX + 16, s.RingY), Felt(plain.Layout));
    // A tournament draws none.
    LayoutInputs tournament = MakeInputs(3, 0, {O::OverUnder13});
    // Mode 0 selects a tournament; it does not switch it off.
    tournament.TournamentMode = 0;
    const Composed t = Compose(tournament, none);
    EXPECT_EQ(t.Felt.pixel(s.SecondX + 16, s.RingY), Felt(t.Layout));
}

TEST(BankPlate, DarkRedExceptHeadOn) {
    PictureFixture none;
    const Composed plain = Compose(MakeInputs(3, 0), none);
    const auto& p = plain.Layout.BankPlate;
    // The plate is held as left, top, right and bottom, so the averages give its middle. The
    // Head-On felt is sampled at this same point of the plain table.
    const int x = static_cast<int>((p[0] + p[2]) / 2);
    const int y = static_cast<int>((p[1] + p[3]) / 2);
    EXPECT_EQ(plain.Felt.pixel(x, y), qRgb(128, 0, 0));
    const Composed headOn = Compose(MakeInputs(3, 0, {O::HeadOn}), none);
    EXPECT_EQ(headOn.Felt.pixel(x, y), Felt(headOn.Layout));
    // Under the half-size felt the plate stays behind the half-size amount text.
    const Composed half = Compose(MakeInputs(3, 2, {O::HalfSizeFelt}), none);
    const auto& q = half.Layout.BankPlate;
    // The right edge must lie within the reduced felt, or the plate would be cut off at the
    // image's edge.
    EXPECT_LT(q[2], half.Layout.FeltSize.Width);
    EXPECT_EQ(half.Felt.pixel(static_cast<int>((q[0] + q[2]) / 2), static_cast<int>((q[1] + q[3]) / 2)),
              qRgb(128, 0, 0));
}

}  // namespace

TEST(FeltCanvas, ColourRefIsRedGreenBlueFromTheLowByte) {
    // Three unequal channels make a swap of red and blue show, which a grey would hide.
    EXPECT_EQ(FromColorRef(ColorRef(254, 246, 190)), QColor(254, 246, 190));
}

}  // namespace ovanta
