/*
 * Builds the suit shapes as vector paths in a unit square and paints them, the rank text and the
 * court figures with a QPainter at whatever size the caller asks for. SuitPath picks a shape,
 * DrawSuit maps it into a box, and DrawCourt paints one half figure twice, the second time turned
 * by 180 degrees, with DrawSuit adding the suit to each half. Coordinates have y growing downward.
 * Nothing is kept between calls: the public drawing functions save and restore the painter, while
 * DrawHalfFigure changes pen and brush freely and relies on DrawCourt to put them back.
 */
#include "SuitArt.h"

#include <QFont>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace ovanta::assetgen {

namespace {

// The outline starts at the lower tip, runs up the left side to the notch at (0.5, 0.22) and comes
// down the right. Spade reuses it, so a change here alters both suits.
QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(0.5, 0.98);
    p.cubicTo(0.30, 0.78, 0.02, 0.58, 0.02, 0.32);
    p.cubicTo(0.02, 0.12, 0.16, 0.03, 0.28, 0.03);
    p.cubicTo(0.40, 0.03, 0.48, 0.12, 0.5, 0.22);
    p.cubicTo(0.52, 0.12, 0.60, 0.03, 0.72, 0.03);
    p.cubicTo(0.84, 0.03, 0.98, 0.12, 0.98, 0.32);
    p.cubicTo(0.98, 0.58, 0.70, 0.78, 0.5, 0.98);
    p.closeSubpath();
    return p;
}

// Foot shared by Spade and Club. Its top at y 0.62 has to reach into the body above it, or the
// united shape falls into two pieces.
QPainterPath Stem() {
    QPainterPath p;
    p.moveTo(0.46, 0.62);
    p.cubicTo(0.45, 0.80, 0.38, 0.92, 0.24, 0.98);
    p.lineTo(0.76, 0.98);
    p.cubicTo(0.62, 0.92, 0.55, 0.80, 0.54, 0.62);
    p.closeSubpath();
    return p;
}

QPainterPath Spade() {
    // A heart turned upside down, squeezed into the upper part, on a flared stem.
    QPainterPath body = QTransform(1, 0, 0, -0.78, 0, 0.80).map(Heart());
    body.setFillRule(Qt::WindingFill);
    QPainterPath p = body.united(Stem());
    return p;
}

QPainterPath Club() {
    QPainterPath p;
    // The circles and the rectangle overlap, and the default odd-even rule would turn the overlaps
    // into holes.
    p.setFillRule(Qt::WindingFill);
    const double r = 0.235;
    p.addEllipse(QPointF(0.5, 0.26), r, r);
    p.addEllipse(QPointF(0.26, 0.56), r, r);
    p.addEllipse(QPointF(0.74, 0.56), r, r);
    // The lower circles end at x 0.495 and 0.505, so this block fills the middle between them and
    // runs on to y 0.64, past the stem's top.
    p.addRect(QRectF(0.42, 0.30, 0.16, 0.34));
    return p.united(Stem()).simplified();
}

// The control points lie inside the straight lines between the corners, which makes the sides
// curve inward.
QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.62, 0.26, 0.88, 0.5);
    p.quadTo(0.62, 0.74, 0.5, 1.0);
    p.quadTo(0.38, 0.74, 0.12, 0.5);
    p.quadTo(0.38, 0.26, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

}  // namespace

// Numbers other than 0, 1 and 2 all yield the diamond, so suit must already be within 0..3 here.
QPainterPath SuitPath(int suit) {
    switch (suit) {
        case 0:
            return Spade();
        case 1:
            return Club();
        case 2:
            return Heart();
        default:
            return Diamond();
    }
}

QColor SuitColor(int suit) {
    return suit >= 2 ? QColor(204, 0, 0) : QColor(0, 0, 0);
}

QString RankText(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return QString::number(rank);
    }
}

