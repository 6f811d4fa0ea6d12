#include "graphics/DrawCard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/CardPlacement.h"
#include "graphics/CardPut.h"
#include "graphics/PixelRound.h"
#include "graphics/RasterOp.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {

namespace {

int Fix(double v) {
    return static_cast<int>(std::trunc(v));
}

// Start of the dealer's hand and of the card's flight, by size class.
struct DealPlaces {
    PixelPoint OnShoe;
    PixelPoint Drawing;
    PixelPoint Start;
};

bool DealPlacesFor(int sizeClass, bool dealerCard, DealPlaces& p) {
    switch (sizeClass) {
        case 1:
            p = {{572, 114}, {550, 114}, {577, 110}};
            return true;
        case 2:
            p = {{725, 144}, {703, 144}, {730, dealerCard ? 155 : 140}};
            return true;
        case 3:
            p = {{910, 144}, {885, 146}, {915, dealerCard ? 180 : 140}};
            return true;
        default:
            return false;  // the smallest table has no Ultra-Real felt
    }
}

// One call of DrawCard: the card's size and place and the animation frames on the visible table.
struct CardDraw {
    DrawCardContext& C;
    TableSurfaces& T;
    int Slot;
    int Card;
    int W;
    int H;
    int X;  // CardPos before orientation
    int Y;
    bool UltraDealer;

    // One frame of an animation: shown, then held for `seconds`.
    void Frame(double seconds) {
        C.Frames.ShowFrame();
        C.Waits.AnimationDelay(seconds);
    }

    void Restore(int x, int y, int w, int h) {
        if (w > 0 && h > 0) Blit(T.frmtableX, x, y, w, h, T.theback, x, y, Rop::Copy);
    }
    void StretchTo(QImage& dst, DrawRect d, const QImage& src, DrawRect s) {
        if (d.W > 0 && d.H > 0) StretchBlit(dst, d, src, s, Rop::Copy);
    }
    void Face(bool sideways) {
        const CardFaceInputs in = C.FaceInputs ? C.FaceInputs(Slot, Card) : CardFaceInputs{};
        PaintFace(T, C.Face, in, Slot, Card, sideways);
    }
    void Back(bool sideways) { PaintBack(T, C.Face, sideways, UltraDealer); }
    void EnsureFlipArea() {
        if (T.fliparea.width() < W || T.fliparea.height() < H) T.fliparea = NewBitmap(W, H);
    }

    // Dealing from the shoe: the hand's frames and the flight up to the turn of the card. The
    // last frame is kept for the flight's second half.
    struct Flight {
        bool Active = false;
        DealPlaces Places;
        DealPacing Pacing;
        int Px = 0;
        int Py = 0;
        int Pw = 0;
        int LastHeight = 0;
    };

    PixelPoint FlightPoint(const Flight& f, int steps, int k) const {
        const PixelPoint s = f.Places.Start;
        const double div = static_cast<double>(steps) / k;
        return {RoundPixel((X - s.X) / div + s.X), RoundPixel((Y - s.Y) / div + s.Y)};
    }

    void HandOnShoe(PixelPoint at, int imageY, int maskY, int w, int h, double wait) {
        const QImage& hand = T.Slots[HandDC];
        Blit(T.cardarea, 0, 0, w, h, T.theback, at.X, at.Y, Rop::Copy);
        Blit(T.cardarea, 0, 0, w, h, hand, maskY, imageY, Rop::And);
        Blit(T.cardarea, 0, 0, w, h, hand, 0, imageY, Rop::Invert);
        Blit(T.frmtableX, at.X, at.Y, w, h, T.cardarea, 0, 0, Rop::Copy);
        Frame(4 * wait);
        Restore(at.X, at.Y, W, H);
    }

