#include "graphics/CardStackPicture.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace ovanta {

namespace {
constexpr int kSlant = 24;  // how far the face's far edge lies to the right of its near edge

QImage BuildStackImage() {
    QImage image(StackImageDepth, StackImageMargin + StackImageMaxCards, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QPainter p(&image);
    // Edges: alternate light and dark rows under the near edge, a grey left pixel.
    const int nearWidth = StackImageDepth - kSlant;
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
}  // namespace

const QImage& CardStackImage() {
    static const QImage image = BuildStackImage();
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
    painter.drawImage(QPoint(x, y), CardStackImage(), QRect(0, 0, StackImageDepth, StackImageMargin + n));
}

}  // namespace ovanta