void DrawSuit(QPainter& p, int suit, const QRectF& box) {
    // The largest centred square keeps the proportions: a 30 by 20 box gives a side of 20,
    // starting 5 in from the left.
    const double side = std::min(box.width(), box.height());
    const QRectF sq(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // Qt applies the last call first, so the unit shape is scaled and then moved to the square's
    // corner.
    QTransform t;
    t.translate(sq.left(), sq.top());
    t.scale(sq.width(), sq.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    p.drawPath(t.map(SuitPath(suit)));
    p.restore();
}

void DrawFittedText(QPainter& p, const QString& text, const QRectF& box, QColor color, bool bold) {
    // The size 100 does not show in the result, because the outline is stretched to the box
    // afterwards.
    QFont font("DejaVu Sans", 100);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    // Blank text has no outline to measure, and the scale below would divide by zero.
    if (b.isEmpty() || box.isEmpty()) return;
    QTransform t;
    t.translate(box.left(), box.top());
    // Width and height scale separately, so proportions are not kept: an outline 140 by 75 in a 14
    // by 15 box is scaled by 0.1 across and 0.2 down.
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(t.map(path));
    p.restore();
}

namespace {

const QColor kRed(196, 24, 32);
const QColor kBlue(28, 52, 150);
const QColor kGold(232, 184, 40);
const QColor kSkin(250, 214, 170);
const QColor kInk(20, 20, 20);

// One half of the figure in a unit box (w 1, h 1), the head at the top; drawn twice.
void DrawHalfFigure(QPainter& p, int rank, int suit, double w, double h) {
    // This pen outlines every shape up to the suit. Shapes are painted from back to front, so
    // their order decides what covers what.
    p.setPen(QPen(kInk, std::max(0.6, w / 90)));
    // Robe: shoulders down to the middle line, with a gold collar and a suit-coloured panel.
    QPainterPath robe;
    robe.moveTo(w * 0.08, h);
    robe.lineTo(w * 0.12, h * 0.62);
    robe.quadTo(w * 0.5, h * 0.48, w * 0.88, h * 0.62);
    robe.lineTo(w * 0.92, h);
    robe.closeSubpath();
    p.setBrush(rank == 12 ? kBlue : kRed);
    p.drawPath(robe);
    QPainterPath panel;
    panel.moveTo(w * 0.36, h);
    panel.lineTo(w * 0.42, h * 0.60);
    panel.lineTo(w * 0.58, h * 0.60);
    panel.lineTo(w * 0.64, h);
    panel.closeSubpath();
    p.setBrush(rank == 12 ? kRed : kBlue);
    p.drawPath(panel);
    p.setBrush(kGold);
    p.drawEllipse(QRectF(w * 0.30, h * 0.52, w * 0.40, h * 0.12));
    // Gold trim dots along the panel.
    for (int i = 0; i < 3; ++i) {
        // Both radii use w, so the dots stay round whatever the height of the half.
        p.drawEllipse(QPointF(w * 0.5, h * (0.72 + 0.1 * i)), w * 0.035, w * 0.035);
    }
    // Head and hair.
    const QRectF head(w * 0.34, h * 0.20, w * 0.32, h * 0.34);
    p.setBrush(rank == 11 ? QColor(150, 90, 30) : kGold);
    // The hair is an ellipse wider and lower than the head; painted first, it shows only as a rim
    // around the face.
    p.drawEllipse(head.adjusted(-w * 0.05, h * 0.02, w * 0.05, h * 0.10));
    p.setBrush(kSkin);
    p.drawEllipse(head);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(w * 0.44, h * 0.35), w * 0.018, w * 0.018);
    p.drawEllipse(QPointF(w * 0.56, h * 0.35), w * 0.018, w * 0.018);
    if (rank == 13) {  // beard
        p.setBrush(QColor(230, 230, 230));
        QPainterPath beard;
        beard.moveTo(w * 0.36, h * 0.42);
        beard.quadTo(w * 0.5, h * 0.62, w * 0.64, h * 0.42);
        beard.quadTo(w * 0.5, h * 0.50, w * 0.36, h * 0.42);
        p.drawPath(beard);
    }
    // Headwear: crowns for king and queen, a feathered cap for the jack.
    if (rank == 11) {
        p.setBrush(kRed);
        // Qt counts angles in sixteenths of a degree, so 180 * 16 draws the upper half of the
        // ellipse.
        p.drawChord(QRectF(w * 0.30, h * 0.10, w * 0.40, h * 0.24), 0, 180 * 16);
        p.setBrush(kGold);
        p.drawEllipse(QRectF(w * 0.62, h * 0.06, w * 0.16, h * 0.10));
    } else {
        QPainterPath crown;
        // The king's middle point rises to 0.04 of the height and the queen's to 0.08; the valleys
        // stay at 0.16 for both.
        const double top = rank == 13 ? h * 0.04 : h * 0.08;
        crown.moveTo(w * 0.33, h * 0.24);
        crown.lineTo(w * 0.33, top + h * 0.06);
        crown.lineTo(w * 0.415, h * 0.16);
        crown.lineTo(w * 0.5, top);
        crown.lineTo(w * 0.585, h * 0.16);
        crown.lineTo(w * 0.67, top + h * 0.06);
        crown.lineTo(w * 0.67, h * 0.24);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(w * 0.5, h * 0.20), w * 0.03, w * 0.03);
    }
    // The held object: a sword for the king, a flower for the queen, a halberd for the jack.
    if (rank == 13) {
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(w * 0.80, h * 0.08, w * 0.045, h * 0.62));
        p.setBrush(kGold);
        p.drawRect(QRectF(w * 0.74, h * 0.68, w * 0.16, h * 0.04));
        p.drawRect(QRectF(w * 0.805, h * 0.72, w * 0.035, h * 0.14));
    } else if (rank == 12) {
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(w * 0.205, h * 0.26, w * 0.02, h * 0.46));
        p.setBrush(kRed);
        for (int i = 0; i < 5; ++i) {
            // 1.2566 radians is a fifth of a full turn, which spreads the five petals evenly.
            const double a = i * 1.2566;
            p.drawEllipse(QPointF(w * 0.215 + std::cos(a) * w * 0.05, h * 0.22 + std::sin(a) * w * 0.05),
                          w * 0.04, w * 0.04);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(w * 0.215, h * 0.22), w * 0.03, w * 0.03);
    } else {
        p.setBrush(QColor(130, 80, 30));
        p.drawRect(QRectF(w * 0.18, h * 0.06, w * 0.03, h * 0.74));
        p.setBrush(QColor(200, 205, 215));
        QPainterPath blade;
        blade.moveTo(w * 0.195, h * 0.0);
        blade.lineTo(w * 0.26, h * 0.12);
        blade.lineTo(w * 0.195, h * 0.16);
        blade.lineTo(w * 0.13, h * 0.12);
        blade.closeSubpath();
        p.drawPath(blade);
    }
    // The suit, small, at the upper left of the figure.
    DrawSuit(p, suit, QRectF(w * 0.04, h * 0.30, w * 0.16, w * 0.16));
}

}  // namespace

void DrawCourt(QPainter& p, int rank, int suit, const QRectF& box, const QRectF& visible) {
    // Leaves one pixel free on each side. If box and visible do not overlap, the size turns
    // negative and the check below returns before painting.
    const QRectF frame = box.intersected(visible).adjusted(1, 1, -1, -1);
    if (frame.width() < 4 || frame.height() < 4) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 232));
    p.drawRect(frame);
    const double w = frame.width(), half = frame.height() / 2;
    for (int i = 0; i < 2; ++i) {
        p.save();
        if (i == 0) {
            p.translate(frame.left(), frame.top());
        } else {
            // The origin moves to the lower right corner before the turn, so the second half runs
            // up and to the left and meets the first at the middle line.
            p.translate(frame.right(), frame.bottom());
            p.rotate(180);
        }
        DrawHalfFigure(p, rank, suit, w, half);
        p.restore();
    }
    // With the clip still on, the outer half of the border line would be cut away. The final
    // restore brings back the caller's clip.
    p.setClipping(false);
    p.setPen(QPen(kBlue, std::max(1.0, w / 60)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(QPen(kGold, std::max(0.8, w / 80)));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    p.restore();
}

}  // namespace ovanta::assetgen
