#include "StateMapArt.h"

#include <QPainter>
#include <QPolygonF>

#include "casinos/StateMaps.h"

namespace ovanta::assetgen {

QImage MakeStateMap(const QString& code, const QString& stateName) {
    // 1 pixel of margin left and right, 10 at the top and bottom.
    constexpr int kLeft = 1;
    constexpr int kTop = 10;
    QImage image(kStateMapWidth + 2 * kLeft, kStateMapHeight + 2 * kTop, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kLeft, kTop);
    const std::string key = code.toStdString();
    for (const auto& polygon : StateOutline(key)) {
        QPolygonF shape;
        for (const StatePoint& point : polygon)
            shape << QPointF(point.X, point.Y);
        p.setPen(QPen(QColor(0, 64, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(70, 160, 70));
        p.drawPolygon(shape);
    }
    QFont title(QStringLiteral("Sans Serif"), 40, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(220, 240, 200));
    p.drawText(QRect(24, 12, kStateMapWidth - 48, 80), Qt::AlignLeft | Qt::AlignTop, stateName);

    QFont townFont(QStringLiteral("Sans Serif"), 14);
    p.setFont(townFont);
    p.setPen(Qt::white);
    for (const StateTown& town : StateTowns(key)) {
        // Only the name: a mark would look like a casino's circle where the map lists none. It sits
        // below the town, where a casino circle of radius 24 leaves it readable.
        const QPointF at(2.0 * town.U, 2.0 * town.V);
        p.drawText(QRectF(at.x() - 120, at.y() + 26, 240, 24), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(town.Name));
    }
    return image;
}

}  // namespace ovanta::assetgen
