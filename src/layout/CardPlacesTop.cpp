/*
 * Computes the card and bet places for a dealer at the top, plus the seats' base bet heights and
 * the burn cards. PlaceCardsTop sets the card drift first, because the middle seats read it, then
 * places the dealer's row, the middle seats and the two end seats. Bets follow, since their x
 * comes from the cards. PlaceDealerCardsTop redoes the dealer's row alone with default
 * corrections.
 */
#include "layout/CardPlaces.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Rounding.h"
#include "layout/CardPlaceSteps.h"

namespace ovanta {

namespace {

void SwapSlots(TableLayout& t, int a, int b) {
    std::swap(t.CardPos(a), t.CardPos(b));
}

struct DealerCorrections {
    int RowY = 1;
    bool UltraReal = false;
    bool HeadOn = false;
};

void DealerCardsTop(TableLayout& t, bool leftToRight, const DealerCorrections& c) {
    const ScaleFraction s = t.LayoutScale;
    const int tw = t.TableSize.Width;
    const int w = t.CardSize.Width;
    const int y0 = c.RowY;
    if (leftToRight) {
        int x = Round16(s(220));
        for (int k = 0; k < 10; ++k) {
            PutCardPos(t, k, x, y0);
            x = Round16(x + s(18));
        }
        // Only the first card is set apart: at scale 1 the row starts 190, 238, 256.
        t.CardPos(0).X = Round16(s(190));
        return;
    }
    int xr = Round16(s(385));
    if (c.HeadOn) xr = tw < 1024 ? Round16(s(300)) : Round16(s(240));
    // Runs leftwards from xr with cards overlapping by 2 design units. At scale 1 and card width
    // 70, without corrections, the places are 385, 317, 249 and 181. Ultra-Real and Head-On each
    // widen the step.
    auto wideTemplate = [&](int firstSlot) {
        int x = xr;
        for (int k = 0; k < 4; ++k) {
            PutCardPos(t, firstSlot + k, x, y0);
            x = Round16(s(2) + x - w);
            if (c.UltraReal) x = Round16(x - s(3));
            if (c.HeadOn) x = x - 10 + (tw < 1024 ? 2 : 0);
        }
    };
    wideTemplate(10);
    // Slot 11 becomes the rightmost place and slot 10 its left neighbour, 385 and 317 in that
    // example.
    SwapSlots(t, 10, 11);
    int x = xr;
    for (int k = 0; k < 10; ++k) {
        PutCardPos(t, 20 + k, x, y0);
        x = Round16(x - s(20));
    }
    SwapSlots(t, 20, 21);
    wideTemplate(30);
    t.CardPos(30).X = t.CardPos(10).X;
    t.CardPos(31).X = Round16(t.CardPos(30).X - s(30));
}

// One step of a middle seat's column: the y rise and, for the first cards, the drift.
struct ColumnStep {
    const TableLayout& T;
    bool HeadOn;
    bool UltraRealRise;  // the first hand's rise is shortened on the Ultra-Real table

