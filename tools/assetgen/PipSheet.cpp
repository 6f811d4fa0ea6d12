#include "PipSheet.h"

#include <QPainter>
#include <QRect>
#include <QTransform>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "SpriteImage.h"
#include "SuitArt.h"
#include "layout/LayoutScale.h"

namespace ovanta::assetgen {

namespace {

// Places pictures on the sheet and refuses two that would share a pixel.
class SheetPlan {
  public:
    void Put(QPoint at, const QImage& img, bool mayOverlap = false) {
        const QRect r(at, img.size());
        if (!mayOverlap) {
            for (const QRect& used : m_used) {
                if (used.intersects(r)) {
                    throw std::logic_error(QString("pip sheet pieces overlap at %1,%2 %3x%4 and %5,%6 %7x%8")
                                               .arg(r.x())
                                               .arg(r.y())
                                               .arg(r.width())
                                               .arg(r.height())
                                               .arg(used.x())
                                               .arg(used.y())
                                               .arg(used.width())
                                               .arg(used.height())
                                               .toStdString());
                }
            }
        }
        m_used.push_back(r);
        m_items.push_back({at, img});
    }
    QImage Render() const {
        QRect all;
        for (const QRect& r : m_used)
            all = all.united(r);
        QImage sheet(all.right() + 3, all.bottom() + 3, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        for (const auto& item : m_items)
            Blit(sheet, item.at, item.img);
        return sheet;
    }

  private:
    struct Item {
        QPoint at;
        QImage img;
    };
    std::vector<QRect> m_used;
    std::vector<Item> m_items;
};

QImage White(int w, int h) {
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage Pip(int suit, int w, int h, bool inverted, double inset) {
    QImage img = White(w, h);
    QPainter p(&img);
    if (inverted) {
        p.translate(w, h);
        p.rotate(180);
    }
    DrawSuit(p, suit, QRectF(inset, inset, w - 2 * inset, h - 2 * inset));
    return img;
}

// A rank glyph over white; drawn inside the used width and height so the narrower
// copies of the Ultra-Real faces still hold the whole glyph.
QImage Glyph(int rank, bool red, int w, int h, int usedW, int usedH) {
    QImage img = White(w, h);
    QPainter p(&img);
    const double m = std::max(0.5, usedW * 0.06);
    const QColor ink = red ? QColor(204, 0, 0) : QColor(0, 0, 0);
    const QRectF box(m, m, usedW - 2 * m, usedH - 2 * m);
    if (rank != 6 && rank != 9) {
        DrawFittedText(p, RankText(rank), box, ink);
        return img;
    }
    // 6 and 9 are underlined, as on printed cards.
    const double bar = std::max(1.0, std::round(usedH * 0.1));
    DrawFittedText(p, RankText(rank), QRectF(box.left(), box.top(), box.width(), box.height() - 2.5 * bar),
                   ink);
    p.fillRect(QRectF(std::round(box.left() + box.width() * 0.1), std::round(box.bottom() - bar),
                      std::max(1.0, std::round(box.width() * 0.8)), bar),
               ink);
    return img;
}

QImage TurnLeft(const QImage& img) {
    return img.transformed(QTransform().rotate(-90));
}

QImage Label(const QString& text, QColor ink, int w, int h, bool tall) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(12, 60, 28));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 210, 120), std::max(1.0, std::min(w, h) / 14.0)));
    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 4, 4);
    if (tall) {
        p.translate(w, 0);
        p.rotate(90);
        std::swap(w, h);
    }
    const double mx = w * 0.12, my = h * 0.22;
    DrawFittedText(p, text, QRectF(mx, my, w - 2 * mx, h - 2 * my), ink);
    return img;
}

// Card edges of a full shoe seen from the side: thin cream slices with darker gaps.
QImage CardEdges(int w, int h) {
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    for (int x = 0; x < img.width(); ++x) {
        const QColor c =
            (x % 3 == 2) ? QColor(170, 160, 140) : (x % 7 == 0 ? QColor(225, 60, 60) : QColor(250, 246, 232));
        for (int y = 0; y < img.height(); ++y) {
            const int shade = y == 0 || y == img.height() - 1 ? 40 : 0;
            img.setPixelColor(x, y, c.darker(100 + shade));
        }
    }
    return img;
}

QImage BarBackground(const StripGeometry& s, bool full, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, QColor(70, 58, 44));
    grad.setColorAt(0.5, QColor(40, 32, 24));
    grad.setColorAt(1, QColor(22, 18, 14));
    p.fillRect(img.rect(), grad);
    p.setPen(QColor(120, 100, 70));
    p.drawRect(0, 0, w - 1, h - 1);
    const QRect trough(s.margin - 1, s.border, s.rightEnd - s.margin + 1, s.gaugeHeight);
    p.fillRect(trough, QColor(10, 30, 16));
    if (full) p.drawImage(trough.topLeft(), CardEdges(trough.width(), trough.height()));
    p.setPen(QColor(160, 140, 100));
    p.drawRect(trough.adjusted(-1, -1, 0, 0));
    return img;
}

QImage ShoeFront(int w, int h) {
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient grad(0, 0, w, 0);
    grad.setColorAt(0, QColor(120, 20, 20));
    grad.setColorAt(0.4, QColor(200, 60, 50));
    grad.setColorAt(1, QColor(80, 10, 10));
    p.fillRect(img.rect(), grad);
    p.setPen(QColor(30, 0, 0));
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}

