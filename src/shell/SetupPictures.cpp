/*
 * Paints the set-up pictures in code at the size asked for. Both kinds of picture go through one
 * routine, which lays out a half-moon table with the dealer at the top and turns the painter for a
 * dealer at the side, so the details are placed just once. Positions on the table are shares of
 * its radius. For a table format, UserSeats says which spots are marked as the player's.
 */
#include "shell/SetupPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace ovanta {

namespace {

const QColor kFelt(18, 110, 60);
const QColor kFeltLight(40, 150, 86);
const QColor kRail(96, 52, 28);
const QColor kGold(232, 196, 96);

enum class Dealer { Top, Left, Right };

// The card is drawn around the origin after the painter has been moved and turned, so angle tilts
// it about its own centre. The painter's state is put back, so the next shape starts from the
// caller's axes.
void DrawCard(QPainter& p, QPointF centre, qreal width, qreal angle, bool faceUp) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-width / 2, -width * 0.7, width, width * 1.4);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(faceUp ? QColor(250, 250, 245) : QColor(150, 30, 40));
    p.drawRoundedRect(card, width * 0.12, width * 0.12);
    if (faceUp) {
        p.setPen(QColor(170, 20, 30));
        QFont font = p.font();
        font.setPixelSize(std::max(6, static_cast<int>(width * 0.55)));
        font.setBold(true);
        p.setFont(font);
        p.drawText(card, Qt::AlignCenter, QStringLiteral("A"));
    }
    p.restore();
}

void DrawSpot(QPainter& p, QPointF centre, qreal radius, bool user) {
    p.setPen(QPen(user ? kGold : QColor(230, 240, 230), user ? 2.0 : 1.2));
    p.setBrush(user ? QBrush(QColor(232, 196, 96, 90)) : QBrush(Qt::NoBrush));
    p.drawEllipse(centre, radius, radius);
}

