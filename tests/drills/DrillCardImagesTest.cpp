#include <gtest/gtest.h>

#include <QImage>

#include "drills/ChipQuestion.h"
#include "drills/DrillCardImages.h"
#include "engine/CardNicknames.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerRecord.h"
#include "platform/ProgramFolder.h"
#include "support/ChipLooks.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

const QColor kFelt(0, 255, 0);

QImage Felt(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(kFelt);
    return picture;
}

TEST(DrillCardImages, CardsAreDrawnOnTheDrillsPictureAtEachSizeClass) {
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
        const int w = c.Card.Width;
        const int h = c.Card.Height;
        QImage picture = Felt(3 * h, 2 * h);
        const int sx = 2 * h;  // the sideways card's upright box
        images.DrawCards(picture, "frmcount", {{10, 1, 5, 5, false}, {11, 13, sx, 5, true}});
        // The upright card fills its box but for the rounded corners, which show the felt.
        EXPECT_EQ(picture.pixelColor(5, 5), kFelt);
        EXPECT_NE(picture.pixelColor(5 + w / 2, 5 + h / 2), kFelt);
        EXPECT_EQ(picture.pixelColor(5 + w + 1, 5 + h / 2), kFelt);
        // The sideways card is h wide and w high, centred on its upright box, on its bottom edge.
        const int left = sx - (h - w + 1) / 2;
        const int top = 5 + h - w;
        EXPECT_EQ(picture.pixelColor(sx + w / 2, 5 + 2), kFelt);
        EXPECT_NE(picture.pixelColor(left + 2, top + w / 2), kFelt);
        EXPECT_NE(picture.pixelColor(left + h - 3, top + w / 2), kFelt);
        EXPECT_EQ(picture.pixelColor(left + h + 1, top + w / 2), kFelt);
        EXPECT_EQ(picture.pixelColor(left, top), kFelt);
    }
}

TEST(DrillCardImages, EachCardShowsWhatItIsAndLaterCardsLieOnTop) {
    DrillCardImages images(ProgramFolder::Locate());
    images.SetSizeClass(1);
    const auto drawn = [&](std::vector<DrillTableCard> cards) {
        QImage picture = Felt(300, 200);
        images.DrawCards(picture, "frmflash", cards);
        return picture;
    };
    const QImage ace = drawn({{10, 1, 10, 10}});
    EXPECT_NE(ace, drawn({{10, 26, 10, 10}}));
    const QImage back = drawn({{9, 1, 10, 10, false, false}});
    EXPECT_NE(back, ace);
    EXPECT_NE(back, Felt(300, 200));
    // The same cards drawn again give the same picture: drawing keeps nothing of the last call.
    EXPECT_EQ(drawn({{10, 1, 10, 10}}), ace);
    // A card over another shows the card below in its rounded corners, not the felt.
    const QImage both = drawn({{10, 1, 10, 10}, {11, 2, 20, 10}});
    EXPECT_NE(ace.pixelColor(20, 10), kFelt);
    EXPECT_EQ(both.pixelColor(20, 10), ace.pixelColor(20, 10));
    // A slot or a card out of range draws nothing.
    EXPECT_EQ(drawn({{10, 0, 10, 10}, {10, 53, 10, 10}, {-1, 1, 10, 10}, {481, 1, 10, 10}}), Felt(300, 200));
}

// The drills' cards wear the player's card look as the table's do, read at every card: the
// nickname across the top edge, blank faces, and no corner numbers (no Stand button is open in a
// drill). A drill without a player draws plain cards.
TEST(DrillCardImages, CardsWearThePlayersCardLook) {
    PlayerRecord player;
    FillDefaultNicknamesOnce(player);
    DrillCardImages images(ProgramFolder::Locate(), &player);
    DrillCardImages plainImages(ProgramFolder::Locate());
    images.SetSizeClass(1);
    plainImages.SetSizeClass(1);
    const int w = images.CardSize().Width;
    const int h = images.CardSize().Height;
    const auto drawn = [&](DrillCardImages& set, int code, bool sideways = false) {
        QImage picture = Felt(2 * h, 2 * h);
        set.DrawCards(picture, "frmcount", {{10, code, 0, 0, sideways}});
        return picture;
    };
    const auto top = [&](const QImage& card) { return card.copy(0, 0, w, 20); };
    const auto rest = [&](const QImage& card) { return card.copy(0, 20, w, h - 20); };
    const QImage plain = drawn(plainImages, 13);  // King of Spades, "kiss"
    EXPECT_EQ(drawn(images, 13), plain);

    player.BrandCardsWithNames = -1;
    const QImage branded = drawn(images, 13);
    EXPECT_NE(top(branded), top(plain));
    EXPECT_EQ(rest(branded), rest(plain));
    EXPECT_NE(drawn(images, 13, true), drawn(plainImages, 13, true));  // sideways too
    StoreNickname(player, 0, 12, "");
    EXPECT_EQ(drawn(images, 13), plain);  // an empty name prints nothing
    player.BrandCardsWithNames = 0;

    SetOption(player, Opt::NoNumbersOnCards, true);
    const QImage numberless = drawn(images, 13);
    EXPECT_NE(numberless, plain);
    EXPECT_EQ(numberless.copy(w / 3, h / 3, w / 3, h / 3), plain.copy(w / 3, h / 3, w / 3, h / 3));
    SetOption(player, Opt::NoNumbersOnCards, false);

    player.BlankCards = -1;
    EXPECT_EQ(drawn(images, 1), drawn(images, 26));  // no pips, courts or numbers: all alike
    EXPECT_NE(drawn(images, 1), drawn(plainImages, 1));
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
        // Each face shows its value as the rack at the table shows it.
        EXPECT_EQ(test::ChipValueShown(target, QRect(10, 10, 66, 50), kFelt.rgb()),
                  kChipValues[static_cast<std::size_t>(face)]);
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
    QImage picture = Felt(200, 200);
    images.DrawCards(picture, "frmcount", {{10, 1, 10, 10}});
    EXPECT_EQ(picture, Felt(200, 200));
    EXPECT_EQ(images.ChipSize(), PixelSize{});
    QImage target(80, 60, QImage::Format_RGB32);
    EXPECT_FALSE(images.PutChip(target, 0, 0, 1, 0));
}

}  // namespace
}  // namespace ovanta
