/*
 * Draws tiny pictures onto a plain green felt and reads single pixels back to pin down how
 * StretchBlit maps source to target. A negative width or height makes the target grow left or up
 * from its corner, which mirrors the picture, and a size unlike the source's repeats or skips
 * pixels. Further tests put a mask and then a picture in the same place, the two-step way a sprite
 * with transparency is drawn. The last ones reach past the source or the target, where the felt
 * must stay as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/RasterOp.h"

namespace ovanta {

namespace {

const QRgb kBlitFelt = qRgb(0, 128, 0);

QImage Felt(int w = 12, int h = 6) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kBlitFelt);
    return image;
}

// A row of four colours: red, green, blue, white.
QImage Strip() {
    QImage strip(4, 1, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    for (int x = 0; x < 4; ++x)
        strip.setPixel(x, 0, colours[x]);
    return strip;
}

// Reads the columns from "from" up to but not including "to", so a range one wider on both sides
// also shows that the neighbours were left alone.
std::vector<QRgb> Row(const QImage& image, int y, int from, int to) {
    std::vector<QRgb> row;
    for (int x = from; x < to; ++x)
        row.push_back(image.pixel(x, y));
    return row;
}

TEST(StretchBlit, NegativeWidthMirrorsLeftwardsFromTheCorner) {
    QImage felt = Felt();
    // Corner 10 with width -4 covers columns 6 to 9. Source column 0 lands next to the corner at 9
    // and column 3 at 6, while column 10 itself is not drawn.
    StretchBlit(felt, {10, 2, -4, 1}, Strip(), {0, 0, 4, 1}, Rop::Copy);
    const QImage s = Strip();
    EXPECT_EQ(Row(felt, 2, 5, 11), (std::vector<QRgb>{kBlitFelt, s.pixel(3, 0), s.pixel(2, 0), s.pixel(1, 0),
                                                      s.pixel(0, 0), kBlitFelt}));
}

TEST(StretchBlit, NegativeHeightRunsUpwardsFromTheRow) {
    QImage column(1, 3, QImage::Format_RGB32);
    column.setPixel(0, 0, qRgb(1, 1, 1));
    column.setPixel(0, 1, qRgb(2, 2, 2));
    column.setPixel(0, 2, qRgb(3, 3, 3));
    QImage felt = Felt();
    // Corner 5 with height -3 covers rows 2 to 4: source row 0 goes to row 4 and source row 2 to
    // row 2.
    StretchBlit(felt, {0, 5, 1, -3}, column, {0, 0, 1, 3}, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 5), kBlitFelt);
    EXPECT_EQ(felt.pixel(0, 4), qRgb(1, 1, 1));
    EXPECT_EQ(felt.pixel(0, 2), qRgb(3, 3, 3));
}

TEST(StretchBlit, NegativeSizesAtTheFarCornerTurnAWholePicture) {
    // The 2 x 2 picture turned by 180 degrees fills a 2 x 2 target exactly from its far corner.
    QImage square(2, 2, QImage::Format_RGB32);
    square.setPixel(0, 0, qRgb(1, 0, 0));
    square.setPixel(1, 0, qRgb(2, 0, 0));
    square.setPixel(0, 1, qRgb(3, 0, 0));
    square.setPixel(1, 1, qRgb(4, 0, 0));
    QImage target(2, 2, QImage::Format_RGB32);
    target.fill(kBlitFelt);
    // The corner (2, 2) lies one past the last pixel (1, 1), since a negative size leaves out the
    // corner it starts from.
    StretchBlit(target, {2, 2, -2, -2}, square, {0, 0, 2, 2}, Rop::Copy);
    EXPECT_EQ(target.pixel(0, 0), qRgb(4, 0, 0));
    EXPECT_EQ(target.pixel(1, 0), qRgb(3, 0, 0));
    EXPECT_EQ(target.pixel(1, 1), qRgb(1, 0, 0));
}

TEST(StretchBlit, SourceCornerOtherThanTheOrigin) {
    QImage felt = Felt();
    // Width -2 from column 0 covers columns -2 and -1, which are off the felt, so pixel (0, 0)
    // keeps its colour.
    StretchBlit(felt, {0, 0, -2, 1}, Strip(), {1, 0, 2, 1}, Rop::Copy);
    StretchBlit(felt, {6, 0, 2, 1}, Strip(), {2, 0, 2, 1}, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 0), kBlitFelt);
    EXPECT_EQ(felt.pixel(6, 0), qRgb(0, 0, 255));
    EXPECT_EQ(felt.pixel(7, 0), qRgb(255, 255, 255));
    // The same mirrored copy started at column 2 now fits: source column 1 (green) goes to target
    // column 1, and source column 2 (blue) to column 0.
    StretchBlit(felt, {2, 1, -2, 1}, Strip(), {1, 0, 2, 1}, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(felt.pixel(1, 1), qRgb(0, 255, 0));
}

TEST(StretchBlit, StretchingRepeatsPixels) {
    QImage felt = Felt();
    // Each source column fills two target columns, so 0 and 1 are red and 7 is white, and the
    // single source row fills both target rows.
    StretchBlit(felt, {0, 0, 8, 2}, Strip(), {0, 0, 4, 1}, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(felt.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(felt.pixel(7, 0), qRgb(255, 255, 255));
    EXPECT_EQ(felt.pixel(8, 0), kBlitFelt);
}

TEST(StretchBlit, MaskThenPictureShowsThePictureWhereTheMaskIsBlack) {
    QImage mask(2, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, qRgb(255, 255, 255));
    mask.setPixel(1, 0, qRgb(0, 0, 0));
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(200, 10, 10));
    QImage felt = Felt();
    // The mask must go first: And keeps the felt under white and clears it to 0 under black, and
    // inverting 0 with the picture then gives the picture's own colour.
    StretchBlit(felt, {3, 3, 2, 1}, mask, {0, 0, 2, 1}, Rop::And);
    StretchBlit(felt, {3, 3, 2, 1}, picture, {0, 0, 2, 1}, Rop::Invert);
    EXPECT_EQ(felt.pixel(3, 3), kBlitFelt);
    EXPECT_EQ(felt.pixel(4, 3), qRgb(200, 10, 10));
    EXPECT_EQ(qAlpha(felt.pixel(4, 3)), 255);
}

// A soft mask keeps the felt in proportion and the premultiplied picture adds the rest, so a half
// covered edge pixel is half felt, half picture; past the picture the felt stays.
TEST(StretchBlit, SoftMaskThenPremultipliedPictureBlendsTheEdge) {
    QImage mask(3, 1, QImage::Format_RGB32);
    QImage picture(3, 1, QImage::Format_RGB32);
    const int keep[] = {255, 128, 0};
    for (int x = 0; x < 3; ++x) {
        mask.setPixel(x, 0, qRgb(keep[x], keep[x], keep[x]));
        // For keep 128 the cover is 127, so the picture holds 200 * 127 / 255 = 99 and 20 * 127 /
        // 255 = 9. The mask leaves 128 * 128 / 255 = 64 of the felt's green, which makes (99, 73,
        // 0).
        const int cover = 255 - keep[x];
        picture.setPixel(x, 0, qRgb(200 * cover / 255, 20 * cover / 255, 0));
    }
    QImage felt = Felt();
    StretchBlit(felt, {3, 3, 4, 1}, mask, {0, 0, 4, 1}, Rop::Multiply);
    StretchBlit(felt, {3, 3, 4, 1}, picture, {0, 0, 4, 1}, Rop::Add);
    EXPECT_EQ(Row(felt, 3, 2, 8), (std::vector<QRgb>{kBlitFelt, kBlitFelt, qRgb(99, 9 + 64, 0),
                                                     qRgb(200, 20, 0), kBlitFelt, kBlitFelt}));
    EXPECT_EQ(qAlpha(felt.pixel(5, 3)), 255);
}

TEST(StretchBlit, PastThePictureTheFeltStays) {
    QImage black(2, 2, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage felt = Felt();
    // A mask copied 4 wider and higher than the picture: only its own pixels clear the felt.
    StretchBlit(felt, {0, 0, 6, 6}, black, {0, 0, 6, 6}, Rop::And);
    EXPECT_EQ(felt.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(felt.pixel(2, 2), kBlitFelt);
    // An opaque copy draws only the picture's own part, next to the corner it grows from.
    QImage felt2 = Felt();
    // Eight source columns shrink into six. Target column 5 shows source column 0, but column 2 is
    // three steps from the corner and reads source column 3 * 8 / 6 = 4, one past the strip.
    StretchBlit(felt2, {6, 6, -6, -6}, Strip(), {0, 0, 8, 1}, Rop::Copy);
    EXPECT_EQ(felt2.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(felt2.pixel(2, 5), kBlitFelt);
}

TEST(StretchBlit, OffTheEdgesAndEmptyPicturesDrawNothingAndDoNotFault) {
    QImage felt = Felt();
    // The target starts two columns off the left edge, so felt column 0 shows source column 2,
    // which is blue.
    StretchBlit(felt, {-2, -1, 4, 3}, Strip(), {0, 0, 4, 1}, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 0), qRgb(0, 0, 255));
    StretchBlit(felt, {100, 100, 4, 1}, Strip(), {0, 0, 4, 1}, Rop::Copy);
    StretchBlit(felt, {0, 0, 4, 1}, QImage(), {0, 0, 4, 1}, Rop::Copy);
    StretchBlit(felt, {0, 0, 4, 1}, Strip(), {0, 0, 0, 1}, Rop::Copy);
    EXPECT_EQ(felt.pixel(5, 5), kBlitFelt);
}

}  // namespace

}  // namespace ovanta
