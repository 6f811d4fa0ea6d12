/*
 * Builds the picture of the discard tray from painted pieces and loaded textures, and repaints it
 * only when the stack's height changes. DrawRealTray turns the empty share into the stack's top
 * row, lets ComposeTrayForm layer the pieces in backpic, then hands a copy to destpic. The painted
 * pieces are made at the first drawing, but the fill, mask and inside pictures have to be loaded
 * beforehand. ComposeTrayForm's source rectangles rely on the places used by
 * PaintStoredTrayPictures and LoadTrayInside, so both sides must change together.
 */
#include "graphics/RealTray.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "graphics/FeltCanvas.h"
#include "graphics/PixelRound.h"
#include "graphics/RasterOp.h"

namespace ovanta {

namespace {

constexpr int kTrayWidth = 293;
const QRgb kCyan = qRgb(0, 255, 255);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGrey = qRgb(192, 192, 192);

// A box from corner to corner, both included: outlined, filled with fill.
void Box(QImage& img, int x1, int y1, int x2, int y2, QRgb outline, QRgb fill) {
    QPainter p(&img);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), QColor(fill));
    p.setPen(QColor(outline));
    // With a one-pixel pen drawRect covers one column and row more than its size, so plain
    // differences end the outline on x2, y2: 184 to 292 passes 108 and still reaches column 292.
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

void FilledBox(QImage& img, int x1, int y1, int x2, int y2, QRgb colour) {
    QPainter p(&img);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), QColor(colour));
}

// The lid seen from above: a parallelogram over the stack's top, in a 183 x 122 cell.
QPolygon LidShape(int dx, int dy) {
    return QPolygon({QPoint(dx + 4, dy + 121), QPoint(dx + 40, dy + 2), QPoint(dx + 182, dy + 2),
                     QPoint(dx + 182, dy + 121)});
}

}  // namespace

void SetRealTrayLayout(RealTray& r, const RealTrayLayout& layout) {
    r.Layout = layout;
    // A new look or edge colour can leave the empty height as it was, and DrawRealTray would then
    // return without painting.
    r.TrayFillShown = -1;
}

void PaintStoredTrayPictures(RealTray& r) {
    // set9p: the front foot (0, 1), a corner (4, 110), the stack's edge marker (39, 111), and a
    // rivet as mask (25, 111) and image (14, 111).
    r.set9p = NewBitmap(110, 122);
    {
        QPainter p(&r.set9p);
        QLinearGradient foot(0, 1, 104, 105);
        foot.setColorAt(0, QColor(205, 208, 214));
        foot.setColorAt(1, QColor(120, 124, 132));
        p.fillRect(QRect(0, 1, 104, 104), foot);
        p.setPen(QColor(90, 94, 100));
        p.drawLine(0, 104, 103, 1);
        p.fillRect(QRect(4, 110, 7, 7), QColor(150, 154, 160));
        p.fillRect(QRect(39, 111, 11, 10), QColor(170, 60, 60));
        p.fillRect(QRect(25, 111, 10, 10), Qt::white);
        // A pen would leave a grey ring around the mask's disc. Both discs sit one pixel inside
        // their 10 x 10 cells and are drawn without antialiasing, so And and Invert hit the same
        // pixels.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(26, 112, 8, 8));
        p.setBrush(QColor(220, 220, 228));
        p.drawEllipse(QRect(15, 112, 8, 8));
    }
    // bigpic: the tray's left wall, smoked acrylic with a darker front edge in columns 1..8.
    r.bigpic = NewBitmap(121, 452, QColor(176, 188, 204));
    {
        QPainter p(&r.bigpic);
        p.fillRect(QRect(1, 0, 8, 452), QColor(92, 98, 110));
        p.fillRect(QRect(9, 0, 3, 452), QColor(225, 232, 240));
    }
    // bigpick: the solid wall's cap (1, 2) as an image over black, and the wall's front corner as
    // mask (3, 136) and image (3, 262).
    r.bigpick = NewBitmap(122, 376);
    {
        QPainter p(&r.bigpick);
        // The same wall as bigpic's solid part, with its lit top rim.
        p.fillRect(QRect(1, 2, 119, 122), QColor(176, 188, 204));
        p.fillRect(QRect(1, 2, 8, 122), QColor(92, 98, 110));
        p.fillRect(QRect(9, 2, 3, 122), QColor(225, 232, 240));
        p.fillRect(QRect(1, 2, 119, 4), QColor(228, 234, 242));
        p.fillRect(QRect(3, 136, 119, 114), Qt::white);
        const QPolygon corner({QPoint(0, 0), QPoint(118, 113), QPoint(0, 113)});
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(corner.translated(3, 136));
        p.setBrush(QColor(110, 116, 126));
        p.drawPolygon(corner.translated(3, 262));
    }
    // bigpicd: the back wall of a three-sided tray.
    r.bigpicd = NewBitmap(120, 448, QColor(160, 166, 176));
    {
        QPainter p(&r.bigpicd);
        p.setPen(QColor(100, 106, 116));
        p.drawRect(2, 3, 116, 443);
    }
    // bigpicj: the translucent lid (0, 1) for AND; the solid lid as mask (0, 124) and image (2, 248).
    r.bigpicj = NewBitmap(186, 370, Qt::white);
    {
        QPainter p(&r.bigpicj);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 214, 232));
        p.drawPolygon(LidShape(0, 1));
        // The sheet is white because And leaves the picture alone there, but an image for Invert
        // needs black around it, so this cell is blackened before its lid is painted.
        p.fillRect(QRect(0, 248, 186, 122), Qt::black);
        p.setBrush(Qt::black);
        p.drawPolygon(LidShape(0, 124));
        p.setBrush(QColor(84, 90, 102));
        p.drawPolygon(LidShape(2, 248));
    }
}

