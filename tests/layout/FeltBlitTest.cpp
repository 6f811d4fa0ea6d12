/*
 * Pins down how FeltBlit copies a picture onto a felt: mirroring for negative sizes, stretching,
 * the And and Invert steps of masked drawing, and clipping at the felt and at the picture. Each
 * test blits small pictures with known colours onto a fresh green felt and reads single pixels
 * back, where plain green means nothing was drawn.
 */
#include <gtest/gtest.h>

#include "layout/FeltBlit.h"
#include "layout/LayoutInputs.h"

namespace ovanta {

namespace {

const QRgb kFelt = qRgb(0, 128, 0);

QImage Felt(int w = 12, int h = 6) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kFelt);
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

// The column at to is left out, so 5 to 11 gives six pixels.
std::vector<QRgb> Row(const QImage& image, int y, int from, int to) {
    std::vector<QRgb> row;
    for (int x = from; x < to; ++x)
        row.push_back(image.pixel(x, y));
    return row;
}

// A width of -4 from x = 10 fills columns 9 down to 6: source pixel 0 lands on 9 and pixel 3 on 6.
// Column 10 itself stays felt.
TEST(FeltBlit, NegativeWidthMirrorsLeftwardsFromTheCorner) {
    QImage felt = Felt();
    FeltBlit(felt, 10, 2, -4, 1, Strip(), 4, 1, Rop::Copy);
    const QImage s = Strip();
    EXPECT_EQ(Row(felt, 2, 5, 11),
              (std::vector<QRgb>{kFelt, s.pixel(3, 0), s.pixel(2, 0), s.pixel(1, 0), s.pixel(0, 0), kFelt}));
}

TEST(FeltBlit, NegativeHeightRunsUpwardsFromTheRow) {
    QImage column(1, 3, QImage::Format_RGB32);
    column.setPixel(0, 0, qRgb(1, 1, 1));
    column.setPixel(0, 1, qRgb(2, 2, 2));
    column.setPixel(0, 2, qRgb(3, 3, 3));
    QImage felt = Felt();
    FeltBlit(felt, 0, 5, 1, -3, column, 1, 3, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 5), kFelt);
    EXPECT_EQ(felt.pixel(0, 4), qRgb(1, 1, 1));
    EXPECT_EQ(felt.pixel(0, 2), qRgb(3, 3, 3));
}

TEST(FeltBlit, StretchingRepeatsPixels) {
    QImage felt = Felt();
    FeltBlit(felt, 0, 0, 8, 2, Strip(), 4, 1, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(felt.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(felt.pixel(7, 0), qRgb(255, 255, 255));
    EXPECT_EQ(felt.pixel(8, 0), kFelt);
}

TEST(FeltBlit, MaskThenPictureShowsThePictureWhereTheMaskIsBlack) {
    QImage mask(2, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, qRgb(255, 255, 255));
    mask.setPixel(1, 0, qRgb(0, 0, 0));
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(200, 10, 10));
    QImage felt = Felt();
    // The mask must come first: And with white keeps the felt and And with black clears it to
    // zero. Invert then leaves the felt under black picture pixels and sets the cleared pixel to
    // the picture's colour.
    FeltBlit(felt, 3, 3, 2, 1, mask, 2, 1, Rop::And);
    FeltBlit(felt, 3, 3, 2, 1, picture, 2, 1, Rop::Invert);
    EXPECT_EQ(felt.pixel(3, 3), kFelt);
    EXPECT_EQ(felt.pixel(4, 3), qRgb(200, 10, 10));
    EXPECT_EQ(qAlpha(felt.pixel(4, 3)), 255);
}

TEST(FeltBlit, PastThePictureTheFeltStays) {
    QImage black(2, 2, QImage::Format_RGB32);
    black.fill(Qt::black);
    QImage felt = Felt();
    // A mask copied 4 wider and higher than the picture: only its own pixels clear the felt.
    FeltBlit(felt, 0, 0, 6, 6, black, 6, 6, Rop::And);
    EXPECT_EQ(felt.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(felt.pixel(2, 2), kFelt);
    // An opaque copy draws only the picture's own part, next to the corner it grows from.
    QImage felt2 = Felt();
    // Eight source columns are squeezed into six. Counting from the corner, column 3 (x = 2) reads
    // source 3 x 8 / 6 = 4, just past the four-pixel strip.
    FeltBlit(felt2, 6, 6, -6, -6, Strip(), 8, 1, Rop::Copy);
    EXPECT_EQ(felt2.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(felt2.pixel(2, 5), kFelt);
}

TEST(FeltBlit, OffTheEdgesAndEmptyPicturesDrawNothingAndDoNotFault) {
    QImage felt = Felt();
    // Starting at x = -2, the first visible column shows source pixel 2, blue.
    FeltBlit(felt, -2, -1, 4, 3, Strip(), 4, 1, Rop::Copy);
    EXPECT_EQ(felt.pixel(0, 0), qRgb(0, 0, 255));
    FeltBlit(felt, 100, 100, 4, 1, Strip(), 4, 1, Rop::Copy);
    FeltBlit(felt, 0, 0, 4, 1, QImage(), 4, 1, Rop::Copy);
    // A source width of zero leaves no ratio to scale by.
    FeltBlit(felt, 0, 0, 4, 1, Strip(), 0, 1, Rop::Copy);
    EXPECT_EQ(felt.pixel(5, 5), kFelt);
}

TEST(FeltBlit, ColourRefIsRedGreenBlueFromTheLowByte) {
    EXPECT_EQ(FromColorRef(Rgb(254, 246, 190)), QColor(254, 246, 190));
}

}  // namespace

}  // namespace ovanta
