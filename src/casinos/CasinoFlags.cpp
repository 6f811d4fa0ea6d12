/*
 * Paints small flags from plain shapes, 32 x 32 pixels each. CasinoFlagIcon prepares a transparent
 * image, and Draw picks the design by number, using the helpers for bands, crosses, stars and
 * triangles, then adds a thin outline. Later shapes cover earlier ones, so the order of calls
 * within a design matters. The helpers fill with the colour they are given and leave the painter's
 * pen and brush alone, while some designs set both and do not restore them.
 */
#include "casinos/CasinoFlags.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <initializer_list>

namespace ovanta {

namespace {

// The designs in Draw write their coordinates out, with 16 as the middle, so a change here or to
// kField does not move them.
constexpr int kSize = 32;
// The flag itself sits in the middle of the icon, 3:2.
const QRect kField(1, 6, 30, 20);

// Both edges of a band are worked out from the full height, so rounding leaves no gap or overlap:
// seven bands over 20 rows have edges at 0, 2, 5, 8, 11, 14, 17 and 20. Naming a colour twice
// makes its band twice as high.
void Horizontal(QPainter& p, std::initializer_list<QColor> colours) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const int top = kField.top() + kField.height() * i / n;
        const int bottom = kField.top() + kField.height() * (i + 1) / n;
        p.fillRect(QRect(kField.left(), top, kField.width(), bottom - top), c);
        ++i;
    }
}

// Works like Horizontal, but across the width: four bands over 30 columns are 7, 8, 7 and 8 wide.
void Vertical(QPainter& p, std::initializer_list<QColor> colours) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const int left = kField.left() + kField.width() * i / n;
        const int right = kField.left() + kField.width() * (i + 1) / n;
        p.fillRect(QRect(left, kField.top(), right - left, kField.height()), c);
        ++i;
    }
}

// A Nordic cross on a field.
void NordicCross(QPainter& p, const QColor& field, const QColor& cross) {
    // The field goes first, then the bars over it. The upright sits 8 columns from the left, off
    // centre, while the crossbar is centred, with 8 rows above and below its 4.
    p.fillRect(kField, field);
    p.fillRect(QRect(kField.left() + 8, kField.top(), 4, kField.height()), cross);
    p.fillRect(QRect(kField.left(), kField.top() + 8, kField.width(), 4), cross);
}

// Joins ten points, alternately on the outer radius and at 0.4 of it, which gives five tips.
void Star(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? radius : radius * 0.4;
        // Steps of 36 degrees, starting at -90: y grows downwards, so the first tip points up.
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    p.fillPath(path, colour);
}

// The base is the field's left edge and the tip lies `depth` of the width to the right: 0.4 puts
// it at x = 13.
void Triangle(QPainter& p, const QColor& colour, double depth) {
    QPainterPath path;
    path.moveTo(kField.topLeft());
    path.lineTo(kField.left() + kField.width() * depth, kField.center().y() + 0.5);
    // QRect's bottom is its last row, 25, so one is added to reach the field's lower edge at 26.
    path.lineTo(kField.bottomLeft() + QPointF(0, 1));
    path.closeSubpath();
    p.fillPath(path, colour);
}

