/*
 * Paints the card, court, hand and turn mark pictures and packs them into sheets at fixed pixel
 * positions. Each sprite is drawn on its own canvas, mostly split by SplitSprite into an image and
 * a mask, and then copied to its place with Blit. The positions are a contract with whoever cuts
 * the sheets up again, so an offset can't be moved here alone. CardShape is the base of the back
 * and the large ace, and sideways cards are the upright ones turned, which keeps the versions
 * alike.
 */
#include "CardFaces.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpriteImage.h"
#include "SuitArt.h"
#include "layout/LayoutScale.h"

namespace ovanta::assetgen {

namespace {

// Seven percent of the width, held between 3 and 6 pixels: a width of 60 gives 4.2, and 168 would
// give 11.76 but stops at 6.
double CornerRadius(int w) {
    return std::clamp(w * 0.07, 3.0, 6.0);
}

// The half-pixel inset puts a one-pixel outline on pixel centres, so it stays sharp and inside the
// canvas.
QRectF CardRect(int w, int h) {
    return QRectF(0.5, 0.5, w - 1.0, h - 1.0);
}

QImage CardShape(int w, int h) {
    QImage img = NewCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.setBrush(Qt::white);
    const double r = CornerRadius(w);
    p.drawRoundedRect(CardRect(w, h), r, r);
    return img;
}

QImage CardBack(int w, int h, bool dealer) {
    QImage img = CardShape(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = std::max(3.0, w * 0.07);
    const QRectF inner = CardRect(w, h).adjusted(m, m, -m, -m);
    const QColor base = dealer ? QColor(26, 60, 150) : QColor(160, 20, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawRoundedRect(inner, 2, 2);
    // A lattice of thin light lines, then a centre medallion.
    p.setClipRect(inner);
    p.setPen(QPen(base.lighter(170), std::max(0.7, w / 110.0)));
    const double step = std::max(4.0, w / 11.0);
    // Two diagonals start from each point along the top, one falling left and one right. Starting
    // at -h and running to w + h lets lines that begin outside the card still cross its lower
    // corners; the clip cuts off what sticks out.
    for (double d = -h; d < w + h; d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d - h, inner.top() + h));
        p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + h, inner.top() + h));
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(240, 220, 150), std::max(1.0, w / 70.0)));
    // The frame must be unfilled, or it would paint over the lattice.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(1, 1, -1, -1), 2, 2);
    const double r = std::min(inner.width(), inner.height()) * 0.22;
    p.setBrush(base.darker(130));
    p.drawEllipse(inner.center(), r, r * 1.2);
    return img;
}

QImage LargeAce(int w, int h) {
    QImage img = CardShape(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(w * 0.22, h * 0.27, w * 0.56, h * 0.46);
    DrawSuit(p, 0, box);
    p.setPen(QPen(QColor(120, 120, 120), std::max(0.8, w / 100.0)));
    // No fill again: the ring surrounds the suit drawn just before and would otherwise hide it.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.center(), w * 0.36, h * 0.3);
    DrawFittedText(p, "OVANTA", QRectF(w * 0.32, h * 0.76, w * 0.36, h * 0.045), QColor(60, 60, 60), false);
    return img;
}

// A negative angle turns anticlockwise in Qt, so the card's top edge ends up on the left and a w x
// h picture becomes h x w.
QImage TurnLeft(const QImage& img) {
    return img.transformed(QTransform().rotate(-90));
}

}  // namespace

