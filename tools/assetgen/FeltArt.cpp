#include "FeltArt.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "SpriteImage.h"
#include "SuitArt.h"

namespace ovanta::assetgen {

namespace {

const QColor kFelt(0, 128, 0);  // the table's default felt colour, behind opaque pieces
const QColor kGold(236, 200, 90);

QImage Logo(bool vertical) {
    const int w = 240, h = 64;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kFelt);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 12, 12);
    DrawFittedText(p, "CASINO OVANTA", QRectF(48, 12, w - 96, 28), kGold);
    DrawFittedText(p, "BLACKJACK", QRectF(80, 44, w - 160, 12), QColor(250, 240, 200), false);
    for (int s = 0; s < 2; ++s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 245, 235));
        const double x = s == 0 ? 14 : w - 44;
        p.drawEllipse(QRectF(x, 14, 30, 36));
        DrawSuit(p, s == 0 ? 0 : 2, QRectF(x + 5, 20, 20, 24));
    }
    if (vertical) return img.transformed(QTransform().rotate(90));
    return img;
}

// The insurance line as the players see it from their seats: the text upright along an arc that
// bows towards them, between two gold lines, drawn over transparent.
QImage InsuranceArc(int w, int h) {
    QImage img = NewCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double m = std::max(2.0, h / 30.0);
    const double band = std::min(0.5 * h, 0.2 * w);
    const double halfChord = w / 2.0 - m;
    const double sag = std::min(h - 2 * m - band, 0.25 * w);
    const double outer = (halfChord * halfChord + sag * sag) / (2 * sag);
    const double inner = outer - band;
    const double cx = w / 2.0, cy = h - m - outer;
    // The band's ends stay inside the picture at both radii.
    double phi = std::asin(std::min(1.0, halfChord / outer));
    while (phi > 0.05 && cy + inner * std::cos(phi) < m)
        phi -= 0.005;
    const double line = std::max(1.5, band / 16);
    p.setPen(QPen(kGold, line, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const int from = static_cast<int>(std::lround((270 - phi * 180 / M_PI) * 16));
    const int span = static_cast<int>(std::lround(2 * phi * 180 / M_PI * 16));
    for (double r : {outer, inner})
        p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), from, span);
    for (int side : {-1, 1}) {
        const double a = side * phi;
        p.drawLine(QPointF(cx + inner * std::sin(a), cy + inner * std::cos(a)),
                   QPointF(cx + outer * std::sin(a), cy + outer * std::cos(a)));
    }

    // Letters sized to the band's height and to the arc's length, spaced by their own widths.
    const QString text = "INSURANCE PAYS 2 TO 1";
    const double mid = (outer + inner) / 2;
    const double room = 2 * (phi - 0.06) * mid;
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(100);
    QFontMetricsF probe(font);
    const double spacing = 0.08;  // of the font size, between letters
    const double longAt100 = probe.horizontalAdvance(text) + spacing * 100 * (text.size() - 1);
    const double size = std::min(band * 0.62 / (probe.capHeight() / 100), 100 * room * 0.9 / longAt100);
    font.setPixelSize(std::max(6, static_cast<int>(size)));
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double gap = spacing * font.pixelSize();
    double length = gap * (text.size() - 1);
    for (QChar c : text)
        length += fm.horizontalAdvance(c);
    const double baseline = mid + fm.capHeight() / 2;
    p.setPen(kGold);
    double along = -length / 2;
    for (QChar c : text) {
        const double adv = fm.horizontalAdvance(c);
        const double a = (along + adv / 2) / mid;
        p.save();
        p.translate(cx + baseline * std::sin(a), cy + baseline * std::cos(a));
        p.rotate(-a * 180 / M_PI);
        p.drawText(QPointF(-adv / 2, 0), QString(c));
        p.restore();
        along += adv + gap;
    }
    // A small diamond at each end of the text.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    const double d = fm.capHeight() * 0.3;
    for (int side : {-1, 1}) {
        const double a = side * (length / 2 + 2.2 * d) / mid;
        if (std::abs(a) + d / mid > phi) continue;
        p.save();
        p.translate(cx + mid * std::sin(a), cy + mid * std::cos(a));
        p.rotate(-a * 180 / M_PI);
        p.drawPolygon(QPolygonF({QPointF(0, -d), QPointF(d, 0), QPointF(0, d), QPointF(-d, 0)}));
        p.restore();
    }
    return img;
}