void LoadTrayFill(TableSurfaces& t, PictureLoader& data) {
    t.Slots[TrayFillDC] = data.Load("set9f.bmp", QSize(232, 452));
    t.Slots[TrayMaskDC] = data.Load("set9m.bmp", QSize(276, 352));
}

void LoadTrayInside(RealTray& r, PictureLoader& data) {
    const QImage& work = data.Load("set9n.bmp", QSize(276, 49));
    r.set9n = NewBitmap(274, 335);
    // The copy skips the source's first row and column. The foot fills rows 288 to 334, and the
    // nine bands end at row 287, just above it.
    Blit(r.set9n, 0, 288, 274, 47, work, 1, 1, Rop::Copy);
    for (int i = 0; i <= 8; ++i)
        Blit(r.set9n, 0, 32 * i, 274, 32, work, 1, 1, Rop::Copy);
}

void UnloadTrayInside(RealTray& r) {
    r.set9n = QImage();
}

void ComposeTrayForm(QImage& b, const RealTray& r, const QImage& fill, const QImage& mask,
                     const TrayFormSteps& s) {
    const int top = s.Top;
    // Rows are written for the full-height drawing and moved up by tt: with Top 100, row 448 lands
    // on 347, the last row of a picture 348 high.
    const int tt = top + 1;
    const double g = s.F;
    b.fill(s.Back);
    Blit(b, 182, 333 - tt, 104, 104, r.set9p, 0, 1, Rop::Copy);
    FilledBox(b, 0, 443 - tt, 292, 448 - tt, kGrey);
    Box(b, 7, 6, 183, 333 - tt, kBlue, kCyan);
    Box(b, 184, 0, 292, 333 - tt, kGrey, kGrey);
    Box(b, 285, 332 - tt, 292, 442 - tt, kGrey, kGrey);
    FilledBox(b, 7, 0, 183, 6, kBlue);
    FilledBox(b, 114, 436 - tt, 285, 444 - tt, kBlue);
    Blit(b, 177, 0, 7, 7, r.set9p, 4, 110, Rop::Copy);
    if (s.HeightDecks > 2 && s.Look[kThreeSided]) {
        // A lower tray loses rows from the wall's middle: with top 100 the upper piece shows
        // source rows 3 to 226, and the lower one, from source row 327, joins it at row 224. With
        // top 0 no source row is skipped.
        Blit(b, 176, 325 - tt, 117, 120, r.bigpicd, 2, 327, Rop::Copy);
        Blit(b, 176, 0, 117, 324 - top, r.bigpicd, 2, 3, Rop::Copy);
    }
    if (g < 326) Blit(b, 20, 336 - tt, 99, 108, fill, 126, 342, Rop::And);
    if (s.Look[kMaterialTranslucent])
        Blit(b, 19, RoundPixel(g + 8 - tt), 99, RoundPixel(328 - g), fill, 126, 5, Rop::And);
    if (g < 326) {
        Blit(b, 118, RoundPixel(g + 112 - tt), 11, 10, r.set9p, 39, 111, Rop::Copy);
        // The top of the stack: edges and shading composed apart, then put through the mask.
        QImage edges = NewBitmap(272, 117);
        BlitTwoColour(edges, 0, 0, 272, 117, mask, 1, 233, Rop::Copy, s.EdgeColor, Qt::white);
        BlitTwoColour(edges, 0, 0, 272, 117, mask, 2, 116, Rop::And, Qt::black, Qt::white);
        // The mask has to go on before the edges, because Invert gives their own colours only
        // where the picture is already black.
        Blit(b, s.TopCardX, RoundPixel(g + 6 - tt), s.TopCardWidth + 1, 117, mask, 0, 1, Rop::And);
        Blit(b, s.TopCardX, RoundPixel(g + 7 - tt), s.TopCardWidth, 115, edges, 1, 2, Rop::Invert);
    }
    // The inside comes in two parts meeting at row 431, which keeps the foot's pattern at the
    // bottom. An F of 100 gives 209 rows from row 222 and a 17-row foot; an F of 320 has no upper
    // part and a foot of 6 rows.
    int foot = RoundPixel(326 - g);
    if (309 - g > 0) {
        Blit(b, 117, RoundPixel(g + 122 - tt), 173, RoundPixel(309 - g), r.set9n, 0, 9, Rop::Copy);
        foot = 17;
    }
    if (g < 326) Blit(b, 117, 448 - foot - tt, 173, foot, r.set9n, 0, 335 - foot, Rop::Copy);
    if (s.Look[kMaterialSolid]) {
        Blit(b, -1, 0, 119, 444 - top, fill, 0, 1, Rop::And);
        Blit(b, -1, 0, 119, 122, r.bigpick, 1, 2, Rop::Invert);
        // The wall starts at row 119, over the last three rows of the 122-row cap. Its source row
        // moves with top, so a lower tray loses wall rows below the cap and keeps its lower end.
        Blit(b, -1, 119, 119, 330 - top, r.bigpic, 1, top + 121, Rop::Copy);
    } else {
        // And lets what was drawn behind the wall show through, while the front edge is copied and
        // stays opaque.
        Blit(b, 7, 0, 111, 443 - top, r.bigpic, 9, 2, Rop::And);
        Blit(b, -1, 0, 8, 324 - top, r.bigpic, 1, 2, Rop::Copy);
        Blit(b, -1, 325 - tt, 8, 124, r.bigpic, 1, 326, Rop::Copy);
    }
    // Corner, lid and rivet follow the walls and the stack because they lie over them.
    Blit(b, 0, 332 - tt, 119, 114, r.bigpick, 3, 136, Rop::And);
    Blit(b, 0, 332 - tt, 119, 114, r.bigpick, 3, 262, Rop::Invert);
    if (s.Look[kTopTranslucent]) Blit(b, -1, -1, 185, 122, r.bigpicj, 0, 1, Rop::And);
    if (s.Look[kTopSolid]) {
        Blit(b, 1, -1, 183, 122, r.bigpicj, 0, 124, Rop::And);
        Blit(b, 0, 0, 183, 122, r.bigpicj, 2, 248, Rop::Invert);
    }
    Blit(b, 118, 436 - tt, 10, 10, r.set9p, 25, 111, Rop::And);
    Blit(b, 118, 436 - tt, 10, 10, r.set9p, 14, 111, Rop::Invert);
}

