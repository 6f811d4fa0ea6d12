#include "graphics/CardStackPicture.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace ovanta {

namespace {
constexpr int kSlant = 24;  // how far the face's far edge lies to the right of its near edge
constexpr int kNearWidth = StackImageDepth - kSlant;
const QColor kTableGreen(0, 128, 0);

// Row of the face's right-hand edge at column x (kNearWidth..StackImageDepth - 1).
int FaceEdgeRow(int x) {
    return ((StackImageDepth - 1 - x) * (StackImageMargin - 1) + kSlant / 2) / kSlant;
}

QImage BuildStackImage(bool rightFace) {
    QImage image(StackImageDepth, StackImageMargin + StackImageMaxCards, QImage::Format_RGB32);
    image.fill(kTableGreen);
    if (rightFace) {
        // The stack's right-hand side under the face's slanted edge: one slanted line per card,
        // in shade.
        for (int x = kNearWidth; x < StackImageDepth; ++x)
            for (int y = FaceEdgeRow(x) + 1; y < image.height(); ++y) {
                const int card = y - FaceEdgeRow(x) - 1;
                image.setPixel(x, y, card % 2 == 0 ? qRgb(196, 196, 186) : qRgb(140, 140, 130));
            }
    }
    QPainter p(&image);
    // Edges: alternate light and dark rows under the near edge, a grey left pixel.
    const int nearWidth = kNearWidth;
    for (int k = 0; k < StackImageMaxCards; ++k) {
        const int y = StackImageMargin + k;
        p.setPen(k % 2 == 0 ? QColor(236, 236, 226) : QColor(176, 176, 166));
        p.drawLine(1, y, nearWidth - 1, y);
        p.setPen(QColor(128, 128, 128));
        p.drawPoint(0, y);
        p.setPen(QColor(96, 96, 96));
        p.drawPoint(nearWidth - 1, y);
    }
    // The top card's back, red inside a black outline, with a lighter inner frame and hatching.
    const QPolygon face({QPoint(kSlant, 0), QPoint(StackImageDepth - 1, 0),
                         QPoint(nearWidth - 1, StackImageMargin - 1), QPoint(0, StackImageMargin - 1)});
    p.setPen(Qt::black);
    p.setBrush(QColor(190, 20, 20));
    p.drawPolygon(face);
    const QPolygon inner({QPoint(kSlant + 8, 6), QPoint(StackImageDepth - 10, 6),
                          QPoint(nearWidth - 10, StackImageMargin - 7), QPoint(8, StackImageMargin - 7)});
    p.setPen(QPen(QColor(240, 200, 200), 1));
    p.setBrush(QBrush(QColor(150, 10, 10), Qt::DiagCrossPattern));
    p.drawPolygon(inner);
    return image;
}

// The table below a stack's right-hand side: a stack of n cards with the right-hand face ends
// there, so this corner, laid at the stack's row n, cuts the deeper picture's side off.
QImage BuildSideCorner() {
    QImage corner(kSlant, StackImageMargin, QImage::Format_ARGB32_Premultiplied);
    corner.fill(Qt::transparent);
    for (int c = 0; c < kSlant; ++c)
        for (int r = FaceEdgeRow(kNearWidth + c) + 1; r < StackImageMargin; ++r)
            corner.setPixel(c, r, kTableGreen.rgb());
    return corner;
}

const QImage& StackImageWithSide() {
    static const QImage image = BuildStackImage(true);
    return image;
}

const QImage& SideCorner() {
    static const QImage corner = BuildSideCorner();
    return corner;
}
}  // namespace

const QImage& CardStackImage() {
    static const QImage image = BuildStackImage(false);
    return image;
}

const QImage& CardStackImageTurned() {
    static const QImage image = CardStackImage().mirrored(true, true);
    return image;
}

const QImage& CardStackImageLying() {
    static const QImage image = [] {
        const QImage& up = CardStackImage();
        QImage lying(up.height(), up.width(), QImage::Format_RGB32);
        for (int y = 0; y < up.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(up.constScanLine(y));
            for (int x = 0; x < up.width(); ++x)
                reinterpret_cast<QRgb*>(lying.scanLine(x))[y] = row[x];
        }
        return lying;
    }();
    return image;
}

void DrawCardStack(QPainter& painter, int x, int y, int cards) {
    const int n = std::clamp(cards, 0, StackImageMaxCards);
    // Two blits whatever the card count: the deepest stack cut to n cards, then the table under
    // its right-hand side.
    painter.drawImage(QPoint(x, y), StackImageWithSide(), QRect(0, 0, StackImageDepth, StackImageMargin + n));
    painter.drawImage(QPoint(x + kNearWidth, y + n), SideCorner());
}

}  // namespace ovanta