    Flight DealFirstHalf(bool faceUp) {
        Flight fl;
        if (!DealPlacesFor(C.Face.SizeClass, UltraDealer, fl.Places)) return fl;
        fl.Active = true;
        fl.Pacing = DealPacingFor(C.Options.PlayerSpeed, C.Face.SizeClass);
        const double f = fl.Pacing.SizeFactor;
        const auto F = [f](double v) { return RoundPixel(v * f); };
        const double t = fl.Pacing.Wait;
        const int s = fl.Pacing.Steps;
        const int q = fl.Pacing.Quarter;
        // The hand's mask lies 88f to the right of its picture.
        HandOnShoe(fl.Places.OnShoe, 0, F(88), F(65), F(58), t);
        HandOnShoe(fl.Places.Drawing, F(60), F(88), F(86), F(76), t);
        const QImage& hand = T.Slots[HandDC];
        const DrawRect holding{0, F(138), F(86), F(90)};
        if (!faceUp) {
            const int half = RoundPixel(s / 2.0);
            for (int k = 7; k <= half; k += 2) {
                const PixelPoint n = FlightPoint(fl, half, k);
                Blit(T.frmtableX, n.X, n.Y, holding.W, holding.H, hand, holding.X, holding.Y, Rop::Copy);
                Frame(2 * t);
                Restore(n.X, n.Y, F(86), F(116));
            }
            fl.Active = false;
            return fl;
        }
        for (int k = 2; k <= q + 2; ++k) {
            const PixelPoint n = FlightPoint(fl, s, k);
            const int wk = RoundPixel(86 * f - 86 * f / (q + 1) * (k - 1));
            const int hk = C.Face.SizeClass == 1 ? RoundPixel(90 * f + (9.0 * k - 9) / q)
                                                 : RoundPixel(90 * f + 2 * (k - 1));
            if (k > 2) {
                Restore(fl.Px, fl.Py, F(86), n.Y - fl.Py);
                if (fl.Px < n.X) {
                    Restore(fl.Px, fl.Py, n.X - fl.Px, hk);
                    Restore(n.X + wk, fl.Py, RoundPixel(W / 2.0), hk);
                } else {
                    Restore(n.X + wk, fl.Py, F(86), hk);
                }
            }
            StretchTo(T.frmtableX, {n.X, n.Y, wk, hk}, hand, holding);
            fl.Px = n.X;
            fl.Py = n.Y;
            fl.Pw = wk;
            fl.LastHeight = hk;
            Frame(t);
        }
        Restore(fl.Px, fl.Py, F(86), F(116));
        return fl;
    }

    // The card grows from the hand to its full width on the way to its place.
    void DealSecondHalf(Flight& fl) {
        if (!fl.Active) return;
        const double f = fl.Pacing.SizeFactor;
        const int f86 = RoundPixel(86 * f);
        const int s = fl.Pacing.Steps;
        const int q = fl.Pacing.Quarter;
        for (int k = q + 3; k <= s - 1; ++k) {
            const PixelPoint n = FlightPoint(fl, s, k);
            const int wk = RoundPixel(static_cast<double>(k - q - 2) * W / (s - q - 4));
            Restore(fl.Px, fl.Py, W, n.Y - fl.Py);
            if (fl.Px < n.X) {
                Restore(fl.Px, fl.Py, n.X - fl.Px, fl.LastHeight);
            } else {
                Restore(fl.Pw + n.X, fl.Py, f86, H);
            }
            Restore(fl.Pw + n.X, fl.Py, f86, H);
            StretchTo(T.frmtableX, {n.X, n.Y, wk, H}, T.cardarea, {0, 0, W, H});
            fl.Px = n.X;
            fl.Py = n.Y;
            fl.Pw = wk;
            Frame(fl.Pacing.Wait);
        }
        Restore(fl.Px, fl.Py, RoundPixel(1.2 * W), H);
    }

    int AnimSteps() const { return C.Face.SizeClass < 2 ? 3 : 2; }
    // The turns and moves of the dealer's cards keep the pace of a deal from the shoe.
    double TurnWait() const { return DealPacingFor(C.Options.PlayerSpeed, C.Face.SizeClass).Wait; }

