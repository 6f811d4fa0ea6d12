/*
 * Rebuilds the card sprites from a folder that is empty or holds synthetic sheets, and checks
 * which slots and masks come out for three table setups. The PictureLoader supplies the pictures
 * and remembers the missing ones, while TableSurfaces carries the sprites and the dirty flag from
 * one rebuild to the next. Sprites are made again only while that flag is set, so the tests set or
 * clear it by hand between calls.
 */
#include <gtest/gtest.h>

#include "graphics/SpriteBuilder.h"
#include "graphics/SyntheticSheets.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

TEST(SpriteBuilderTest, BuildsSlotsAndEdgeMasksFromTheSheets) {
    testing::TempFolder folder;
    const CardSetInputs in{1, 800, false, false, false, {84, 115}};
    testing::WriteSyntheticSheets(folder.Path(), in);
    std::vector<std::string> messages;
    PictureLoader pictures(folder.Path(), [&messages](const std::string& m) { messages.push_back(m); });
    TableSurfaces t;
    const CardSetMetrics m = RebuildCards(t, pictures, in);

    EXPECT_EQ(t.cardarea.size(), QSize(115, 115));
    EXPECT_EQ(t.cardareah.size(), QSize(84, 12));
    EXPECT_EQ(t.cardareav.size(), QSize(12, 84));
    EXPECT_EQ(t.set0bmpch.width(), 13 * (m.ChipSize.Width + 1) + 1);
    EXPECT_FALSE(t.Slots[HandDC].isNull());   // class 1 has the dealer's hand
    EXPECT_TRUE(t.Slots[BigPipDC].isNull());  // Head-On only
    // The corner mask: felt shows at the very corner, the card just inside it.
    EXPECT_EQ(qGray(t.cardareah.pixel(0, 0)), 255);
    // For an 84 wide card the sheet's corner radius is max(3, 84 / 12) = 7, so down a straight
    // left edge row 11 would already be black. White there means the strip's last row meets a
    // rounded corner again.
    EXPECT_EQ(qGray(t.cardareah.pixel(40, 3)), 0);
    EXPECT_EQ(qGray(t.cardareah.pixel(0, 11)), 255);

    // The files not written came as placeholders, one message each, even over two rebuilds.
    const std::size_t first = messages.size();
    EXPECT_GT(first, 0U);
    EXPECT_TRUE(pictures.IsMissing("set1am.bmp"));
    RebuildCards(t, pictures, in);
    EXPECT_EQ(messages.size(), first);
}

TEST(SpriteBuilderTest, SmallestClassLoadsNoHandAndACleanDirtyFlagKeepsTheSprites) {
    testing::TempFolder folder;
    PictureLoader pictures(folder.Path(), nullptr);
    TableSurfaces t;
    RebuildCards(t, pictures, {0, 640, false, false, false, {67, 92}});
    EXPECT_TRUE(t.Slots[HandDC].isNull());
    EXPECT_FALSE(t.Slots[FaceDC].isNull());
    t.CardsDirty = false;
    // The emptied slot is the probe: had the second rebuild run, it would hold a picture again.
    t.Slots[FaceDC] = QImage();
    RebuildCards(t, pictures, {0, 640, false, false, false, {67, 92}});
    EXPECT_TRUE(t.Slots[FaceDC].isNull());
}

TEST(SpriteBuilderTest, WarpedCardOnlyOnTheHeadOnTableAt1024AndOnlyFromItsFile) {
    testing::TempFolder folder;
    PictureLoader pictures(folder.Path(), nullptr);
    TableSurfaces t;
    const CardSetInputs headOn{2, 1024, false, true, false, {168, 230}};
    RebuildCards(t, pictures, headOn);
    EXPECT_TRUE(t.warp.isNull());  // no file: no overlay, not a placeholder

    QImage warp(169, 230, QImage::Format_RGB32);
    warp.fill(Qt::magenta);
    ASSERT_TRUE(warp.save(QString::fromStdString((folder.Path() / "warp.bmp").string())));
    // A new loader, because the first one has already looked for warp.bmp and found nothing.
    PictureLoader withFile(folder.Path(), nullptr);
    t.CardsDirty = true;
    RebuildCards(t, withFile, headOn);
    EXPECT_EQ(t.warp.size(), QSize(169, 230));
    t.CardsDirty = true;
    RebuildCards(t, withFile, {2, 1024, false, false, false, {107, 147}});
    EXPECT_TRUE(t.warp.isNull());
}

}  // namespace
}  // namespace ovanta