QImage MakeFaceSheet(const CardGeometry& g) {
    const int w = g.cardW, h = g.cardH;
    const SpritePair back = SplitSprite(CardBack(w, h, false));
    const SpritePair face = SplitSprite(CardShape(w, h));
    // The classic sheet stacks three full cards, the trimmed ace and a nine-row strip. The strip
    // starts at 4h + 7 and ends at 4h + 15, which leaves one black row below it.
    int height = 4 * h + 7 + 10;
    const int v = h;
    // Ultra-Real slots are h + 1 apart. With h = 100 the dealer's face starts at 304, its mask at
    // 405 and its back at 608, and the extra row at the end is the lower border.
    if (g.ultraReal) height = 6 * (v + 1) + 2 + g.dealerH + 1;
    QImage sheet(w + 2, height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    Blit(sheet, {1, 1}, back.image);
    Blit(sheet, {1, h + 2}, face.image);
    Blit(sheet, {1, 2 * h + 3}, face.mask);
    if (g.ultraReal) {
        const SpritePair dealer = SplitSprite(CardShape(g.dealerW, g.dealerH));
        const SpritePair dealerBack = SplitSprite(CardBack(g.dealerW, g.dealerH, true));
        Blit(sheet, {1, 3 * (v + 1) + 1}, dealer.image);
        Blit(sheet, {1, 4 * (v + 1) + 1}, dealer.mask);
        Blit(sheet, {1, 6 * (v + 1) + 2}, dealerBack.image);
    } else {
        const QImage ace = SplitSprite(LargeAce(w, h)).image;
        // Six rows are cut from the top of the ace and eight from the bottom, so it takes up h -
        // 14 rows and stays clear of the strip below.
        Blit(sheet, {1, 3 * (h + 1) + 9}, ace.copy(0, 6, w, h - 14));
        // The top card of the classic tray: rows of the back below its rounded corners.
        Blit(sheet, {1, 4 * h + 7}, back.image.copy(0, 6, w, 9));
    }
    return sheet;
}

QImage MakeSideSheet(const CardGeometry& g) {
    const int w = g.cardW, h = g.cardH;
    const SpritePair back = SplitSprite(TurnLeft(CardBack(w, h, false)));
    const SpritePair face = SplitSprite(TurnLeft(CardShape(w, h)));
    const QImage ace = SplitSprite(TurnLeft(LargeAce(w, h))).image;
    QImage sheet(h + 2, 4 * w + 4, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    Blit(sheet, {0, 1}, back.image);
    Blit(sheet, {0, w + 2}, face.image);
    Blit(sheet, {0, 2 * w + 3}, face.mask);
    // The ace loses 4 pixels left and right and 2 above and below. Placing it at x 4 and two rows
    // into its slot leaves the rest where it would be on a whole card.
    Blit(sheet, {4, 3 * (w + 1) + 3}, ace.copy(4, 2, h - 8, w - 4));
    return sheet;
}

QImage MakeWarpPicture() {
    // The Head-On card at 1024 x 768 is 168 x 230; the picture is one column wider, copied one
    // column narrower over a face-down card on the plain green felt of the warped-card table.
    const int w = 168;
    const int h = 230;
    const QImage back = CardBack(w, h, false);
    QImage warp(w + 1, h, QImage::Format_RGB32);
    warp.fill(QColor(0, 128, 0));
    QPainter p(&warp);
    // Each row slides right by up to two pixels towards the middle: the card bows slightly.
    for (int y = 0; y < h; ++y) {
        // The sine is zero at the first and last row, so the corners stay put. Rounding makes
        // whole steps: rows 0 to 18 don't move, 19 to 61 move by one, 62 to 167 by two, and then
        // it runs back. The single spare column can't hold a shift of two, so those rows lose
        // their last pixel.
        const int bend = static_cast<int>(std::lround(2.0 * std::sin(std::numbers::pi * y / (h - 1))));
        p.drawImage(QPoint(bend, y), back, QRect(0, y, w, 1));
    }
    return warp;
}

QImage MakeCourtPicture(int rank, int suit, int cw, int ch, int cardW, int cardH, int cx, int cy) {
    QImage img(cw, ch, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Only the part that lands on the card is drawn, so short Ultra-Real cards keep a frame.
    const QRectF visible(-cx + 2, -cy + 2, cardW - 4, cardH - 4);
    DrawCourt(p, rank, suit, QRectF(0, 0, cw, ch), visible);
    return img;
}

namespace {

// Court suits: one suit per rank, so the three pictures differ in colour as well.
int CourtSuit(int rank) {
    return rank == 11 ? 0 : rank == 12 ? 2 : 1;
}

// Stacks ranks 11 to 13 downwards, ch + 1 apart, which leaves one white row between them.
void PutColumn(QImage& sheet, int x0, int cw, int ch, int cardW, int cardH, int cx, int cy) {
    for (int r = 11; r <= 13; ++r) {
        Blit(sheet, {x0, (r - 11) * (ch + 1)},
             MakeCourtPicture(r, CourtSuit(r), cw, ch, cardW, cardH, cx, cy));
    }
}

void PutSideways(QImage& sheet, int x0, int y0, int cw, int ch, int cardW, int cardH, int cx, int cy) {
    for (int r = 11; r <= 13; ++r) {
        // Drawn upright first, because the visible area is worked out for an upright card. Once
        // turned, the picture is ch wide, hence the step of ch + 1 across.
        const QImage up = MakeCourtPicture(r, CourtSuit(r), cw, ch, cardW, cardH, cx, cy);
        Blit(sheet, {x0 + (r - 11) * (ch + 1), y0}, TurnLeft(up));
    }
}

}  // namespace

QImage MakeCourtSheet(int fileClass) {
    const CardGeometry ur = MakeCardGeometry(fileClass, true);
    const CardGeometry plain = MakeCardGeometry(fileClass, false);
    const int cw = ur.courtW, ch = ur.courtH;
    // The sideways pictures go to the lower right, past the upright columns. The height below is
    // the larger of what three stacked pictures and the sideways row need.
    const int sideX = 5 * cw + 6, sideY = 4 * (cw + 1);
    QImage sheet(sideX + 3 * (ch + 1) + 1, std::max(3 * (std::max(ch, plain.courtH) + 1) + 2, sideY + cw + 3),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    if (fileClass == 3) {
        // The Head-On table loads this sheet whole: its column starts at x 0.
        PutColumn(sheet, 0, plain.courtW, plain.courtH, plain.cardW, plain.cardH, plain.courtX, plain.courtY);
    } else {
        PutColumn(sheet, 1, plain.courtW, plain.courtH, plain.cardW, plain.cardH, plain.courtX, plain.courtY);
    }
    if (fileClass >= 1) {
        // Class 3 has a fixed start at x 105; the others follow the plain column. The dealer's
        // column comes next, cw + 1 further on, and class 0 has neither of the two.
        const int urX = fileClass == 3 ? 105 : cw + 2;
        const int shift = fileClass == 1 ? -1 : 0;  // the class 1 player's picture goes one pixel left
        PutColumn(sheet, urX, cw, ch, ur.cardW, ur.cardH, ur.courtX + shift, ur.courtY);
        PutColumn(sheet, urX + cw + 1, cw, ch, ur.dealerW, ur.dealerH, ur.courtX, ur.courtY);
    }
    // Class 3 puts the Ultra-Real pictures sideways here. Its plain ones are made separately by
    // MakeHeadOnSideCourts.
    if (fileClass == 3) {
        PutSideways(sheet, sideX, sideY, cw, ch, ur.cardW, ur.cardH, ur.courtX, ur.courtY);
    } else {
        PutSideways(sheet, sideX, sideY, plain.courtW, plain.courtH, plain.cardW, plain.cardH, plain.courtX,
                    plain.courtY);
    }
    return sheet;
}

QImage MakeHeadOnSideCourts() {
    const CardGeometry g = MakeCardGeometry(3, false);
    QImage sheet(3 * (g.courtH + 1), g.courtW + 1, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    PutSideways(sheet, 0, 0, g.courtW, g.courtH, g.cardW, g.cardH, g.courtX, g.courtY);
    return sheet;
}

namespace {

const QColor kSkin(236, 196, 160);
const QColor kCuff(250, 250, 250);
const QColor kSleeve(20, 20, 24);

// A dealer's right hand seen from above: sleeve, cuff, palm and fingers pointing left.
void DrawHand(QPainter& p, const QRectF& box, double spread) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 100, 70), std::max(0.8, box.width() / 80)));
    const double w = box.width(), h = box.height();
    // Parts are painted from the wrist outwards: the cuff covers the sleeve's edge, and the palm
    // then covers the cuff's.
    p.setBrush(kSleeve);
    p.drawRect(QRectF(box.left() + w * 0.72, box.top() + h * 0.30, w * 0.28, h * 0.5));
    p.setBrush(kCuff);
    p.drawRect(QRectF(box.left() + w * 0.64, box.top() + h * 0.28, w * 0.1, h * 0.54));
    p.setBrush(kSkin);
    p.drawEllipse(QRectF(box.left() + w * 0.34, box.top() + h * 0.26, w * 0.34, h * 0.5));
    for (int i = 0; i < 4; ++i) {
        // Fingers are 0.11 of the height thick and 0.12 x spread apart. At a spread of 1 a thin
        // gap remains; at 0.9 the step is 0.108 and they overlap slightly.
        const double y = box.top() + h * (0.28 + i * 0.12 * spread);
        // The distance from 1.5 is 1.5, 0.5, 0.5, 1.5 for the four fingers, so the middle two
        // reach further left.
        p.drawRoundedRect(QRectF(box.left() + w * (0.06 + 0.03 * std::abs(i - 1.5)), y, w * 0.36, h * 0.11),
                          h * 0.05, h * 0.05);
    }
    p.drawRoundedRect(QRectF(box.left() + w * 0.40, box.top() + h * 0.72, w * 0.2, h * 0.13), h * 0.06,
                      h * 0.06);
}

}  // namespace

QImage MakeHandSheet(double f) {
    // Sizes and positions pass through the same rounding, so they scale together. At f = 1 the
    // sprites start at rows 0, 60 and 138, with the masks at column 88.
    auto s = [f](double v) { return Round16(v * f); };
    QImage sheet(s(88) + s(86) + 1, s(138) + s(90) + 1, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    {
        QImage a = NewCanvas(s(65), s(58));
        QPainter p(&a);
        DrawHand(p, QRectF(1, 1, s(65) - 2, s(58) - 2), 0.9);
        p.end();
        const SpritePair sp = SplitSprite(a);
        Blit(sheet, {0, 0}, sp.image);
        Blit(sheet, {s(88), 0}, sp.mask);
    }
    {
        QImage a = NewCanvas(s(86), s(76));
        QPainter p(&a);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(96, 96, 96), 1));
        p.setBrush(QColor(160, 20, 30));
        p.drawRoundedRect(QRectF(2, s(76) * 0.2, s(86) * 0.45, s(76) * 0.55), 3, 3);
        // The hand comes after the card so that it lies on top of it.
        DrawHand(p, QRectF(s(86) * 0.15, 1, s(86) * 0.85 - 1, s(76) - 2), 1.0);
        p.end();
        const SpritePair sp = SplitSprite(a);
        Blit(sheet, {0, s(60)}, sp.image);
        Blit(sheet, {s(88), s(60)}, sp.mask);
    }
    {
        // Copied without a mask over the felt: its own background is the table's felt.
        QImage a = NewCanvas(s(86), s(90), QColor(18, 92, 46));
        QPainter p(&a);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(96, 96, 96), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(s(86) * 0.08, s(90) * 0.1, s(86) * 0.5, s(90) * 0.7), 4, 4);
        DrawHand(p, QRectF(s(86) * 0.3, s(90) * 0.2, s(86) * 0.7 - 1, s(90) * 0.6), 0.8);
        p.end();
        Blit(sheet, {0, s(138)}, a);
    }
    return sheet;
}