    // The back narrows to nothing beside the card's place, then the face opens from its right edge.
    void TurnInPlace(int x, int y) {
        const int speed = C.Options.PlayerSpeed;
        const int n1 = speed * 3 * AnimSteps();
        const int n2 = speed * AnimSteps() * 2;
        const double wait = TurnWait();
        EnsureFlipArea();
        RestoreFelt(T, x + W, y, W, H);
        if (!C.Options.FirstDealerCardUp) {
            for (int k = 1; k <= n1 - 1; ++k) {
                const int was = RoundPixel(W - static_cast<double>(k - 1) * W / n1);
                const int now = RoundPixel(W - static_cast<double>(k) * W / n1);
                Blit(T.fliparea, 0, 0, was, H, T.theback, x + W, y, Rop::Copy);
                StretchTo(T.fliparea, {0, 0, now, H}, T.cardarea, {0, 0, W, H});
                Blit(T.frmtableX, x + W, y, was, H, T.fliparea, 0, 0, Rop::Copy);
                Frame(wait);
            }
        }
        RestoreFelt(T, x + W, y, W, H);
        Restore(x + W, y, W, H);
        Face(false);
        const int first = C.Options.FirstDealerCardUp ? 1 : n2 - 1;
        for (int k = first; k >= 1; --k) {
            const DrawRect d{RoundPixel(static_cast<double>(k) * W / n2 + x - 1), y,
                             RoundPixel(static_cast<double>(n2 - k) * W / n2), H};
            StretchTo(T.frmtableX, d, T.cardarea, {0, 0, W, H});
            Frame(wait);
        }
    }

    // The hole card slides out from under the first card, turns about its middle and slides home.
    void TurnHoleCard(int x, int y) {
        const Point16 first = C.Layout.CardPos(0);
        const int x0 = first.X;
        const int y0 = first.Y;
        const int speed = C.Options.PlayerSpeed;
        const int n10 = speed * AnimSteps() * 10;
        const int m = speed * AnimSteps();
        const int n2 = speed * AnimSteps() * 2;
        const double wait = TurnWait();
        EnsureFlipArea();
        // From step 1 at least: a zero speed would divide 0 by 0 and cast the NaN to a pixel.
        for (int k = std::max(1, RoundPixel(n10 / 3.0)); k <= n10; ++k) {
            const double shown = static_cast<double>(k) * W / n10;
            Blit(T.frmtableX, Fix(x0 - shown), y, Fix(shown), H, T.cardarea, 0, 0, Rop::Copy);
            Frame(wait);
        }
        C.Waits.Delay(0.1);
        RestoreFelt(T, x0 - W, y, W, H);
        for (int j = 1; j <= m - 1; ++j) {
            Blit(T.fliparea, 0, 0, W, H, T.theback, x0 - W, y, Rop::Copy);
            StretchTo(T.fliparea,
                      {RoundPixel(static_cast<double>(j) * W / m / 2), 0,
                       RoundPixel(W - static_cast<double>(j) * W / m), H},
                      T.cardarea, {0, 0, W, H});
            Blit(T.frmtableX, x0 - W, y, W, H, T.fliparea, 0, 0, Rop::Copy);
            Frame(wait);
        }
        Restore(x0 - W, y, W, H);
        Face(false);
        for (int k = n2 - 1; k >= 1; --k) {
            const DrawRect d{RoundPixel(static_cast<double>(k) * W / n2 / 2 + x0 - W), y,
                             RoundPixel(static_cast<double>(n2 - k) * W / n2), H};
            StretchTo(T.frmtableX, d, T.cardarea, {0, 0, W, H});
            Frame(wait);
        }
        int px = -1;
        for (int l = 1; l <= m; ++l) {
            const int nx = RoundPixel((x - (x0 - W)) / (static_cast<double>(m) / l) + (x0 - W));
            Blit(T.frmtableX, nx, y0, W, H, T.cardarea, 0, 0, Rop::Copy);
            Restore(px, y0, nx - px, H);
            px = nx;
            C.Frames.ShowFrame();
            C.Waits.Delay(0.002);
        }
    }