// For a side dealer: the players sit at the right, so the arc is turned a quarter to the left.
QImage InsuranceArt(int w, int h, bool sideways) {
    if (!sideways) return InsuranceArc(w, h);
    return InsuranceArc(h, w).transformed(QTransform().rotate(-90));
}

// Opaque on the felt green, for the pieces copied straight onto the felt.
QImage Insurance(int w, int h, bool sideways) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kFelt);
    QPainter p(&img);
    p.drawImage(0, 0, InsuranceArt(w, h, sideways));
    return img;
}

// Rail picture drawn with alpha; the band files are its image and a soft mask, blended on the felt.
QImage RailBand(int w, int h, bool edge, bool marble) {
    QImage img = NewCanvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gold trim runs along the curved edge only: the straight sides are cuts where the
    // band meets its mirrored half or the table's edge, and a line there shows as a seam.
    QPainterPath rail, trim;
    if (edge) {
        // Upper half of the players' rail along a side: far out at the top, nearest the
        // table's middle at the bottom row (mirrored below it).
        trim.moveTo(w * 0.15, 0);
        trim.cubicTo(w * 0.55, h * 0.45, w * 0.75, h * 0.8, w * 0.7, h);
        rail = trim;
        rail.lineTo(w, h);
        rail.lineTo(w, 0);
        rail.closeSubpath();
    } else {
        // Left half of the bottom rail: rising towards the table's left corner.
        trim.moveTo(0, 0);
        trim.cubicTo(w * 0.35, h * 0.45, w * 0.7, h * 0.6, w, h * 0.62);
        rail = trim;
        rail.lineTo(w, h);
        rail.lineTo(0, h);
        rail.closeSubpath();
    }
    QLinearGradient grad(0, 0, edge ? w : 0, edge ? 0 : h);
    if (marble) {
        grad.setColorAt(0, QColor(200, 196, 188));
        grad.setColorAt(1, QColor(120, 116, 110));
    } else {
        grad.setColorAt(0, QColor(120, 60, 30));
        grad.setColorAt(0.4, QColor(70, 30, 14));
        grad.setColorAt(1, QColor(40, 16, 8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawPath(rail);
    p.setPen(QPen(QColor(210, 170, 80), std::max(1.5, (edge ? w : h) / 30.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trim);
    p.end();
    AddNoise(img, marble ? 10 : 5, edge ? 11u : 12u);
    return img;
}

QImage UltraRealTable(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient felt(w / 2.0, h * 0.1, w * 0.8);
    felt.setColorAt(0, QColor(24, 120, 60));
    felt.setColorAt(1, QColor(8, 70, 32));
    p.fillRect(img.rect(), felt);
    p.end();
    AddNoise(img, 6, 7u);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The double gold insurance line runs through the table's insurance places, where the chips of
    // an insurance bet lie and where a drop takes them: the middle of each seat's place, as a share
    // of the width (the pictures of every size are drawn to the table's own proportions). The
    // places are not level from end to end, so neither is the line.
    const QPointF places[] = {
        {0.0531, 0.2969}, {0.2766, 0.3203}, {0.5, 0.3516}, {0.7234, 0.3203}, {0.9469, 0.2109}};
    std::vector<QPointF> points;
    // Carried on past the end places to the picture's edges, as the end places lean.
    const auto beyond = [](QPointF a, QPointF b, double x) {
        return QPointF(x, b.y() + (x - b.x()) * (b.y() - a.y()) / (b.x() - a.x()));
    };
    points.push_back(beyond(places[1], places[0], -0.02));
    for (const QPointF& place : places)
        points.push_back(place);
    points.push_back(beyond(places[3], places[4], 1.02));
    // A smooth curve through every point (Catmull-Rom segments drawn as cubic curves).
    const auto band = [&](double offset) {
        QPainterPath path;
        const auto at = [&](std::size_t i) {
            const std::size_t k = std::min(i, points.size() - 1);
            return QPointF(points[k].x() * w, points[k].y() * w + offset);
        };
        path.moveTo(at(0));
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const QPointF p0 = at(i == 0 ? 0 : i - 1);
            const QPointF p1 = at(i);
            const QPointF p2 = at(i + 1);
            const QPointF p3 = at(i + 2);
            path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
        }
        return path;
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 160, 70), std::max(1.5, h / 260.0)));
    p.drawPath(band(-h * 0.007));
    p.drawPath(band(h * 0.007));
    // The rule lines between the dealer's cards and the insurance line follow the rules in force:
    // the table draws them.
    return img;
}

QImage Wedge(int w, int h) {
    // Drawn with AND along the top edge: white leaves the felt as it was, and one flat grey clears
    // the same bits everywhere, so the felt under the wedge darkens evenly like a shadow. Shades
    // or smoothed edges would clear different bits from pixel to pixel and show as rings.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x67, 0x67, 0x67));
    const QPointF wedge[] = {{0, 0}, {static_cast<double>(w), 0}, {w / 2.0, static_cast<double>(h)}};
    p.drawPolygon(wedge, 3);
    return img;
}

QImage Rainbow() {
    QImage img(1280, 880, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient grad(0, 0, 1280, 880);
    const QColor stops[] = {QColor(120, 40, 40), QColor(120, 100, 30), QColor(30, 100, 40),
                            QColor(30, 70, 120), QColor(80, 40, 110)};
    for (int i = 0; i < 5; ++i)
        grad.setColorAt(i / 4.0, stops[i]);
    p.fillRect(img.rect(), grad);
    return img;
}

QImage TitleTile() {
    QImage img(64, 32, QImage::Format_RGB32);
    img.fill(QColor(176, 20, 28));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 40, 46), 3));
    for (int x = -32; x < 96; x += 16)
        p.drawLine(x, 32, x + 32, 0);
    return img;
}

}  // namespace

