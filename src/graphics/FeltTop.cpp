/*
 * Draws the parts of the felt particular to a dealer at the top, and supplies the printed rule
 * texts and the hub picture. DrawFeltTop chooses the parts by option and runs them from the bottom
 * layer up, each painting straight onto the shared canvas. Positions come from three sources:
 * design values scaled to the felt, fixed pixels, and fractions of the table picture's width. A
 * change of scale therefore does not move them all alike.
 */
#include <QPainter>
#include <QRadialGradient>

#include "graphics/FeltSteps.h"
#include "layout/LayoutScale.h"

namespace ovanta {

namespace O = Opt;

namespace {

// The logo keeps its own size. The factor 1.03 moves it slightly right of centre: a 200 pixel logo
// on a 1024 felt starts at 424 instead of 412.
void DrawLogo(FeltCanvas& f) {
    const QImage logo = f.Picture("ov.bmp");
    if (logo.isNull()) return;
    const int w = logo.width();
    const int h = logo.height();
    f.Blit(Round16((f.TW() - w) / 2.0 * 1.03), Round16(f.S(10)), w, h, logo, w, h, Rop::Copy);
}

void DrawInsurance(FeltCanvas& f) {
    if (!f.Option(O::Insurance) && !f.Option(O::BustOut)) return;
    // A design height, scaled below; the Head-On table has its insurance picture higher up.
    const double t = f.Option(O::HeadOn) ? 78 : 150;
    const int tw = f.TW();
    if (tw == 640) {
        const QImage pic = f.Picture("back6ar.bmp");
        f.Blit(53, 150, pic.width() - 1, pic.height(), pic, pic.width() - 1, pic.height(), Rop::Copy);
        return;
    }
    const QImage pic = f.Picture("back7ar.bmp");
    if (pic.isNull()) return;
    const int w = pic.width();
    const int h = pic.height();
    const int x = Round16(f.S(53));
    const int y = Round16(f.S(t));
    const double inv = f.InverseScale();
    if (tw == 800) {
        // With an inverse scale of 0.8, a 400 x 100 picture is drawn 319 x 80. The other widths
        // leave out the source's last column instead.
        f.Blit(x, y, Round16(w * inv - 1), Round16(h * inv), pic, w, h, Rop::Copy);
    } else if (tw == 1024) {
        f.Blit(x, y, w - 1, h, pic, w - 1, h, Rop::Copy);
    } else if (tw == 1280) {
        // The 1024 picture enlarged by 5/4, as the other tables show theirs at this width.
        f.Blit(x, y, Round16((w - 1) * 5.0 / 4.0), Round16(h * 5.0 / 4.0), pic, w - 1, h, Rop::Copy);
    } else {
        // The half-size felts: the 1024 picture scaled to the felt's width.
        f.Blit(x, y, Round16((w - 1) * tw / 1024.0), Round16(h * tw / 1024.0), pic, w - 1, h, Rop::Copy);
    }
}

// The felt's rule lines, as this game pays a blackjack and as its dealer plays: between the
// dealer's cards and the insurance line, and narrow enough to leave the insurance places free.
void DrawRuleLines(FeltCanvas& f, int w) {
    // This painter works directly on the canvas picture and must end before the next canvas call
    // opens its own, which it does when the function returns.
    QPainter p(&f.Image());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(235, 215, 150));
    QFont font(QStringLiteral("DejaVu Serif"));
    // Sizes follow the table width by integer division: 1024 gives 25 pixels here and 15 for the
    // second line. The floor of 8 keeps the text legible on small felts, where a width of 400
    // would give only 6 for the second line.
    font.setPixelSize(std::max(8, w / 40));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, w * 0.254, w, w * 0.029), Qt::AlignCenter,
               BlackjackPayText(f.Option(O::BlackjackPays2To1), f.Option(O::BlackjackPays6To5)));
    font.setPixelSize(std::max(8, w / 66));
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRectF(0, w * 0.285, w, w * 0.021), Qt::AlignCenter,
               DealerRuleText(f.Option(O::DealerHitsSoft17)));
}