    // A dealer card moves from its old place to the new one.
    void MoveDealerCard(int x, int y) {
        Face(false);
        if (Slot + 10 >= kCardSlots) return;
        const Point16 old = C.Layout.CardPos(Slot + 10);
        RestoreFelt(T, old.X, old.Y, W, H);
        const int n8 = C.Options.PlayerSpeed * AnimSteps() * 8;
        const double wait = TurnWait();
        int px = old.X;
        for (int d = 1; d <= n8; ++d) {
            const int nx = RoundPixel((x - old.X) / (static_cast<double>(n8) / d) + old.X);
            Blit(T.frmtableX, nx, y, W, H, T.cardarea, 0, 0, Rop::Copy);
            // Refresh what the card leaves behind on either side, so a card moving left leaves no
            // trail either.
            if (nx >= px) {
                Restore(px, y, nx - px, H);
            } else {
                Restore(nx + W, y, px - nx, H);
            }
            px = nx;
            Frame(wait);
        }
        if (old.Y != y) Restore(old.X, old.Y, W, H);
    }

    // An Ultra-Real upright card is masked whole: a dealer card through the sheet's dealer mask,
    // a face-down dealer card straight from the sheet's dealer back.
    void PutUltraReal(int x, int y, bool faceDown) {
        const int v = UltraRealSheetHeight(C.Face.SizeClass);
        const QImage& sheet = T.Slots[FaceDC];
        if (UltraDealer) {
            BlitSurface(T, x, y, W, H, sheet, 1, 4 * (v + 1) + 1, Rop::And);
        } else {
            BlitSurface(T, x, y, W, H, T.cardareah, 0, 0, Rop::And);
        }
        if (UltraDealer && faceDown) {
            BlitSurface(T, x, y, W, H, sheet, 1, 6 * (v + 1) + 2, Rop::Invert);
        } else {
            BlitSurface(T, x, y, W, H, T.cardarea, 0, 0, Rop::Invert);
        }
        ShowOrCollect(T, x, y, W, H);
    }

    // The warped card over a face-down dealer card, one column narrower than its picture.
    void Warp(DrawRect r) {
        const QImage& warp = T.warp;
        if (warp.isNull()) return;
        BlitSurface(T, r.X, r.Y, warp.width() - 1, warp.height(), warp, 0, 0, Rop::Copy);
        ShowOrCollect(T, r.X, r.Y, warp.width() - 1, warp.height());
    }

