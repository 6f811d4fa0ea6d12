#include <gtest/gtest.h>

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "shuffle/ShoeTrackView.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

// A table-sized felt with the two shoe-track pictures at its edges and the magnifier open.
TEST(ShoeTrackView, PicturesAtTheTableEdgesWithTicksMarksAndTheMagnifier) {
    QWidget table;
    table.setObjectName(QStringLiteral("frmtableX"));
    table.resize(640, 480);
    table.setMouseTracking(true);  // as the table canvas
    table.setStyleSheet(QStringLiteral("background:#006400;"));
    DiscardTracker discards;
    DiscardSettings settings{.ShowMarked = true, .KeyCardSpan = 3, .BurnCards = 1};
    for (int k = 0; k < 120; ++k)
        discards.TrackDiscard(static_cast<std::int16_t>(k % 52 + 1), k % 17 == 9, settings);
    std::vector<std::int16_t> shoe(312), marks(312, 0);
    for (int i = 0; i < 312; ++i) {
        shoe[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i * 7) % 52 + 1);
        if (i % 23 == 4) marks[static_cast<std::size_t>(i)] = 1;
        if (i % 23 == 5 || i % 23 == 6) marks[static_cast<std::size_t>(i)] = 2;
    }
    ShoeTrackInput in;
    in.Decks = 6;
    in.Discards = &discards;
    in.TrackedShoe = true;
    in.ShoeCards = shoe;
    in.ShoeMarks = marks;
    in.CardsDealt = 40;
    in.BurnCards = 1;
    in.Display.AlwaysVisible = true;
    in.Display.ShowMarked = true;  // key cards red, the span before them green
    ShoeTrackView view(table, [&in] { return in; });
    table.show();
    view.DrawShoeTrack();
    ShoeTrackPicture* left = view.Picture(0);
    ShoeTrackPicture* right = view.Picture(1);
    ASSERT_TRUE(left->isVisible());
    EXPECT_EQ(left->size(), QSize(17, 328));
    EXPECT_EQ(left->pos(), QPoint(0, (480 - 328) / 2));
    EXPECT_EQ(right->pos().x(), 640 - 17);
    // The first discard is the bottom row of the stack: a hidden burn card, yellow.
    EXPECT_EQ(QColor(left->Image().pixel(8, 328 - 2)), QColor(255, 255, 0));
    // The next card to deal is the right picture's row 15 + CardsDealt.
    EXPECT_NE(QColor(right->Image().pixel(8, 15 + 40)), QColor(Qt::black));
    EXPECT_EQ(QColor(right->Image().pixel(8, 15 + 38)), QColor(Qt::black));
    // Segment ticks at the edge.
    EXPECT_EQ(QColor(left->Image().pixel(0, 328 - 3)), QColor(255, 128, 0));

    view.PointerAt(0, 250);
    view.PointerAt(0, 250);
    ASSERT_TRUE(view.MagnifierPanel()->isVisible());
    EXPECT_EQ(view.MagnifierPanel()->pos().x(), 17);
    test::SaveScreenshot(table, QStringLiteral("shuffle/table-shoe-track"));
    QTest::mouseMove(&table, QPoint(320, 240));
    EXPECT_FALSE(view.MagnifierPanel()->isVisible());

    // Magnifier off: pointer moves do nothing.
    in.Display.MagnifierOn = false;
    view.PointerAt(1, 100);
    EXPECT_FALSE(view.MagnifierPanel()->isVisible());
}

}  // namespace
}  // namespace ovanta
