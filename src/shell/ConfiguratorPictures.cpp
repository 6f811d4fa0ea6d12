/*
 * Paints the configurators' pictures with QPainter instead of loading image files. The two public
 * functions each prepare a transparent pixmap and an antialiased painter, then hand over to the
 * Draw helpers. The button helpers place everything as fractions of the side length s, so a
 * picture scales to any size. Later shapes cover earlier ones, so the drawing order matters.
 */
#include "shell/ConfiguratorPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace ovanta {
namespace {

void DrawSheet(QPainter& p, double s) {
    QPainterPath sheet;
    sheet.moveTo(0.22 * s, 0.08 * s);
    sheet.lineTo(0.62 * s, 0.08 * s);
    sheet.lineTo(0.80 * s, 0.26 * s);
    sheet.lineTo(0.80 * s, 0.92 * s);
    sheet.lineTo(0.22 * s, 0.92 * s);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), s / 40));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(220, 220, 220));
    // The folded corner fills the notch that the outline's slanted edge cuts off.
    p.drawPolygon(QPolygonF{{0.62 * s, 0.08 * s}, {0.62 * s, 0.26 * s}, {0.80 * s, 0.26 * s}});
    p.setPen(QPen(QColor(150, 150, 150), s / 50));
    // Gives three text lines, at 0.40, 0.48 and 0.56 of the height.
    for (double y = 0.40; y < 0.62; y += 0.08)
        p.drawLine(QPointF(0.30 * s, y * s), QPointF(0.72 * s, y * s));
    // The green plus of a new strategy.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 50));
    p.drawEllipse(QPointF(0.70 * s, 0.76 * s), 0.18 * s, 0.18 * s);
    p.setBrush(Qt::white);
    // Both bars of the plus are centred on the disc's centre (0.70, 0.76): 0.60 + 0.20 / 2 = 0.70
    // across and 0.735 + 0.05 / 2 = 0.76 down.
    p.drawRect(QRectF(0.60 * s, 0.735 * s, 0.20 * s, 0.05 * s));
    p.drawRect(QRectF(0.675 * s, 0.66 * s, 0.05 * s, 0.20 * s));
}

void DrawFolder(QPainter& p, double s) {
    p.setPen(QPen(QColor(120, 90, 20), s / 40));
    p.setBrush(QColor(215, 170, 50));
    QPainterPath back;
    back.moveTo(0.08 * s, 0.22 * s);
    back.lineTo(0.36 * s, 0.22 * s);
    back.lineTo(0.44 * s, 0.30 * s);
    back.lineTo(0.84 * s, 0.30 * s);
    back.lineTo(0.84 * s, 0.82 * s);
    back.lineTo(0.08 * s, 0.82 * s);
    back.closeSubpath();
    p.drawPath(back);
    // A sheet standing in the folder.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.22 * s, 0.16 * s, 0.50 * s, 0.40 * s));
    p.setBrush(QColor(245, 205, 90));
    // The front flap comes last and starts at 0.44, hiding the lower part of the sheet, which
    // reaches down to 0.56.
    p.drawPolygon(
        QPolygonF{{0.04 * s, 0.44 * s}, {0.80 * s, 0.44 * s}, {0.92 * s, 0.82 * s}, {0.08 * s, 0.82 * s}});
}

void DrawHelper(QPainter& p, double s) {
    // A round figure with a hat and a speech balloon holding a question mark.
    p.setPen(QPen(QColor(40, 40, 90), s / 40));
    p.setBrush(QColor(70, 90, 190));
    p.drawEllipse(QRectF(0.10 * s, 0.56 * s, 0.40 * s, 0.38 * s));
    p.setBrush(QColor(250, 215, 180));
    p.drawEllipse(QPointF(0.30 * s, 0.46 * s), 0.14 * s, 0.14 * s);
    p.setBrush(QColor(70, 90, 190));
    p.drawPolygon(QPolygonF{{0.14 * s, 0.38 * s}, {0.46 * s, 0.38 * s}, {0.30 * s, 0.10 * s}});
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.48 * s, 0.06 * s, 0.46 * s, 0.36 * s));
    p.drawPolygon(QPolygonF{{0.56 * s, 0.36 * s}, {0.64 * s, 0.40 * s}, {0.46 * s, 0.48 * s}});
    QFont font;
    font.setBold(true);
    font.setPixelSize(static_cast<int>(0.28 * s));
    p.setFont(font);
    p.setPen(QColor(180, 30, 30));
    p.drawText(QRectF(0.48 * s, 0.06 * s, 0.46 * s, 0.36 * s), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawCard(QPainter& p, const QRectF& r, const QString& rank, bool red) {
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, r.width() / 10, r.width() / 10);
    QFont font;
    font.setBold(true);
    font.setPixelSize(static_cast<int>(r.height() / 3));
    p.setFont(font);
    p.setPen(red ? QColor(190, 20, 20) : QColor(20, 20, 20));
    p.drawText(r.adjusted(r.width() / 10, r.height() / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank);
}

}  // namespace

QPixmap ConfiguratorButtonPicture(const QString& command, int size) {
    QPixmap picture(size, size);
    // A new pixmap's content is undefined, so it is cleared first; this is also what an unknown
    // command returns.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The names are compared with case, so "wizard" would draw nothing.
    if (command == QLatin1String("new"))
        DrawSheet(p, s);
    else if (command == QLatin1String("open"))
        DrawFolder(p, s);
    else if (command == QLatin1String("Wizard"))
        DrawHelper(p, s);
    return picture;
}

QPixmap ConfiguratorStartPicture(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A chip under a fanned ace and king: the blackjack the strategies play for.
    const double h = height * 0.8;
    const double w = h * 0.7;
    p.setPen(QPen(QColor(20, 60, 20), 2));
    p.setBrush(QColor(20, 110, 50));
    p.drawEllipse(QPointF(width * 0.5, height * 0.82), width * 0.32, height * 0.14);
    const QString ranks[] = {QStringLiteral("A"), QStringLiteral("K")};
    for (int i = 0; i < 2; ++i) {
        // Without save and restore the king would be turned on top of the ace's shift and
        // rotation.
        p.save();
        p.translate(width * 0.5, height * 0.95);
        p.rotate(i == 0 ? -12.0 : 12.0);
        // The rectangle puts the card's bottom middle on the shifted origin, so both cards turn
        // about one point: the red ace leans left by 12 degrees, and the black king, drawn over
        // it, leans right.
        DrawCard(p, QRectF(-w / 2, -h, w, h), ranks[i], i == 0);
        p.restore();
    }
    return picture;
}

}  // namespace ovanta