    void Put(DrawRect r, bool sideways, bool faceDown) {
        if (C.Face.UltraReal && !sideways) {
            PutUltraReal(r.X, r.Y, faceDown);
        } else {
            PutComposedCard(T, r.X, r.Y, W, H, sideways);
        }
    }
};

// Puts the players' size back in force however the drawing ends.
struct PlayerSizeGuard {
    CardFaceLayout& Face;
    ~PlayerSizeGuard() { UltraRealSizeSwitch(Face, false); }
};

// A dealer's first two cards, a peeked ten or ace, now and then warped on the Head-On table at 1024.
bool Warped(DrawCardContext& c, int slot) {
    if (!c.Options.WarpedCards || c.Surfaces.TableWidth != 1024 || slot < 0 || slot >= 2 || !c.Random)
        return false;
    if (c.Random() <= 0.75) return false;
    const int value = c.Table.HandCardValues.at(static_cast<std::size_t>(slot));
    return (value == 1 && c.Options.PeekOnAce) || (value == 10 && c.Options.PeekOnTen);
}

// A past card is one of a hand already taken off the table, drawn at its old place.
void Draw(DrawCardContext& c, int slot, int card, int face, bool past) {
    TableSurfaces& t = c.Surfaces;
    const TableModel& m = c.Table;
    // Slot -1 is a free place of no hand: nothing of it is kept in the table's card arrays.
    const auto at = [](int cardSlot) { return static_cast<std::size_t>(cardSlot); };
    const bool valued = past || slot < 0 || m.HandCardValues.at(at(slot)) != 0;
    if (!valued) return;

    const CardPlaceInputs pin = PlaceInputs(c, slot);
    const CardPlace place = PlaceCard(pin);

    CardDraw d{c, t, slot, card, pin.W, pin.H, pin.X, pin.Y, c.Face.UltraReal && slot < 11};
    if (place.GrowsSeatBox)
        GrowSeatBox(t, place.Seat, place.Rect.X, place.Rect.Y, place.Rect.W, place.Rect.H);

    CardDraw::Flight flight;
    if (c.CardAnim == 45) flight = d.DealFirstHalf(face == 1);

    if (face != 1) {
        d.Back(place.Sideways);
        d.Put(place.Rect, place.Sideways, true);
        if (!place.Sideways && Warped(c, slot)) d.Warp(place.Rect);
        return;
    }
    if (place.Sideways) {
        d.Face(true);
        d.DealSecondHalf(flight);
        d.Put(place.Rect, true, false);
        return;
    }
    const int anim = c.CardAnim;
    if ((anim == 1 || anim == 2) && c.Options.CardSounds && c.PlaySound) c.PlaySound("fl4.wav");
    if (anim == 1 || anim == 2) d.Back(false);
    if (anim == 1) {
        d.TurnInPlace(place.Rect.X, place.Rect.Y);
    } else if (anim == 2) {
        d.TurnHoleCard(place.Rect.X, place.Rect.Y);
    } else if (anim == 3) {
        d.MoveDealerCard(place.Rect.X, place.Rect.Y);
    } else {
        d.Face(false);
        d.DealSecondHalf(flight);
    }
    d.Put(place.Rect, false, false);
}

void DrawCardAt(DrawCardContext& c, int slot, int card, int face, bool past) {
    // Out-of-range slots and cards would index past the tables: draw nothing.
    if (slot < -1 || slot >= kCardSlots || card < 1 || card > 52) {
        c.CardAnim = 0;
        return;
    }
    PlayerSizeGuard guard{c.Face};
    UltraRealSizeSwitch(c.Face, slot < 11);
    if (c.CardAnim == 45 && !(c.Options.UltraReal && c.Options.AnimateCards)) c.CardAnim = 0;
    if (slot < 0 && c.CardAnim == 45) c.CardAnim = 0;
    Draw(c, slot, card, face, past);
    c.CardAnim = 0;
    // The hole card lies under the up card: however it came to be drawn again, the up card goes
    // back on top of it, so the user always sees it.
    if (slot == 1 && face != 1) {
        const TableModel& m = c.Table;
        const int upCard = m.HandCardCodes[0];
        if (m.HandCardValues[0] > 0 && upCard >= 1 && upCard <= 52) {
            const Point16 up = c.Layout.CardPos(0);
            const Point16 hole = c.Layout.CardPos(1);
            const int w = c.Face.CardSize.Width;
            const int h = c.Face.CardSize.Height;
            if (std::abs(up.X - hole.X) < w && std::abs(up.Y - hole.Y) < h)
                DrawCard(c, 0, upCard, m.CardFaceUp[0]);
        }
    }
}

}  // namespace

void DrawCard(DrawCardContext& c, int slot, int card, int face) {
    DrawCardAt(c, slot, card, face, false);
}

void DrawPastCard(DrawCardContext& c, int slot, int card) {
    c.CardAnim = 0;
    DrawCardAt(c, slot, card, 1, true);
}

CardPlaceInputs PlaceInputs(const DrawCardContext& c, int slot) {
    const TableModel& m = c.Table;
    const int seat = slot < 0 ? 0 : slot / 60;
    CardPlaceInputs pin;
    pin.Slot = slot;
    pin.SeatFan = seat < static_cast<int>(c.Layout.SeatFan.size())
                      ? c.Layout.SeatFan[static_cast<std::size_t>(seat)]
                      : 0;
    if (slot >= 0) {
        pin.HandDoubled = m.DoubledHand.at(static_cast<std::size_t>(slot / 10)) == 1;
        // Hand 48 holds a single card place (480): it has no fourth card.
        const int fourth = FirstCardSlotOf(slot / 10) + 3;
        if (fourth < kCardSlots) pin.FourthCardValue = m.HandCardValues.at(static_cast<std::size_t>(fourth));
    }
    pin.TournamentMode = c.Options.TournamentMode;
    pin.UltraReal = c.Face.UltraReal;
    const Point16 pos = c.Layout.CardPos(slot);
    pin.X = pos.X;
    pin.Y = pos.Y;
    pin.W = c.Face.CardSize.Width;
    pin.H = c.Face.CardSize.Height;
    pin.DealerSide = c.Layout.DealerSide;
    pin.CardDrift = c.Layout.CardDrift;
    return pin;
}

}  // namespace ovanta
