#include <gtest/gtest.h>

#include <QImage>

#include "drills/DrillCardImages.h"
#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

const QColor kFelt(0, 255, 0);

TEST(DrillCardImages, FacesComeFromTheCardPicturesAtEachSizeClass) {
    DrillCardImages images(ProgramFolder::Locate());
    struct Case {
        int SizeClass;
        PixelSize Card;
    };
    for (const Case c : {Case{0, {67, 92}}, Case{1, {84, 115}}, Case{2, {107, 147}}, Case{3, {168, 230}}}) {
        SCOPED_TRACE(c.SizeClass);
        images.SetSizeClass(c.SizeClass);
        ASSERT_TRUE(images.Usable());
        EXPECT_EQ(images.CardSize(), c.Card);
        const QImage& upright = images.Face(1, false, kFelt);
        ASSERT_EQ(upright.size(), QSize(c.Card.Width, c.Card.Height));
        // The rounded corner shows the felt; the middle of the card does not.
        EXPECT_EQ(upright.pixelColor(0, 0), kFelt);
        EXPECT_NE(upright.pixelColor(c.Card.Width / 2, c.Card.Height / 2), kFelt);
        const QImage& sideways = images.Face(13, true, kFelt);
        EXPECT_EQ(sideways.size(), QSize(c.Card.Height, c.Card.Width));
        EXPECT_EQ(sideways.pixelColor(0, 0), kFelt);
    }
    // Two cards differ, the back is a picture of its own; a card out of range gives no picture.
    images.SetSizeClass(2);
    EXPECT_NE(images.Face(1, false, kFelt), images.Face(26, false, kFelt));
    EXPECT_FALSE(images.Face(0, false, kFelt).isNull());
    EXPECT_NE(images.Face(0, false, kFelt), images.Face(1, false, kFelt));
    EXPECT_TRUE(images.Face(-1, false, kFelt).isNull());
    EXPECT_TRUE(images.Face(53, false, kFelt).isNull());
}

TEST(DrillCardImages, ChipsOfTheLargestClassAreTheChipDrillsChips) {
    DrillCardImages images(ProgramFolder::Locate());
    images.SetSizeClass(3);
    ASSERT_EQ(images.ChipSize(), (PixelSize{66, 50}));
    QImage target(100, 80, QImage::Format_RGB32);
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        target.fill(kFelt);
        ASSERT_TRUE(images.PutChip(target, 10, 10, face, 0));
        EXPECT_NE(target.pixelColor(10 + 33, 10 + 20), kFelt);
        EXPECT_EQ(target.pixelColor(5, 5), kFelt);  // nothing outside the chip
    }
    EXPECT_FALSE(images.PutChip(target, 0, 0, 7, 0));
    // Two faces differ.
    QImage one(66, 50, QImage::Format_RGB32);
    QImage six(66, 50, QImage::Format_RGB32);
    one.fill(kFelt);
    six.fill(kFelt);
    images.PutChip(one, 0, 0, 1, 0);
    images.PutChip(six, 0, 0, 6, 0);
    EXPECT_NE(one, six);
}

TEST(DrillCardImages, MissingPicturesLeaveTheSetUnusable) {
    testing::TempFolder empty;
    DrillCardImages images(empty.Path());
    images.SetSizeClass(2);
    EXPECT_FALSE(images.Usable());
    EXPECT_EQ(images.CardSize(), PixelSize{});
    EXPECT_TRUE(images.Face(1, false, kFelt).isNull());
    EXPECT_EQ(images.ChipSize(), PixelSize{});
    QImage target(80, 60, QImage::Format_RGB32);
    EXPECT_FALSE(images.PutChip(target, 0, 0, 1, 0));
}

}  // namespace
}  // namespace ovanta
