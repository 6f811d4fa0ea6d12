/*
 * Paints the street map of a city and the colour key into images. DrawCityMap takes its points
 * from CityStreets in map units, scales them and paints the ocean, the labels and then the
 * streets, so that later layers cover earlier ones. DrawColourKey works in pixels alone and needs
 * no map.
 */
#include "casinos/CityMapDrawing.h"

#include <QPainter>
#include <QPolygonF>

#include "base/Rounding.h"
#include "casinos/CityStreets.h"

namespace ovanta {

QImage DrawCityMap(int mapType, double s, int fontPoints) {
    // The added pixels are a margin: a scale of 1.5 gives 948 + 4 by 471 + 2.
    const int width = static_cast<int>(RoundHalfEven(632 * s)) + 4;
    const int height = static_cast<int>(RoundHalfEven(314 * s)) + 2;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const CityMapDrawing& map = CityStreets(mapType);
    // Map units to pixels, 2 pixels in from the left: at scale 2 the point (60, 36) lands on (122,
    // 72).
    auto at = [s](MapUnitPoint q) { return QPointF(2 + q.U * s, q.V * s); };
    if (!map.Ocean.empty()) {
        QPolygonF ocean;
        for (const MapUnitPoint& q : map.Ocean)
            ocean << QPointF(2 + q.U * s, q.V * s - 1);
        p.setPen(QPen(QColor(0, 0, 255), 1));
        p.setBrush(QColor(0, 0, 255));
        p.drawPolygon(ocean);
    }
    QFont font = p.font();
    font.setPointSize(fontPoints);
    p.setFont(font);
    p.setPen(Qt::white);
    const QFontMetrics metrics(font);
    for (const StreetLabel& label : map.Labels) {
        const QPointF corner = at(label.At);
        // Label points mark the top of the text while drawText expects the baseline, so the ascent
        // is added.
        p.drawText(QPointF(corner.x(), corner.y() + metrics.ascent()), QString::fromStdString(label.Text));
    }
    // Streets are 4 pixels wide at scale 1. A scale of 0.1 rounds to width 0, which Qt draws as a
    // line of one pixel.
    const double pen = static_cast<double>(RoundHalfEven(4 * s));
    p.setBrush(Qt::NoBrush);
    for (const StreetPath& street : map.Streets) {
        p.setPen(QPen(street.Main ? QColor(128, 0, 128) : QColor(0, 0, 128), pen, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        QPolygonF line;
        for (const MapUnitPoint& q : street.Points)
            line << at(q);
        p.drawPolyline(line);
    }
    return image;
}

QImage DrawColourKey(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor bands[] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0)};
    const int bandHeight = height * 3 / 5;
    // The extra pixel closes the gaps of integer division: at width 90 the bands start at 0, 22,
    // 45 and 67, and a width of 22 would leave pixel 44 bare.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(i * width / 4, 0, width / 4 + 1, bandHeight), bands[i]);
    p.setPen(Qt::black);
    // The outline reaches one pixel past the given width, hence width - 1.
    p.drawRect(0, 0, width - 1, bandHeight);
    QFont font = p.font();
    font.setPointSize(7);
    p.setFont(font);
    const QRect words(2, bandHeight, width - 4, height - bandHeight);
    p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Worst"));
    p.drawText(words, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Best"));
    return image;
}

}  // namespace ovanta