QImage PaintHolderPicture() {
    QImage img = NewBitmap(286, 408, QColor(kCyan));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A deck lying at an angle: its top face, and the stacked edges below the face's front.
    const auto deck = [&p](int y0, int height) {
        const QPolygon face(
            {QPoint(10, y0 + 12), QPoint(40, y0 + 4), QPoint(280, y0 + 4), QPoint(278, y0 + 118)});
        const QPolygon front({QPoint(10, y0 + 12), QPoint(278, y0 + 118), QPoint(278, y0 + 118 + height),
                              QPoint(10, y0 + 12 + height)});
        p.setPen(QColor(0, 0, 160));
        p.setBrush(QColor(236, 236, 228));
        p.drawPolygon(front);
        p.setPen(QColor(170, 170, 160));
        for (int row = 3; row < height; row += 3)
            p.drawLine(QPoint(11, y0 + 12 + row), QPoint(277, y0 + 118 + row));
        p.setPen(QColor(0, 0, 160));
        p.setBrush(QColor(250, 250, 246));
        p.drawPolygon(face);
        // The holder's blue rim at the foot.
        p.fillRect(QRect(6, y0 + 118 + height - 6, 276, 8), QColor(0, 0, 200));
    };
    // The first deck's rim starts at 118 + 96 - 6 = 208 and ends at row 215, just above the second
    // deck's area.
    deck(0, 96);
    deck(216, 58);
    return img;
}

void DrawRealTray(TableSurfaces& t, RealTray& r, double percent, int cardsLeftInShoe) {
    const RealTrayLayout& lay = r.Layout;
    // Thickness scales the filled share for the stored percentage only: 90 percent empty with a
    // Thickness of 2 gives 80. The height below starts from the unscaled percent.
    const double p = 100 - (100 - percent) * static_cast<double>(lay.Thickness);
    r.TrayPercentShown = RoundPixel(p);
    const int top = lay.TrayTop;
    r.TrayMode = 3;
    const double g = RealTrayEmptyHeight(percent, lay, cardsLeftInShoe);
    // Mode and percentage are already updated here, even when nothing is redrawn.
    if (g == r.TrayFillShown) return;
    r.TrayFillShown = RoundPixel(g);
    if (r.set9p.isNull()) PaintStoredTrayPictures(r);

    QImage& b = r.backpic;
    b = NewBitmap(kTrayWidth, lay.PictureHeight, QColor(kGrey));
    TrayFormSteps steps;
    steps.Top = top;
    steps.F = g;
    steps.HeightDecks = lay.HeightDecks;
    steps.Look = lay.Look;
    steps.EdgeColor = FromColorRef(lay.CardEdgeColor);
    ComposeTrayForm(b, r, t.Slots[TrayFillDC], t.Slots[TrayMaskDC], steps);

    t.destpic = b.copy(0, 0, kTrayWidth, lay.PictureHeight);
    if (r.Shown) r.Shown();
}

}  // namespace ovanta
