#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>

#include "graphics/CardStackPicture.h"
#include "shuffle/StackCanvas.h"

namespace ovanta {
namespace {

enum class Look { Table, Side, Edge, Face };

Look LookOf(QRgb pixel) {
    const QColor c(pixel);
    if (c == QColor(0, 128, 0)) return Look::Table;
    if (c == QColor(196, 196, 186) || c == QColor(140, 140, 130)) return Look::Side;
    if (c == QColor(236, 236, 226) || c == QColor(176, 176, 166)) return Look::Edge;
    return Look::Face;
}

// The face's right-hand edge at x 190 lies on row 40: the stack's side starts below it and is
// as deep as the stack, the table shows under it; the near edge rows end at the stack's bottom.
TEST(CardStackPicture, TheRightHandSideIsAsDeepAsTheStack) {
    struct Case {
        int cards, x, y;
        Look look;
    };
    const Case cases[] = {
        {10, 190, 41, Look::Side},    {10, 190, 50, Look::Side},    {10, 190, 51, Look::Table},
        {10, 190, 89, Look::Table},   {10, 100, 89, Look::Edge},    {10, 190, 30, Look::Face},
        {416, 190, 456, Look::Side},  {416, 190, 457, Look::Table}, {416, 200, 423, Look::Side},
        {416, 200, 424, Look::Table}, {0, 190, 41, Look::Table},    {1, 190, 41, Look::Side},
    };
    for (const Case& c : cases) {
        // A blue ground: whatever is green below the side was painted by the stack.
        QImage image(StackImageDepth, StackImageMargin + c.cards, QImage::Format_RGB32);
        image.fill(Qt::blue);
        {
            QPainter p(&image);
            DrawCardStack(p, 0, 0, c.cards);
        }
        EXPECT_EQ(LookOf(image.pixel(c.x, c.y)), c.look) << c.cards << " cards at " << c.x << "," << c.y;
    }
}

// A plug slid behind its target: once the mover's frame is on the window, the clean strip saved
// beside the target is painted behind it, from the place the slide has reached.
TEST(StackCanvas, ThePlugSlidesStripsComeFromTheSavedBackground) {
    StackEditorState state;
    StackCanvas canvas(state);
    canvas.ResizeBack(760, 540);
    StackTable stacks;
    stacks[0] = {100, 100, 40, 1};
    canvas.Redraw(stacks, false);
    canvas.SaveBeside(100, 100, 203, 120);
    const QImage saved = canvas.Back().copy(100, 100, 203, 120);
    canvas.Redraw(StackTable{}, false);

    // 40 pixels to the right: ten steps of 4, a margin of 4 on each side.
    StackMove move;
    move.Cards = 40;
    move.FromX = 300;
    move.FromY = 100;
    move.ToX = 340;
    move.ToY = 100;
    move.Under = true;
    move.Strips = true;
    canvas.Move(move, false);
    const QImage& window = canvas.Window();
    // The last frame's second strip: 8 wide at x 340 - 8, from the saved x 340 - 300 - 8 + 10.
    int differing = 0;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 120; ++j)
            if (window.pixel(332 + i, 100 + j) != saved.pixel(42 + i, j)) ++differing;
    EXPECT_EQ(differing, 0);
    // The strip shows the saved stack (its face and edges), not the empty table of the back buffer.
    EXPECT_EQ(LookOf(window.pixel(335, 100 + 90)), Look::Edge);
    EXPECT_EQ(LookOf(canvas.Back().pixel(335, 100 + 90)), Look::Table);

    // Without strips the window shows the back buffer there.
    StackCanvas plain(state);
    plain.ResizeBack(760, 540);
    plain.SaveBeside(100, 100, 203, 120);
    move.Strips = false;
    plain.Move(move, false);
    EXPECT_EQ(LookOf(plain.Window().pixel(335, 100 + 90)), Look::Table);
}

}  // namespace
}  // namespace ovanta