QImage MakeTurnMarkSheet(int size, bool plain) {
    // Nine slots: images of the four orientations, their four masks, and the first mask once more.
    // With size 20 the slots are 21 apart, so the mask of orientation 2 starts at 1 + 21 x 6 =
    // 127.
    QImage sheet(size + 2, 1 + 9 * (size + 1), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int o = 0; o < 4; ++o) {
        QImage a = NewCanvas(size, size);
        QPainter p(&a);
        p.setRenderHint(QPainter::Antialiasing);
        // The origin moves to the middle before the rotation, so the arrow turns about its own
        // centre and stays on the canvas.
        p.translate(size / 2.0, size / 2.0);
        // Orientation 0: the marker above the card points down; 1 right of a sideways card
        // points left; 2 left of it points right; 3 below the card points up.
        static const double angles[4] = {0, 90, -90, 180};
        p.rotate(angles[o]);
        // The 1.5 pixels taken off leave room for the outline at the arrow's tip.
        const double r = size / 2.0 - 1.5;
        QPainterPath arrow;
        arrow.moveTo(0, r);
        arrow.lineTo(r * 0.85, -r * 0.05);
        arrow.lineTo(r * 0.35, -r * 0.05);
        arrow.lineTo(r * 0.35, -r);
        arrow.lineTo(-r * 0.35, -r);
        arrow.lineTo(-r * 0.35, -r * 0.05);
        arrow.lineTo(-r * 0.85, -r * 0.05);
        arrow.closeSubpath();
        if (plain) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 230, 0));
        } else {
            QLinearGradient grad(-r, 0, r, 0);
            grad.setColorAt(0, QColor(255, 200, 0));
            grad.setColorAt(0.5, QColor(255, 250, 160));
            grad.setColorAt(1, QColor(230, 150, 0));
            p.setPen(QPen(QColor(90, 50, 0), std::max(1.0, size / 24.0)));
            p.setBrush(grad);
        }
        p.drawPath(arrow);
        p.end();
        const SpritePair sp = SplitSprite(a);
        Blit(sheet, {1, 1 + (size + 1) * o}, sp.image);
        Blit(sheet, {1, 1 + (size + 1) * (o + 4)}, sp.mask);
        if (o == 0) Blit(sheet, {1, 1 + (size + 1) * 8}, sp.mask);
    }
    return sheet;
}

}  // namespace ovanta::assetgen
