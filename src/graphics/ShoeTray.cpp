#include "graphics/ShoeTray.h"

#include <QPainter>
#include <algorithm>
#include <string>

#include "graphics/PixelRound.h"
#include "graphics/RasterOp.h"
#include "graphics/ShoeTrayMasks.h"
#include "graphics/SurfaceOps.h"
#include "graphics/TrayMath.h"
#include "layout/PhotoPlaces.h"

namespace ovanta {

namespace {

int CardCode(const ShoeCounts& c, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= c.HandCardCodes.size()) return 0;
    return c.HandCardCodes[static_cast<std::size_t>(slot)];
}

void LoadClassicTray(TableSurfaces& t, PictureLoader& data, int classDigit, const TrayBox& box) {
    t.set0bmpd = data.Load("set" + std::to_string(classDigit) + "d.bmp", QSize(box.Width, 2 * box.Limit + 2));
    t.TrayLoaded = true;
}

int CardsLeft(const ShoeCounts& c) {
    return c.CardsPerDeck * c.DecksInPlay - c.CardsDealt;
}

// Lays a photo over the felt: AND the photo with the mask that keeps it, the felt with the
// mask that clears it, then XOR the photo in.
void ComposePhoto(TableSurfaces& t, QImage& photo, const QImage& keep, const QImage& clear, PhotoPlace r) {
    Blit(photo, 0, 0, r.W, r.H, keep, 0, 0, Rop::And);
    t.PicDCP2c = NewBitmap(r.W, r.H);
    Blit(t.PicDCP2c, 0, 0, r.W, r.H, t.theback, r.X, r.Y, Rop::Copy);
    Blit(t.PicDCP2c, 0, 0, r.W, r.H, clear, 0, 0, Rop::And);
    Blit(t.PicDCP2c, 0, 0, r.W, r.H, photo, 0, 0, Rop::Invert);
    Blit(t.frmtableX, r.X, r.Y, r.W, r.H, t.PicDCP2c, 0, 0, Rop::Copy);
    Blit(t.theback, r.X, r.Y, r.W, r.H, t.PicDCP2c, 0, 0, Rop::Copy);
}

// The shoe's cards dealt as the gauge shows them: a shoe due for shuffling is refilled before the
// next card, so it shows full.
int GaugeCardsDealt(const ShoeCounts& c) {
    return c.CardsDealt > Shoe::kShuffleDue ? 0 : c.CardsDealt;
}

void DrawShoeGauge(TableSurfaces& t, ShoeTray& s, const ShoeCounts& c) {
    const ShoeTrayOptions& o = s.Options;
    const int cards = c.CardsPerDeck * c.DecksInPlay;
    const int dealt = GaugeCardsDealt(c);
    double a = static_cast<double>(cards) * c.ShoePenetration / 100;
    if (c.RoundsPerShoe > 0 || o.SuppressCutCard) a = cards * (s.DealerSide == 1 ? 101.0 : 120.0) / 100;
    const ShoeGaugeBox& gb = s.Gauge;
    const int p = 2 * RoundPixel(gb.Length * (a - dealt - c.CutCardOut) / 832);
    int e = 2 * std::max(1, RoundPixel(gb.Length * static_cast<double>(cards - dealt - c.CutCardOut) / 832));

    const bool leftDealer = s.DealerSide == 1;
    const bool atCut = dealt == RoundPixel(static_cast<double>(cards) * c.ShoePenetration / 100) &&
                       c.CutCardArmed && !o.SuppressCutCard && !c.ShuffleForced;
    const bool cutMoment = (c.CutCardOut > 0 && (leftDealer || c.RoundsPerShoe == 0)) ||
                           (atCut && (!leftDealer || c.RoundsPerShoe == 0));
    // What the last drawing left counts only on the same bar with the same cut: a new bar, or a
    // cut moved mid-shoe (a new penetration), is drawn afresh.
    const bool sameGauge = s.ShoeGaugeCut == a;
    if (cutMoment) {
        // The bar shows the cut card only at the card that reaches it.
        if (s.DrawControlBar) s.DrawControlBar(atCut && c.RoundsPerShoe == 0);
    } else if (sameGauge && c.CutCardOut == 0) {
        if (p == s.ShoeGaugeLast) return;
        const int fell = s.ShoeGaugeLast - p;
        if (fell > 0 && fell < 10) e = p + s.ShoeGaugeEnd - s.ShoeGaugeLast;
    }
    s.ShoeGaugeLast = p;
    s.ShoeGaugeEnd = e;
    s.ShoeGaugeCut = a;

    QImage& bar = t.cmdcont;
    if (bar.isNull()) return;
    const int border = gb.Border;
    const int height = gb.Height;
    // The pieces from the pip sheet: card edges ending at 9 x (chip width + 1) and the empty bar
    // (from x 2) on one row, the shoe's front piece beside the full bar.
    const QImage& sheet = s.Options.HeadOn ? t.Slots[BigPipDC] : t.Slots[PipDC];
    const int edgesEnd = 9 * (s.ChipWidth + 1);
    const int lowerRow = RoundPixel(s.GaugeTextureTop + bar.height() + 2);
    const int frontWidth = RoundPixel(11 * s.LayoutScale);
    const int frontX = RoundPixel(bar.width() + 2.0);
    const auto cardEdges = [&](int x, int width) {
        Blit(bar, x, border, width, height, sheet, edgesEnd - width, lowerRow, Rop::Copy);
    };
    const auto emptyTrough = [&](int x, int width) {
        Blit(bar, x, border, width, height, sheet, 2 + x, lowerRow + border, Rop::Copy);
    };
    // The cards still in the shoe show their edges (e pixels), the dealt part the bar's empty
    // trough, and the front piece stands at the boundary on the dealt side.
    int cutX = 0;
    if (leftDealer) {
        // The shoe empties from the right: its cards lie against the right end.
        const int boundary = gb.RightEnd - e - 1;
        emptyTrough(border, boundary - border);
        cardEdges(boundary, e + 1);
        Blit(bar, boundary - frontWidth, border, frontWidth, height, sheet, frontX, s.GaugeTextureTop + 1,
             Rop::Copy, true);
        cutX = gb.RightEnd - 1 - p;
    } else {
        // The shoe empties from the left: its cards lie against the left end.
        cardEdges(gb.Margin - 1, e + 1);
        Blit(bar, gb.Margin + e, border, frontWidth, height, sheet, frontX, s.GaugeTextureTop + 1, Rop::Copy);
        const int dealtFrom = gb.Margin + e + frontWidth;
        emptyTrough(dealtFrom, gb.RightEnd + 1 - dealtFrom);
        cutX = p + gb.Margin - 1;
    }
    if (c.CutCardOut > 0 || c.RoundsPerShoe > 0 || o.SuppressCutCard) return;
    QPainter painter(&bar);
    painter.setPen(QColor(s.CutLineColor));
    painter.drawLine(cutX, border, cutX, border + height);
}

}  // namespace