QImage MakeFeltPicture(const QString& name) {
    if (name == "ov.bmp") return Logo(false);
    if (name == "ov2.bmp") return Logo(true);
    if (name == "back4ar.bmp" || name == "back4a.bmp" || name == "back4ax.bmp") {
        const SpritePair sp = SplitSoftSprite(RailBand(96, 353, true, name == "back4ax.bmp"));
        return name == "back4ar.bmp" ? sp.mask : sp.image;
    }
    if (name.startsWith("back5a")) {
        const bool w800 = name.contains("800");
        const SpritePair sp =
            SplitSoftSprite(RailBand(w800 ? 401 : 512, w800 ? 64 : 80, false, name == "back5ax.bmp"));
        return name.startsWith("back5ar") ? sp.mask : sp.image;
    }
    if (name == "back6ar.bmp") return Insurance(534, 64, false);
    if (name == "back7ar.bmp") return Insurance(854, 100, false);
    if (name == "back8ar.bmp") return Insurance(126, 188, true);
    if (name == "back9ar.bmp" || name == "back9am.bmp") {
        // Mask and picture of the sprite copy: the mask white where the felt shows through.
        const SpritePair sp = SplitSprite(InsuranceArt(201, 300, true));
        return name == "back9ar.bmp" ? sp.mask : sp.image;
    }
    if (name == "backdcp8.bmp") return UltraRealTable(800, 516);
    if (name == "backdcp2.bmp") return UltraRealTable(1024, 660);
    if (name == "backdcp9.bmp") return UltraRealTable(1280, 825);
    if (name == "wedge1.bmp") return Wedge(120, 40);
    if (name == "wedge2.bmp") return Wedge(150, 50);
    if (name == "wedge3.bmp") return Wedge(190, 62);
    if (name == "rainbow.dib") return Rainbow();
    if (name == "title5.bmp") return TitleTile();
    throw std::invalid_argument("no felt picture " + name.toStdString());
}

}  // namespace ovanta::assetgen
