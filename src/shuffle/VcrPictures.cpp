/*
 * Draws a button's picture from its caption, scaled to the size asked for. VcrPicture starts with
 * a transparent image and an antialiased painter holding a dark pen and brush, and the branch for
 * the caption replaces these where it needs other colours. Triangle and Transport work out the
 * arrow shapes in whole pixels.
 */
#include "shuffle/VcrPictures.h"

#include <QPainter>
#include <QPolygon>

namespace ovanta {

namespace {

const QColor kInk(20, 20, 20);

// A triangle pointing left or right, `w` wide, centred on y, from x.
void Triangle(QPainter& p, int x, int y, int w, int h, bool right) {
    const int tip = right ? x + w : x;
    const int base = right ? x : x + w;
    p.drawPolygon(QPolygon({QPoint(base, y - h / 2), QPoint(tip, y), QPoint(base, y + h / 2)}));
}

// Centres the triangles and the optional bar as one group. With w 40, h 20, two triangles and a
// bar, size is 10, tw 7 and total 14 + 4 = 18, so the group starts at x 11. Pointing left, the bar
// comes first and the triangles start at 15 and 22.
void Transport(QPainter& p, int w, int h, bool right, int triangles, bool bar) {
    const int size = h / 2;
    const int tw = size * 3 / 4;
    const int barWidth = bar ? 3 : 0;
    const int total = triangles * tw + (bar ? barWidth + 1 : 0);
    int x = (w - total) / 2;
    const int y = h / 2;
    if (bar && !right) {
        // The one-pixel pen adds a pixel to the rectangle's width, so barWidth - 1 still paints
        // three.
        p.drawRect(x, y - size / 2, barWidth - 1, size);
        x += barWidth + 1;
    }
    for (int i = 0; i < triangles; ++i, x += tw)
        Triangle(p, x, y, tw, size, right);
    if (bar && right) p.drawRect(x + 1, y - size / 2, barWidth - 1, size);
}

}  // namespace

QImage VcrPicture(const QString& face, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kInk);
    const int w = width, h = height;
    if (face == QLatin1String("Play")) {
        p.setBrush(QColor(0, 150, 0));
        p.setPen(QPen(QColor(0, 80, 0), 1));
        Triangle(p, (w - h / 2) / 2, h / 2, h / 2, h * 2 / 3, true);
    } else if (face == QLatin1String("<")) {
        Transport(p, w, h, false, 1, false);
    } else if (face == QLatin1String(">")) {
        Transport(p, w, h, true, 1, false);
    } else if (face == QLatin1String("<<")) {
        Transport(p, w, h, false, 2, true);
    } else if (face == QLatin1String(">>")) {
        Transport(p, w, h, true, 2, true);
    } else if (face == QLatin1String("Help")) {
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(h * 3 / 4);
        p.setFont(font);
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QStringLiteral("?"));
    } else if (face == QLatin1String("Erase")) {
        // A step line crossed out in red.
        const QRect line(w / 2 - h / 2, h / 2 - h / 8, h, h / 4);
        p.setBrush(QColor(235, 235, 225));
        p.drawRect(line);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        // The cross reaches 2 pixels past the sides and 3 past the top and bottom of the box.
        p.drawLine(line.topLeft() - QPoint(2, 3), line.bottomRight() + QPoint(2, 3));
        p.drawLine(line.bottomLeft() + QPoint(-2, 3), line.topRight() + QPoint(2, -3));
    } else if (face == QLatin1String("Exit")) {
        // An open door in its frame, an arrow leaving through it.
        const int dh = h * 3 / 4, dw = dh / 2;
        const int left = w / 2 - dw, top = (h - dh) / 2;
        p.setBrush(Qt::NoBrush);
        p.drawRect(left, top, dw, dh);
        p.setBrush(QColor(150, 90, 40));
        // The free edge hangs dh / 6 lower than the hinge edge, which makes the door look ajar. It
        // is painted over the frame, and the arrow over both.
        p.drawPolygon(QPolygon({QPoint(left, top), QPoint(left + dw / 2, top + dh / 6),
                                QPoint(left + dw / 2, top + dh + dh / 6), QPoint(left, top + dh)}));
        p.setPen(QPen(QColor(0, 120, 0), 2));
        const int y = h / 2;
        p.drawLine(left + dw / 2 + 2, y, left + dw + dw, y);
        p.drawLine(left + dw + dw, y, left + dw + dw - 4, y - 4);
        p.drawLine(left + dw + dw, y, left + dw + dw - 4, y + 4);
    } else {
        return {};
    }
    return image;
}

}  // namespace ovanta