    // Moves x and y from card k to the next. The drift applies only with six seats, after the
    // first six cards under Head-On and the first three otherwise. Head-On also adds 10 pixels of
    // rise, or 8 below a width of 1024.
    void operator()(int k, int& x, int& y) const {
        const ScaleFraction s = T.LayoutScale;
        y = Round16(y - s(k <= 3 ? 19 : 17));
        if (UltraRealRise) y += T.SizeClass == 3 ? 4 : 2;
        if (HeadOn) {
            if (k < 6 && T.SeatCount == 6) x += T.CardDrift;
            y = y - 10 + (T.TableSize.Width < 1024 ? 2 : 0);
        } else if (k < 3 && T.SeatCount == 6) {
            x += T.CardDrift;
        }
    }
};

void MiddleSeats(const LayoutInputs& in, TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    const bool headOn = in.Option(Opt::HeadOn);
    const int sc = t.SeatCount;
    const int tw = t.TableSize.Width;
    const int w = t.CardSize.Width;

    int x = 2;
    int y = Round16(s(190));
    if (headOn) y = tw < 1024 ? 180 : 222;
    if (t.UltraReal) y += t.SizeClass == 1 ? 30 : 44;

    // Chosen so the last seat ends 2 pixels inside the right edge. With seven seats, table width
    // 642 and card width 70, the gap is 568 / 4 - 140 = 2, so seats start at 2, 144, 286, 428 and
    // 570. With six seats the last column's three drifts are taken off first.
    int gap = sc == 7 ? Round16(static_cast<double>(tw - w - 4) / (sc - 3) - 2 * w)
                      : Round16(static_cast<double>(tw - w - 4 - 3 * t.CardDrift) / (sc - 3) - 2 * w);
    if (t.UltraReal) gap -= 2;
    const int d = Round16((w + t.SpreadTerm - t.SpreadTerm * 0.33) / 3);

    for (int seat = sc - 1; seat >= 2; --seat) {
        const int xs = x;
        const int ys = y;
        const ColumnStep firstStep{t, headOn, t.UltraReal};
        const ColumnStep splitStep{t, headOn, false};
        for (int k = 0; k < 10; ++k) {
            PutCardPos(t, 60 * seat + k, x, y);
            NoteRoomEnd(t, seat, k);
            firstStep(k, x, y);
        }
        x = xs;
        y = ys;
        for (int k = 0; k < 10; ++k) {
            PutSplitCards(t, seat, k, x, y, -d, 0);
            splitStep(k, x, y);
        }

        x = headOn ? xs + (tw < 1024 ? 258 : 330) : xs + 2 * w + gap;
        // Bends the seats into a symmetric arc. At scale 1 from y 190, seven seats give 190, 241,
        // 260, 241, 190 and six give 190, 250, 250, 190.
        int rise = Round16(s(19));
        bool down = false;
        if (sc == 7) {
            if (seat == 6 || seat == 3) rise = Round16(s(51));
            down = seat == 6 || seat == 5;
        } else {
            if (seat == 5 || seat == 3) rise = Round16(s(60));
            if (seat == 4) rise = 0;
            down = seat == 5 || seat == 4;
        }
        y = down ? ys + rise : ys - rise;
    }
}

void EndSeats(TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    const int sc = t.SeatCount;
    const double w = t.CardSize.Width;
    const double h = t.CardSize.Height;
    const int y = Round16(s(5));

    auto row = [&](int seat, int x, double step, int extra) {
        for (int k = 0; k < 10; ++k) {
            PutCardPos(t, 60 * seat + k, x, y);
            NoteRoomEnd(t, seat, k);
            x = Round16(x + step + extra);
        }
    };
    // The end seats face each other and get no split places. A 70 by 96 card turned about its
    // centre would lie 25 from its table edge at scale 1: x is 38 on the left and 532 at table
    // width 640.
    row(sc, Round16(h / 2 - w / 2 + s(25)), s(18), 0);
    row(1, Round16(h / 2 + t.TableSize.Width - w / 2 - s(25) - h), -s(18), 1);
}

void BetPlacesTop(const LayoutInputs& in, TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    const int sc = t.SeatCount;
    const int cw = t.ChipSize.Width;
    int y = Round16(s(288));
    for (int hand = 12; hand <= 6 * sc - 6; hand += 6) {
        const int seat = hand / 6;
        int x = t.CardPos(10 * hand).X;
        if (sc == 6 && seat == 2) x += cw;
        PutSeatBets(t, seat, x, y);
        // The bets follow the seats' arc. At scale 1 seven seats give y 288, 358, 372, 358, 288
        // and six give 288, 365, 365, 288.
        int step = Round16(s(14));
        if (sc == 7) {
            if (seat == 2 || seat == 5) step = Round16(s(70));
            y += (seat == 2 || seat == 3) ? step : -step;
        } else {
            if (seat == 2 || seat == 4) step = Round16(s(77));
            if (seat == 3) step = 0;
            y += seat == 2 ? step : -step;
        }
    }
    // Both end bets are stored one chip width left of a spot 1 pixel inside the edge. For chips 20
    // wide on a 640 table that is -19 and 599.
    t.BetPos(6 * sc) = {ClampTo16(1 - cw), Round16(s(56))};
    t.BetPos(6) = {ClampTo16(t.TableSize.Width - 2 * cw - 1), Round16(s(56))};
    if (in.Option(Opt::HeadOn)) {
        const std::int16_t rowY = t.TableSize.Width < 1024 ? Round16(s(340)) : Round16(s(355));
        // Hands 18 to 22 are seat 3's main and split bets, which share one row here.
        for (int hand = 18; hand <= 22; ++hand)
            t.BetPos(hand).Y = rowY;
    }
}

}  // namespace

// Fills SeatBetY, indexed by seat - 1, for the middle seats only; the end seats' entries stay
// untouched.
void PlaceSeatBetHeights(const LayoutInputs& in, TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    if (t.SeatCount == 7) {
        const int heights[] = {110, 180, 200, 180, 165};
        for (int i = 0; i < 5; ++i)
            t.SeatBetY[static_cast<std::size_t>(i + 1)] = Round16(s(heights[i]));
    } else {
        const int heights[] = {125, 190, 190, 175};
        for (int i = 0; i < 4; ++i)
            t.SeatBetY[static_cast<std::size_t>(i + 1)] = Round16(s(heights[i]));
    }
    if (in.Option(Opt::HeadOn)) t.SeatBetY[2] = Round16(s(120));
}

void PlaceCardsTop(const LayoutInputs& in, TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    const bool headOn = in.Option(Opt::HeadOn);
    // Head-On takes precedence over the seat count.
    t.CardDrift = headOn ? Round16(s(19)) : t.SeatCount == 7 ? std::int16_t{0} : Round16(s(12));
    for (int hand = 6; hand <= 42; hand += 6)
        for (int i = 1; i <= 5; ++i)
            t.HandRoom[static_cast<std::size_t>(hand + i)] = t.HandRoom[static_cast<std::size_t>(hand)];

    DealerCorrections c;
    if (t.UltraReal) c.RowY = t.SizeClass == 1 ? 123 : t.SizeClass == 3 ? 196 : 161;
    c.UltraReal = in.Option(Opt::UltraReal);
    c.HeadOn = headOn;
    DealerCardsTop(t, in.Option(Opt::DealerCardsLeftToRight), c);
    MiddleSeats(in, t);
    EndSeats(t);
    BetPlacesTop(in, t);
}

void PlaceDealerCardsTop(bool leftToRight, TableLayout& t) {
    DealerCardsTop(t, leftToRight, DealerCorrections{});
}

void PlaceBurnCards(int count, bool headOn, TableLayout& t) {
    count = std::clamp(count, 0, 5);
    const double w = t.TableSize.Width;
    const double h = t.TableSize.Height;
    const int cw = t.CardSize.Width;
    const int ch = t.CardSize.Height;
    // i counts from 1, so card 1 goes to slot 40.
    const auto at = [&t](int i, double x, double y) {
        t.CardPos(39 + i) = {static_cast<std::int16_t>(std::floor(x)),
                             static_cast<std::int16_t>(std::floor(y))};
    };
    if (t.DealerSide == 0) {
        // Centres the row: three cards 70 wide on a 640 table start at (640 - 222) / 2 = 209, then
        // 284 and 359.
        double x = std::floor((w - (cw + 4) * count) / 2);
        const double y = headOn ? 3 : h * t.LayoutScale(1) * 0.2;
        // Under Head-On the fourth and fifth lie just under the control bar.
        const int bar = std::max(0, t.WindowInnerSize.Height - t.TableSize.Height);
        for (int i = 1; i <= count; ++i, x += cw + 5)
            at(i, x, headOn && i >= 4 ? bar + 3 : y);
        return;
    }
    double y = std::floor((h + cw - (cw + 4) * count - ch - 4) / 2);
    // The two sides mirror each other when a card takes its height along x: either way 1.2 card
    // heights stay free at the dealer's edge.
    const double x = t.DealerSide == 1 ? ch * 1.2 : w - ch * 2.2;
    for (int i = 1; i <= count; ++i, y += cw + 4)
        at(i, x, y);
}

}  // namespace ovanta