TrayBox ClassicTrayPlace(double scale, int dealerSide, int tableWidth) {
    TrayBox b;
    b.Limit = RoundPixel(84 * scale);
    b.Width = RoundPixel(70 * scale);
    b.Left = dealerSide == 2 ? tableWidth - b.Width : 0;
    return b;
}

int CardsGoneToTray(const ShoeCounts& c, const SeatBox& seats, bool suppressTray) {
    if (suppressTray) return 0;
    int onTable = 0;
    if (c.CardsDealt > 1) {
        for (int seat = 0; seat <= 7; ++seat) {
            if (seats.IsEmpty(seat)) continue;
            for (int slot = 60 * seat; slot <= 60 * seat + 39; ++slot)
                onTable += CardCode(c, slot) > 0 ? 1 : 0;
        }
    }
    return std::max(0, c.CardsDealt - onTable);
}

void LoadPhotoMasks(TableSurfaces& t, PictureLoader& program, int sizeClass) {
    // A missing mask must leave the felt alone, not AND it with the loader's grey placeholder.
    const ShoeTrayMasks m = LoadShoeTrayMasks(sizeClass, program);
    t.picDCP2b = m.picDCP2b;
    t.PicDCP2d = m.PicDCP2d;
    t.PicDCP2bx = m.PicDCP2bx;
    t.PicDCP2dx = m.PicDCP2dx;
}

void AlignPhoto(QImage& photo, int horizontal, int vertical) {
    const int w = photo.width();
    const int h = photo.height();
    // A shift as wide as the picture leaves nothing of it; the table caps the entries anyway.
    for (int i = 0; i < std::min(std::abs(horizontal), w); ++i) {
        const QImage before = photo.copy();
        if (horizontal < 1)
            Blit(photo, 1, 0, w - 1, h, before, 0, 0, Rop::Copy);
        else
            Blit(photo, 0, 0, w - 1, h, before, 1, 0, Rop::Copy);
    }
    for (int i = 0; i < std::min(std::abs(vertical), h); ++i) {
        const QImage before = photo.copy();
        if (vertical < 1)
            Blit(photo, 0, 1, w, h - 1, before, 0, 0, Rop::Copy);
        else
            Blit(photo, 0, 0, w, h - 1, before, 0, 1, Rop::Copy);
    }
}

void DrawTray(TableSurfaces& t, ShoeTray& s, const ShoeCounts& c, PictureLoader& data, int mode) {
    if (s.Options.HeadOn) {
        if (c.CardsDealt == 0 || c.CardsDealt == Shoe::kForceShuffle)
            DrawRealTray(t, s.Real, 100, CardsLeft(c));
        return;
    }
    if (!s.Options.TrayShown) return;
    // The 1280 table has a tray of its own: the 1024 one is smaller than its box.
    if (!t.TrayLoaded) LoadClassicTray(t, data, s.SizeClass, s.Box);
    if (s.Options.UltraReal) return;
    const ClassicTray box =
        ClassicTrayBox(c.Decks, c.CardsPerDeck, s.LayoutScale, s.Box.Limit, t.TableHeight);
    s.Box.Fill = box.Fill;
    s.Box.Top = box.Top;
    const TrayBox& b = s.Box;
    for (QImage* dst : {&t.theback, &t.frmtableX}) {
        if (dst == &t.frmtableX && mode == 3) break;
        Blit(*dst, b.Left, b.Top, b.Width, b.Fill - 10, t.set0bmpd, 0, b.Limit, Rop::Copy);
        Blit(*dst, b.Left, b.Top + b.Fill - 10, b.Width, 12, t.set0bmpd, 0, 2 * b.Limit - 10, Rop::Copy);
    }
}