// The size class selects the table picture, the wedge and their pixel sizes together, so these
// choices must stay in step. A class other than 1 or 2 takes the 1280 set.
void DrawUltraReal(FeltCanvas& f) {
    const int sizeClass = f.Layout().SizeClass;
    const char* table = sizeClass == 1 ? "backdcp8.bmp" : sizeClass == 2 ? "backdcp2.bmp" : "backdcp9.bmp";
    const char* wedge = sizeClass == 1 ? "wedge1.bmp" : sizeClass == 2 ? "wedge2.bmp" : "wedge3.bmp";
    const int blockWidth = sizeClass == 1 ? 800 : sizeClass == 2 ? 1024 : 1280;
    const int blockHeight = sizeClass == 1 ? 516 : sizeClass == 2 ? 660 : 825;
    const int k = sizeClass == 1 || sizeClass == 2 ? 2 : 4;
    // Fixed pixels of the full-size table; the half-size felt takes them at half size.
    const int d = f.Divisor();

    const QImage pic = f.Picture(table);
    f.Blit(0, 0, blockWidth / d, blockHeight / d, pic, blockWidth, blockHeight, Rop::Copy);
    // The rule lines belong to the table picture and are left out when it is missing.
    if (!pic.isNull()) DrawRuleLines(f, blockWidth / d);

    const QImage wedgePic = f.Picture(wedge);
    if (wedgePic.isNull() || f.Option(O::HelperHidden)) return;
    const int w = wedgePic.width() + 4;
    const int h = wedgePic.height() + 4;
    // The place is worked out in full-size pixels and divided only when drawn. At 1024 a wedge 96
    // wide counts as 100, giving x = (1024 - 100) / 2 - 2 = 460, or 230 on the half-size felt.
    const int x = Round16((blockWidth - w) / 2.0 - k);
    f.Blit(x / d, 0, w / d, h / d, wedgePic, w, h, Rop::And);
}

}  // namespace

QString BlackjackPayText(bool pays2To1, bool pays6To5) {
    // 2 to 1 wins over 6 to 5, as the settlement pays it.
    if (pays2To1) return QStringLiteral("BLACKJACK PAYS 2 TO 1");
    // With neither option set the payout is the ordinary 3 to 2.
    return pays6To5 ? QStringLiteral("BLACKJACK PAYS 6 TO 5") : QStringLiteral("BLACKJACK PAYS 3 TO 2");
}

QString DealerRuleText(bool hitsSoft17) {
    return hitsSoft17 ? QStringLiteral("Dealer must draw to 16 and hit soft 17")
                      : QStringLiteral("Dealer must draw to 16 and stand on all 17s");
}

// Three filled ellipses about one centre, painted from the largest to the smallest because each
// covers the middle of the one before.
QImage HubPicture() {
    QImage hub(164, 123, QImage::Format_RGB32);
    hub.fill(QColor(0, 128, 0));
    QPainter p(&hub);
    p.setRenderHint(QPainter::Antialiasing);
    // The shade ends at radius 60, inside the outer ellipse's 76, and Qt continues the last colour
    // beyond it, so the rim is an even dark green. The brush stays set for the second ellipse,
    // whose shading thus runs on from the first.
    QRadialGradient shade(82, 61, 60);
    shade.setColorAt(0, QColor(0, 160, 0));
    shade.setColorAt(1, QColor(0, 96, 0));
    p.setBrush(shade);
    p.setPen(QPen(QColor(255, 255, 0), 3));
    p.drawEllipse(QPointF(82, 61), 76, 56);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawEllipse(QPointF(82, 61), 56, 38);
    p.setBrush(QColor(128, 0, 0));
    p.setPen(QPen(QColor(255, 255, 0), 2));
    p.drawEllipse(QPointF(82, 61), 22, 15);
    return hub;
}

void DrawFeltTop(FeltCanvas& f) {
    if (!f.Option(O::HeadOn)) DrawLogo(f);
    // The hub sits at fixed pixels and is not scaled, so felts narrower than 1024 go without it.
    if (f.Option(O::HeadOn) && f.TW() >= 1024) {
        const QImage hub = HubPicture();
        f.Blit(318, 284, hub.width(), hub.height(), hub, hub.width(), hub.height(), Rop::Copy);
    }
    DrawInsurance(f);
    // Last, because its opaque table picture replaces whatever it overlaps of the logo and
    // insurance picture.
    if (f.Option(O::UltraReal)) DrawUltraReal(f);
}

}  // namespace ovanta
