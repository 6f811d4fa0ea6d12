#include "ChipSheet.h"

#include <QPainter>
#include <cmath>

#include "SpriteImage.h"
#include "SuitArt.h"

namespace ovanta::assetgen {

namespace {

struct ChipLook {
    QColor body;
    QColor spot;
    QColor ink;
    const char* text;
    bool coin;
};

// Faces 0..6 are the stacks 0.5, 1, 5, 25, 100, 500, 1000; 9 is the marker laid on a pending
// surrender or over a secret bet; 10 is the $2.50 chip, 11 the silver dollar, 12 the white $100 chip.
ChipLook LookOf(int face) {
    switch (face) {
        case 0:
            return {QColor(236, 120, 170), QColor(255, 255, 255), QColor(90, 0, 40), "\u00BD", false};
        case 1:
            return {QColor(240, 240, 236), QColor(30, 70, 170), QColor(20, 40, 120), "1", false};
        case 2:
            return {QColor(200, 20, 30), QColor(255, 255, 255), QColor(255, 255, 255), "5", false};
        case 3:
            return {QColor(20, 140, 60), QColor(255, 255, 255), QColor(255, 255, 255), "25", false};
        case 4:
            return {QColor(24, 24, 28), QColor(255, 255, 255), QColor(255, 255, 255), "100", false};
        case 5:
            return {QColor(110, 40, 160), QColor(255, 230, 90), QColor(255, 255, 255), "500", false};
        case 6:
            return {QColor(245, 160, 20), QColor(40, 40, 40), QColor(40, 20, 0), "1000", false};
        case 9:
            return {QColor(250, 214, 40), QColor(30, 30, 30), QColor(30, 30, 30), "M", false};
        case 10:
            return {QColor(240, 130, 180), QColor(40, 40, 40), QColor(60, 0, 30), "2\u00BD", false};
        case 11:
            return {QColor(192, 194, 200), QColor(150, 152, 160), QColor(60, 60, 70), "$1", true};
        default:
            return {QColor(250, 250, 250), QColor(20, 20, 20), QColor(0, 0, 0), "100", false};
    }
}

// One chip seen at an angle: the top ellipse over a side band of about one stack step.
// It keeps its last row (and, through the sheet's row 0, its first) free, so a face read
// one row higher, as the neat-chips look does, is still whole.
struct ChipShape {
    QRectF topRect;
    double side = 0;
    QPainterPath outline;
};

ChipShape ShapeOf(const ChipGeometry& c, bool small) {
    ChipShape s;
    const double inset = small ? c.w * 0.1 : 0.5;
    const double top = small ? c.h * 0.16 : 0.0;
    s.side = std::max(2.0, c.step + 0.5);
    s.topRect = QRectF(inset, top, c.w - 2 * inset, (c.h - 1) - top - s.side);
    // Side band: the lower half of the top ellipse dropped by the thickness.
    // Winding fill: under the default odd-even rule the two ellipses' overlap, the top face
    // itself, would be cut out of the chip.
    QPainterPath band;
    band.setFillRule(Qt::WindingFill);
    band.addEllipse(s.topRect);
    band.addEllipse(s.topRect.translated(0, s.side));
    band.addRect(QRectF(s.topRect.left(), s.topRect.center().y(), s.topRect.width(), s.side));
    s.outline = band.simplified();
    return s;
}

// The mask is the outline itself, drawn without smoothing; every face of one shape shares it.
QImage ShapeMask(const ChipGeometry& c, bool small) {
    QImage mask(c.w, c.h, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(ShapeOf(c, small).outline);
    return mask;
}

QImage DrawChip(const ChipGeometry& c, int face, bool turned, bool small) {
    QImage img = NewCanvas(c.w, c.h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const ChipShape shape = ShapeOf(c, small);
    const QRectF topRect = shape.topRect;
    const double left = topRect.left(), width = topRect.width(), top = topRect.top(), topH = topRect.height();
    const double side = shape.side;
    const ChipLook look = LookOf(face);
    p.setClipPath(shape.outline);
    QPainterPath band;
    band.setFillRule(Qt::WindingFill);
    band.addEllipse(topRect.translated(0, side));
    band.addRect(QRectF(left, top + topH / 2, width, side));
    p.setPen(Qt::NoPen);
    p.setBrush(look.body.darker(135));
    p.drawPath(band.simplified());
    // Edge spots on the band; the second row turns them by half a spot.
    if (!look.coin) {
        p.setBrush(look.spot.darker(110));
        const int spots = 6;
        for (int i = 0; i < spots; ++i) {
            const double a = (i + (turned ? 0.5 : 0.0)) * M_PI / spots + 0.1;
            const double x = topRect.center().x() - std::cos(a) * width / 2;
            const double w = std::max(1.5, width / 12 * std::sin(a));
            p.drawRect(
                QRectF(x - w / 2, top + topH / 2 + side * 0.2 + std::sin(a) * topH / 2, w, side * 0.8));
        }
    }
    // Top face with its ring of spots and an inlay.
    QRadialGradient grad(topRect.center() - QPointF(width * 0.15, topH * 0.2), width * 0.7);
    grad.setColorAt(0, look.body.lighter(125));
    grad.setColorAt(1, look.body);
    p.setBrush(grad);
    p.setPen(QPen(look.body.darker(170), 0.8));
    p.drawEllipse(topRect);
    if (!look.coin) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.spot);
        for (int i = 0; i < 8; ++i) {
            const double a = (i + (turned ? 0.5 : 0.0)) * M_PI / 4;
            const QPointF at(topRect.center().x() + std::cos(a) * width * 0.42,
                             topRect.center().y() + std::sin(a) * topH * 0.42);
            p.drawEllipse(at, std::max(1.0, width * 0.055), std::max(0.8, topH * 0.06));
        }
    }
    const QRectF inlay(topRect.center().x() - width * 0.3, topRect.center().y() - topH * 0.3, width * 0.6,
                       topH * 0.6);
    p.setPen(QPen(look.coin ? look.ink : look.spot, 0.7));
    p.setBrush(look.coin ? look.body.lighter(110) : look.body.lighter(108));
    p.drawEllipse(inlay);
    DrawFittedText(p, QString::fromUtf8(look.text),
                   inlay.adjusted(inlay.width() * 0.18, inlay.height() * 0.22, -inlay.width() * 0.18,
                                  -inlay.height() * 0.22),
                   look.ink);
    return img;
}

}  // namespace

QImage MakeChipSheet(const ChipGeometry& c) {
    QImage sheet(13 * (c.w + 1) + 1, c.rowB + c.h + 2, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int row = 0; row < 2; ++row) {
        const int y = row == 0 ? 1 : c.rowB;
        const bool turned = row == 1;
        for (int face = 0; face <= 12; ++face) {
            if (face == 7 || face == 8) continue;
            const QImage mask = ShapeMask(c, face == 0);
            const QImage image = ApplyMask(DrawChip(c, face, turned, face == 0), mask, LookOf(face).body);
            Blit(sheet, {face * (c.w + 1) + 1, y}, image);
            if (face == 1) Blit(sheet, {7 * (c.w + 1) + 1, y}, mask);
            if (face == 0) Blit(sheet, {8 * (c.w + 1) + 1, y}, mask);
        }
        // The rows above and below each mask row stay transparent for the one-row-higher read.
        for (int f : {7, 8}) {
            QImage white(c.w, 1, QImage::Format_RGB32);
            white.fill(Qt::white);
            Blit(sheet, {f * (c.w + 1) + 1, y - 1}, white);
        }
    }
    return sheet;
}

}  // namespace ovanta::assetgen