void FillTray(TableSurfaces& t, ShoeTray& s, const ShoeCounts& c, PictureLoader& data, PictureLoader& program,
              int mode) {
    if (c.BurnShowing) return;
    const int gone = CardsGoneToTray(c, t.SeatBoxes, s.Options.SuppressTray);
    if (s.Options.UltraReal) {
        const int n = TrayPhotoNumber(gone, c.Decks);
        const bool xt = s.SizeClass <= 1;
        if (n != s.TrayPicShown) {
            t.picDCP = program.Load((xt ? "xt" : "st") + std::to_string(n) + ".bmp");
            const PhotoSet set = xt ? PhotoSet::Xt : PhotoSet::St;
            AlignPhoto(t.picDCP, s.Adjust.Horizontal(set, PhotoObject::Tray, n),
                       s.Adjust.Vertical(set, PhotoObject::Tray, n));
        }
        ComposePhoto(t, t.picDCP, t.PicDCP2dx, t.PicDCP2bx, TrayPhotoPlace(s.SizeClass));
        s.TrayPicShown = n;
        return;
    }
    if (s.Options.HeadOn) {
        const int g = gone == Shoe::kForceShuffle ? 0 : gone;
        if (c.CardsPerDeck * c.DecksInPlay - g == 1) return;
        DrawRealTray(t, s.Real, HeadOnTrayPercent(gone, c.CardsPerDeck, s.Real.Layout.Capacity),
                     CardsLeft(c));
        return;
    }
    if (!s.Options.TrayShown || c.CardsDealt <= 0 || c.CardsDealt > Shoe::kShuffleDue) return;
    if (!t.TrayLoaded) LoadClassicTray(t, data, s.SizeClass, s.Box);
    if (gone < 1) return;
    const TrayBox& b = s.Box;
    const int v = ClassicTrayStack(gone, c.CardsPerDeck, s.LayoutScale, b.Limit, t.TableWidth);
    const int y = b.Top + b.Fill - v + 3;
    Blit(t.theback, b.Left + 2, y, b.Width - 4, v - 3, t.set0bmpd, 2, 0, Rop::Copy);
    // The top card's edge, from the strip below the large ace on the card sheet.
    const int sx = s.SizeClass >= 2 ? 3 : 4;
    const int sh = s.SizeClass == 0 ? 5 : (s.SizeClass == 1 ? 7 : 9);
    const int sw = s.CardSize.Width - sx;
    Blit(t.cardarea, 0, 0, sw, sh, t.Slots[FaceDC], sx, 4 * s.CardSize.Height + 7, Rop::Copy);
    Blit(t.theback, b.Left + 4, y + 1, sw, sh, t.cardarea, 0, 0, Rop::Copy);
    if (mode != 3) ShowRect(t, b.Left + 2, y, b.Width - 4, v - 3);
}

void FillShoe(TableSurfaces& t, ShoeTray& s, const ShoeCounts& c, PictureLoader& data,
              PictureLoader& program) {
    if (c.CardsDealt == 1 && c.BurnCards > 0) FillTray(t, s, c, data, program, 0);
    if (s.Options.UltraReal) {
        const int n = ShoePhotoNumber(c.CardsDealt, c.Decks, s.Options.SuppressShoe);
        const bool xt = s.SizeClass != 2;
        if (n != s.ShoePicShown) {
            t.picDCP2 = program.Load((s.SizeClass <= 1 ? "xt1" : "st1") + std::to_string(n) + ".bmp");
            const PhotoSet set = xt ? PhotoSet::Xt : PhotoSet::St;
            AlignPhoto(t.picDCP2, s.Adjust.Horizontal(set, PhotoObject::Shoe, n),
                       s.Adjust.Vertical(set, PhotoObject::Shoe, n));
        }
        ComposePhoto(t, t.picDCP2, t.PicDCP2d, t.picDCP2b, ShoePhotoPlace(s.SizeClass));
        s.ShoePicShown = n;
        if (s.RedrawCard) {
            for (int slot : {186, 187, 188, 189, 124, 125, 126, 127, 128, 129}) {
                if (CardCode(c, slot) > 0) s.RedrawCard(slot);
            }
        }
        return;
    }
    if (s.Options.SuppressShoe) return;
    DrawShoeGauge(t, s, c);
}

}  // namespace ovanta