// A half-moon table seen from above: the dealer at the straight edge, the seats along the arc.
void DrawArcTable(QPainter& p, QRectF area, Dealer dealer, int seats, QList<int> userSeats, bool realistic) {
    p.save();
    p.translate(area.center());
    // With y pointing down, minus 90 turns the top edge to the left. The area itself is not
    // turned, so its width and height change roles for a table at the side.
    if (dealer == Dealer::Left) p.rotate(-90);
    if (dealer == Dealer::Right) p.rotate(90);
    const bool sideways = dealer != Dealer::Top;
    const qreal width = sideways ? area.height() : area.width();
    const qreal height = sideways ? area.width() : area.height();
    // A half disc is twice as wide as high. An area of 200 by 80 gives the smaller of 100 and 80,
    // times 0.94: a radius of 75.2, with the straight edge at -37.6 and the arc's lowest point at
    // 37.6.
    const qreal r = std::min(width / 2, height) * 0.94;
    const qreal edge = -r / 2;  // the straight edge, so that the half disc sits centred

    QPainterPath table;
    table.moveTo(-r, edge);
    // Angles run anticlockwise from the right, so the arc starts at the left end, where moveTo
    // stands, and passes through the bottom to the right end. Closing the path adds the straight
    // edge.
    table.arcTo(QRectF(-r, edge - r, 2 * r, 2 * r), 180, 180);
    table.closeSubpath();
    QRadialGradient felt(QPointF(0, edge), r);
    felt.setColorAt(0, realistic ? kFeltLight.lighter(115) : kFeltLight);
    felt.setColorAt(1, kFelt);
    p.setPen(QPen(kRail, r * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(felt);
    p.drawPath(table);

    // The insurance line.
    p.setPen(QPen(kGold, std::max<qreal>(1.0, r * 0.012)));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree. Starting at 200 and spanning 140 it ends at 340,
    // evenly placed about the bottom at 270.
    p.drawArc(QRectF(-r * 0.5, edge - r * 0.5, r, r), 200 * 16, 140 * 16);

    // Chip rack, shoe and the dealer's cards.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20));
    p.drawRoundedRect(QRectF(-r * 0.22, edge + r * 0.02, r * 0.44, r * 0.09), 2, 2);
    const QColor chips[] = {QColor(220, 220, 220), QColor(200, 40, 40), QColor(40, 140, 60),
                            QColor(30, 30, 30), QColor(120, 60, 160)};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(chips[i]);
        // The fifth chip ends at -0.2 + 4 * 0.083 + 0.07 = 0.202 of the radius, inside the rack's
        // 0.22.
        p.drawRect(QRectF(-r * 0.2 + i * r * 0.083, edge + r * 0.03, r * 0.07, r * 0.07));
    }
    p.setBrush(QColor(60, 40, 30));
    p.drawRoundedRect(QRectF(r * 0.45, edge + r * 0.04, r * 0.14, r * 0.2), 2, 2);
    DrawCard(p, QPointF(-r * 0.05, edge + r * 0.25), r * 0.08, 0, true);
    DrawCard(p, QPointF(r * 0.05, edge + r * 0.25), r * 0.08, 0, false);

    for (int s = 0; s < seats; ++s) {
        // A lone seat goes to the middle; the division would be by zero.
        const double t = seats == 1 ? 0.5 : static_cast<double>(s) / (seats - 1);
        // Seats run from 25.2 to 154.8 degrees, and with y pointing down that starts at the right,
        // the dealer's left. Of seven seats the fourth has t = 0.5 and lies at 90 degrees, in the
        // middle of the arc.
        const double angle = std::numbers::pi * (0.14 + 0.72 * t);
        const QPointF centre(std::cos(angle) * r * 0.74, edge + std::sin(angle) * r * 0.74);
        DrawSpot(p, centre, r * 0.075, userSeats.contains(s + 1));
    }
    p.restore();
}

void DrawCaption(QPainter& p, QRectF area, const QString& text) {
    p.setPen(QColor(255, 255, 255));
    QFont font = p.font();
    font.setPixelSize(std::max(9, static_cast<int>(area.height() * 0.075)));
    font.setBold(true);
    p.setFont(font);
    p.drawText(area.adjusted(4, 2, -4, -2), Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

QPixmap SetupPictures::Intro(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, size.height());
    back.setColorAt(0, QColor(10, 70, 40));
    back.setColorAt(1, QColor(4, 36, 20));
    // A new pixmap has no defined contents, so the whole of it is painted first.
    p.fillRect(pixmap.rect(), back);
    const QRectF area(size.width() * 0.1, size.height() * 0.34, size.width() * 0.8, size.height() * 0.6);
    DrawArcTable(p, area, Dealer::Top, 7, {4}, true);
    // Five cards fan from -16 to 16 degrees, their centres from 0.34 to 0.66 of the width, so the
    // third stands upright at half.
    for (int i = 0; i < 5; ++i)
        DrawCard(p, QPointF(size.width() * (0.34 + 0.08 * i), size.height() * 0.30), size.width() * 0.06,
                 -16 + 8 * i, true);
    QFont title = p.font();
    title.setPixelSize(size.height() / 8);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kGold);
    p.drawText(QRectF(0, size.height() * 0.04, size.width(), size.height() * 0.16), Qt::AlignCenter,
               QStringLiteral("Casino Ovanta"));
    return pixmap;
}

// The numbers must lie within the seat count TableFormat draws for the same picture; a higher one
// marks nothing. An unlisted picture has no seats.
QList<int> SetupPictures::UserSeats(int picture) {
    // The seats of the format's own seating, counted along the drawn arc (the Ultra-Real tables
    // leave the first and the last seat of the layout empty, so their seat 1 is its seat 2).
    switch (picture) {
        case 9:
        case 10:
            return {2, 3};
        case 0:
        case 3:
            return {3, 4};
        case 1:
            return {6, 7};
        case 2:
            return {5, 6};
        case 4:
        case 5:
            return {1, 2};
        case 8:
            return {1};
        case 6:
            return {1, 2, 3};
        case 7:
            return {4};
        default:
            return {};
    }
}

QPixmap SetupPictures::TableFormat(int picture, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(28, 44, 36));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The table's area starts 16 percent down, which leaves the top for the caption; that is drawn
    // into the whole picture but aligned to its upper edge.
    const QRectF area(size.width() * 0.04, size.height() * 0.16, size.width() * 0.92, size.height() * 0.8);
    switch (picture) {
        case 9:
            DrawArcTable(p, area, Dealer::Top, 4, UserSeats(picture), true);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Ultra-Real: four seats"));
            break;
        case 10:
            DrawArcTable(p, area, Dealer::Top, 5, UserSeats(picture), true);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Ultra-Real: five seats"));
            break;
        case 0:
            DrawArcTable(p, area, Dealer::Top, 6, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Six seats"));
            break;
        case 3:
            DrawArcTable(p, area, Dealer::Top, 7, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Seven seats"));
            break;
        case 1:
            DrawArcTable(p, area, Dealer::Left, 7, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Seven seats"));
            break;
        case 2:
            DrawArcTable(p, area, Dealer::Left, 6, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Six seats"));
            break;
        case 4:
            DrawArcTable(p, area, Dealer::Right, 6, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Six seats"));
            break;
        case 5:
            DrawArcTable(p, area, Dealer::Right, 7, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Seven seats"));
            break;
        case 8:
            DrawArcTable(p, area, Dealer::Top, 1, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Head-On"));
            break;
        case 6:
            DrawArcTable(p, area, Dealer::Top, 3, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Multi-Action"));
            break;
        case 7:
            DrawArcTable(p, area, Dealer::Top, 6, UserSeats(picture), false);
            DrawCaption(p, pixmap.rect(), QStringLiteral("Tournament"));
            break;
        // An unlisted picture stays a plain background.
        default:
            break;
    }
    return pixmap;
}

}  // namespace ovanta