QImage Indicator(int w, int h) {
    // The glyph is copied onto the bar whole: the corners the rounded frame leaves are the frame's
    // black, not the sheet's white.
    QImage img = White(w, h);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(160, 20, 30));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 1.5, 1.5);
    return img;
}

}  // namespace

QImage MakePipSheet(const CardGeometry& g, const StripGeometry& strip) {
    SheetPlan plan;
    const int bw = g.bigW, bh = g.bigH, sw = g.smallW, sh = g.smallH, gw = g.glyphW, gh = g.glyphH;
    const int it = g.indexTop, pf = g.pipFlipOffset;
    // Ultra-Real faces copy narrower small pips and lower glyphs from the same corners.
    const int smallUsed = g.ultraReal ? sw - 5 : sw - 1;
    const int glyphUsedW = g.ultraReal ? gw - 2 : gw - 1;
    const int glyphUsedH = g.ultraReal ? gh - 5 : gh - 1;
    const double bigInset = std::max(0.5, bw * 0.05);
    for (int s = 0; s < 4; ++s) {
        const QImage big = Pip(s, bw - 1, bh - 1, false, bigInset);
        const QImage bigInv = Pip(s, bw - 1, bh - 1, true, bigInset);
        // The bottom corner's index reads upright too: a hand leaves only the lower (or, turned,
        // the outer) strip of a covered card in view, and a 6 upside down there reads as a 9.
        QImage small = White(sw - 1, sh - 1);
        Blit(small, {0, 0}, Pip(s, smallUsed, sh - 1, false, 0.5));
        const QImage& smallInv = small;
        plan.Put({s * bw + 1, 1}, big);
        plan.Put({s * sw + 1, bh + 1}, small);
        plan.Put({s * bw + 1, bh + sh + 1}, bigInv);
        plan.Put({s * sw + 1, 2 * bh + sh + 1}, smallInv);
        // Sideways faces read (sy + offset, sx) for (ph x pw): the picture turned a quarter left.
        plan.Put({pf + 1, s * bw + 1}, TurnLeft(big));
        plan.Put({pf + bh + sh + 1, s * bw + 1}, TurnLeft(bigInv));
        plan.Put({pf + bh + 1, s * sw + 1}, TurnLeft(small));
        plan.Put({pf + 2 * bh + sh + 1, s * sw + 1}, TurnLeft(smallInv));
    }
    for (int r = 1; r <= 13; ++r) {
        for (int red = 0; red < 2; ++red) {
            // The bottom corner's copy is upright as well, as the small pips above.
            const QImage up = Glyph(r, red, gw - 1, gh - 1, glyphUsedW, glyphUsedH);
            const QImage& inv = up;
            plan.Put({(r - 1) * gw + 1, it + red * gh}, up);
            plan.Put({(13 - r) * gw + 1, it + (red ? 2 : 3) * gh}, inv);
            // Sideways glyphs are gw - 2 wide and read from the mirrored column.
            const QImage upSide = Glyph(r, red, gw - 2, gh - 1, gw - 2, gh - 1);
            const QImage& invSide = upSide;
            plan.Put({pf + it + red * gh, (13 - r) * gw + 1}, TurnLeft(upSide));
            plan.Put({pf + it + (red ? 2 : 3) * gh, (r - 1) * gw + 1}, TurnLeft(invSide));
        }
    }
    if (strip.present) {
        static const char* texts[6] = {"PUSH", "BUST", "21", "LOSE", "WIN", "BONUS"};
        static const QColor inks[6] = {QColor(255, 230, 60), QColor(255, 70, 60),  QColor(255, 200, 40),
                                       QColor(240, 90, 90),  QColor(90, 240, 110), QColor(110, 190, 255)};
        const int lw = strip.labelW, lh = strip.labelH;
        for (int k = 0; k < 6; ++k)
            plan.Put({k * lw, strip.labelRow}, Label(texts[k], inks[k], lw - 1, lh, true));
        for (int k = 0; k < 6; ++k) {
            // At 1280 x 1024 the upright row runs three columns into the sideways column;
            // the sideways pictures, put last, keep those columns.
            plan.Put({strip.labelColumn, k * lw}, Label(texts[k], inks[k], lh, lw - 1, false),
                     6 * lw > strip.labelColumn);
        }
        const int bw2 = static_cast<int>(std::ceil(strip.barW)),
                  bh2 = static_cast<int>(std::ceil(strip.barH));
        const int leftY = Round16(strip.gaugeTop + strip.barH + 2);
        plan.Put({1, strip.gaugeTop}, BarBackground(strip, true, bw2, bh2));
        plan.Put({2, leftY}, BarBackground(strip, false, bw2, bh2));
        plan.Put({Round16(strip.barW + 2), strip.gaugeTop + 1}, ShoeFront(strip.frontW, strip.gaugeHeight));
        if (strip.glyphW > 0) plan.Put({strip.glyphX, 0}, Indicator(strip.glyphW, strip.glyphH));
        if (strip.cardStrip) {
            const int end = 9 * (strip.chipW + 1);
            const bool fullTrough = strip.cardStripLength == 0;
            const int longest = fullTrough ? strip.rightEnd - strip.border - 2 : strip.cardStripLength;
            // At 800 x 600 the longest strip reaches two columns into the background's edge.
            plan.Put({end - longest, leftY}, CardEdges(longest, strip.gaugeHeight), fullTrough);
        }
    }
    return plan.Render();
}

}  // namespace ovanta::assetgen