void Draw(QPainter& p, int flag) {
    const QColor red(200, 16, 46), white(Qt::white), blue(0, 40, 104), black(Qt::black), yellow(255, 205, 0),
        green(0, 122, 61), lightBlue(0, 156, 222);
    switch (flag) {
        case 1:  // United States
            Horizontal(p, {red, white, red, white, red, white, red});
            // Painted after the stripes. Its 11 rows end exactly where the fourth stripe does.
            p.fillRect(QRect(kField.left(), kField.top(), 13, 11), blue);
            break;
        case 2:  // Canada
            // White is given twice so that the middle takes 15 of the 30 columns, half the field.
            Vertical(p, {red, white, white, red});
            p.setBrush(red);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(16, 16), 4, 5);
            break;
        case 3:  // United Kingdom, as England's own cross
            // Built from the back forwards: the diagonals, then white bars 6 wide, then red bars 4
            // wide on the same centre, which leaves one pixel of white on either side.
            p.fillRect(kField, blue);
            p.setPen(QPen(white, 5));
            p.drawLine(kField.topLeft(), kField.bottomRight());
            p.drawLine(kField.bottomLeft(), kField.topRight());
            p.fillRect(QRect(kField.left(), 13, kField.width(), 6), white);
            p.fillRect(QRect(13, kField.top(), 6, kField.height()), white);
            p.fillRect(QRect(kField.left(), 14, kField.width(), 4), red);
            p.fillRect(QRect(14, kField.top(), 4, kField.height()), red);
            break;
        case 4:  // Australia
            p.fillRect(kField, blue);
            Star(p, QPointF(8, 20), 3, white);
            Star(p, QPointF(24, 11), 2, white);
            Star(p, QPointF(22, 21), 2, white);
            break;
        case 5:  // Austria
            Horizontal(p, {red, white, red});
            break;
        case 6:  // Denmark
            NordicCross(p, red, white);
            break;
        case 7:  // France
            Vertical(p, {blue, white, red});
            break;
        case 8:  // Germany
            Horizontal(p, {black, red, yellow});
            break;
        case 9:  // Bahamas
            Horizontal(p, {lightBlue, yellow, lightBlue});
            // Comes after the bands because it has to cover their left ends.
            Triangle(p, black, 0.4);
            break;
        case 10:  // Netherlands
            Horizontal(p, {red, white, blue});
            break;
        case 11:  // Hungary
            Horizontal(p, {red, white, green});
            break;
        case 12:  // Belgium
            Vertical(p, {black, yellow, red});
            break;
        case 13:  // Ecuador
            // Yellow counts twice, so the bands are 10, 5 and 5 rows high.
            Horizontal(p, {yellow, yellow, blue, red});
            break;
        case 14:  // Egypt
            Horizontal(p, {red, white, black});
            p.fillRect(QRect(14, 14, 4, 4), QColor(192, 147, 0));
            break;
        case 15: {  // Nepal: two stacked pennants
            p.fillRect(QRect(0, 0, kSize, kSize), Qt::transparent);
            QPainterPath path;
            // One outline traces both pennants; the point (14, 14) is the notch between them.
            path.moveTo(9, 3);
            path.lineTo(24, 14);
            path.lineTo(14, 14);
            path.lineTo(24, 29);
            path.lineTo(9, 29);
            path.closeSubpath();
            p.setPen(QPen(blue, 2));
            p.setBrush(red);
            p.drawPath(path);
            break;
        }
        case 16:  // Philippines
            Horizontal(p, {blue, red});
            Triangle(p, white, 0.45);
            // Has to follow the triangle, whose tip reaches x = 14.5, so that the star lies on its
            // white.
            Star(p, QPointF(6, 16), 2.5, yellow);
            break;
        case 17:  // Poland
            Horizontal(p, {white, red});
            break;
        case 18:  // South Korea
            p.fillRect(kField, white);
            p.setPen(Qt::NoPen);
            p.setBrush(red);
            // drawPie takes sixteenths of a degree, anticlockwise from three o'clock, so this half
            // is the upper one and the next call, starting at 180, fills the lower.
            p.drawPie(QRectF(11, 11, 10, 10), 0, 180 * 16);
            p.setBrush(blue);
            p.drawPie(QRectF(11, 11, 10, 10), 180 * 16, 180 * 16);
            p.setPen(QPen(black, 1));
            p.drawLine(4, 9, 8, 13);
            p.drawLine(24, 19, 28, 23);
            p.drawLine(24, 13, 28, 9);
            p.drawLine(4, 23, 8, 19);
            break;
        case 19:  // Venezuela
            Horizontal(p, {yellow, blue, red});
            // Seven single pixels at x = 9 to 21, two apart; the two outer ones sit a row lower,
            // which hints at an arc.
            for (int k = 0; k < 7; ++k)
                p.fillRect(QRect(9 + k * 2, 14 - (k == 0 || k == 6 ? 0 : 1), 1, 1), white);
            break;
        case 20:  // Finland
            NordicCross(p, white, blue);
            break;
        case 21:  // Dominican Republic
            p.fillRect(kField, white);
            // Four blocks of 13 x 8 leave the white field showing between them as a cross 4 pixels
            // wide.
            p.fillRect(QRect(kField.left(), kField.top(), 13, 8), blue);
            p.fillRect(QRect(18, kField.top(), 13, 8), red);
            p.fillRect(QRect(kField.left(), 18, 13, 8), red);
            p.fillRect(QRect(18, 18, 13, 8), blue);
            break;
        case 22:  // Luxembourg
            Horizontal(p, {red, white, lightBlue});
            break;
        case 23: {  // Antigua and Barbuda
            p.fillRect(kField, red);
            QPainterPath path;
            path.moveTo(kField.topLeft());
            path.lineTo(kField.topRight() + QPointF(1, 0));
            // The extra 1 here and in the next line makes up for QRect's right and bottom being
            // its last column and row.
            path.lineTo(16, kField.bottom() + 1);
            path.closeSubpath();
            p.fillPath(path, black);
            p.fillRect(QRect(8, 16, 16, 4), lightBlue);
            p.fillRect(QRect(11, 20, 10, 4), white);
            Star(p, QPointF(16, 13), 4, yellow);
            break;
        }
        default:
            break;
    }
    // Flag 15 is not a rectangle, so it takes no frame.
    if (flag != 15) {
        p.setPen(QPen(QColor(64, 64, 64), 1));
        // Needed because a design may have left a brush set, and drawRect would then fill over the
        // whole flag.
        p.setBrush(Qt::NoBrush);
        // A stroked rectangle is larger than its size by the pen width, so one pixel is taken off
        // to match the field.
        p.drawRect(kField.adjusted(0, 0, -1, -1));
    }
}

}  // namespace

QPixmap CasinoFlagIcon(int flag) {
    if (flag < 1 || flag > 23) return {};
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    Draw(painter, flag);
    // Painting is ended before the image is converted, so the pixmap gets the finished picture.
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace ovanta
