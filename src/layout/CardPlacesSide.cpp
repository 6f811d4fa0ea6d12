/*
 * Computes the card and bet places for a dealer at the left (DealerSide 1) or right of the table.
 * PlaceCardsSide places the dealer's column, then the far-edge seats, then two pairs of seats
 * along the bottom and top. The bets come last because they take their x from finished card
 * places. All steps share one TableLayout, whose scale, sizes and seat count must be set
 * beforehand. MoveDealerCardPlaces later copies the dealer's spare places into the low slots.
 */
#include "layout/CardPlaces.h"

#include <utility>

#include "base/Rounding.h"
#include "layout/CardPlaceSteps.h"

namespace ovanta {

namespace {

// The dealer's column: every place at one x, the cards along y.
void DealerCardsSide(TableLayout& t, bool leftToRight) {
    const ScaleFraction s = t.LayoutScale;
    const bool left = t.DealerSide == 1;
    const double w = t.CardSize.Width;
    const double h = t.CardSize.Height;
    const int th = t.TableSize.Height;
    const int x = left ? Round16((h - w) / 2 + 1) : Round16((h - w) / 2 - 1 + t.TableSize.Width - h - s(3));
    // This order fills slots 0 to 9 directly and returns, so the spare slots 10 to 33 keep their
    // old contents. The cards run upwards on both sides.
    if (leftToRight) {
        int y = left ? Round16(s(200)) : Round16(th - s(200) - w);
        for (int k = 0; k < 10; ++k) {
            PutCardPos(t, k, x, y);
            y = Round16(y - s(18));
        }
        return;
    }
    const int y0 = left ? Round16(s(40)) : Round16(s(240));
    // Steps a whole card width plus 2 design units, down for a left dealer and up for a right one.
    // At scale 1 and card width 70 the left column gets y 40, 112, 184 and 256.
    auto wideStep = [&](int y) { return left ? Round16(s(2) + y + w) : Round16((y - w) - s(2)); };
    auto wideTemplate = [&](int firstSlot) {
        int y = y0;
        for (int k = 0; k < 4; ++k) {
            PutCardPos(t, firstSlot + k, x, y);
            y = wideStep(y);
        }
    };
    wideTemplate(10);
    // Slot 11 now holds the column's start and slot 10 the next place, 40 and 112 in that example.
    // MoveDealerCardPlaces counts on this order.
    std::swap(t.CardPos(10), t.CardPos(11));
    int y = y0;
    for (int k = 0; k < 10; ++k) {
        PutCardPos(t, 20 + k, x, y);
        y = left ? Round16(y + s(20)) : Round16(y - s(20));
    }
    std::swap(t.CardPos(20), t.CardPos(21));
    wideTemplate(30);
    // Replaces the first two wide places only; slots 32 and 33 keep theirs.
    t.CardPos(30) = t.CardPos(10);
    const double second = left ? t.CardPos(30).Y + s(30) : t.CardPos(30).Y - s(30);
    t.CardPos(31) = {t.CardPos(11).X, Round16(second)};
}

// Places seats SeatCount - 2 down to 3, each hand as a row running along x towards the dealer.
void FarEdgeSeats(TableLayout& t, int gap) {
    const ScaleFraction s = t.LayoutScale;
    const bool left = t.DealerSide == 1;
    const int sc = t.SeatCount;
    const double h = t.CardSize.Height;
    const int tw = t.TableSize.Width;
    const int drift = t.CardDrift;
    int x = 0;
    int y = 0;
    if (left) {
        x = sc == 7 ? Round16(s(485)) : Round16(s(500));
        y = sc == 7 ? Round16(s(280)) : Round16(s(234));
    } else {
        x = sc == 7 ? Round16(tw - s(455) - h) : Round16(tw - s(485) - h);
        // With seven seats the right side starts two seat steps higher, so that seat 3 ends at
        // 280. At scale 1 with gap 147 a step is 127: seats 5, 4 and 3 get y 26, 153 and 280, the
        // reverse of the left side.
        y = sc == 7 ? Round16(s(280) - 2 * (gap - s(20))) : Round16(s(85));
    }
    const int d = Round16((t.CardSize.Width + t.SpreadTerm - t.SpreadTerm * 0.33) / 3);
    const int dir = left ? -1 : 1;
    for (int seat = sc - 2; seat >= 3; --seat) {
        const int xs = x;
        const int ys = y;
        for (int k = 0; k < 10; ++k) {
            PutCardPos(t, 60 * seat + k, x, y);
            NoteRoomEnd(t, seat, k);
            x = Round16(x + dir * s(k <= 3 ? 19 : 17) + (left && k <= 3 ? 1 : 0));
            if (k < 3) y -= drift;
        }
        x = xs;
        y = ys;
        for (int k = 0; k < 10; ++k) {
            PutSplitCards(t, seat, k, x, y, 0, -d);
            x = Round16(x + dir * s(k <= 3 ? 19 : 17));
            if (k < 3) x += drift;
        }
        const double climb = sc == 7 ? s(20) : s(10);
        y = left ? Round16(ys - gap + climb) : Round16(ys + gap - climb);
        x = xs;
        if (sc == 7) {
            // Seat 4 stands 12 pixels further from the dealer than its neighbours; the next line
            // takes that back for seat 3.
            if (seat == 5) x = left ? xs + 12 : xs - 12;
            if (seat == 4) x = left ? xs - 12 : xs + 12;
        }
    }
}

// A pair of seats with upright cards along the top or bottom edge.
void ColumnSeats(TableLayout& t, int firstSeat, int secondSeat, int startX, int startY, bool rising,
                 int gap2) {
    const ScaleFraction s = t.LayoutScale;
    const int drift = t.CardDrift;
    const int d = Round16((t.CardSize.Width + t.SpreadTerm - t.SpreadTerm * 0.5) / 3);
    // Rising columns drift right and falling ones left, by CardDrift for each of the first three
    // steps.
    const int dir = rising ? -1 : 1;
    const int driftDir = rising ? 1 : -1;
    int x = startX;
    const int y0 = startY;
    for (int seat : {firstSeat, secondSeat}) {
        const int xs = x;
        int y = y0;
        for (int k = 0; k < 10; ++k) {
            PutCardPos(t, 60 * seat + k, x, y);
            NoteRoomEnd(t, seat, k);
            y = Round16(y + dir * s(k <= 3 ? 19 : 17));
            if (k < 3) x += driftDir * drift;
        }
        x = xs;
        y = y0;
        for (int k = 0; k < 10; ++k) {
            PutSplitCards(t, seat, k, x, y, -d, 0);
            y = Round16(y + dir * s(k <= 3 ? 19 : 17));
            if (k < 3) x += driftDir * drift;
        }
        // Counts from the seat's start, since x has drifted by now. The three drifts leave room
        // for a leaning column.
        x = xs + 3 * drift + gap2;
    }
}

bool IsFarEdge(const TableLayout& t, int seat) {
    return seat >= 3 && seat <= t.SeatCount - 2;
}

void BetPlacesSide(TableLayout& t, int gap2) {
    const ScaleFraction s = t.LayoutScale;
    const bool left = t.DealerSide == 1;
    const int sc = t.SeatCount;
    const int cw = t.ChipSize.Width;
    // y carries over from seat to seat, so the loop must visit the top pair first, then the far
    // edge, then the bottom pair.
    int y = Round16(s(7));
    for (int i = 1; i <= sc; ++i) {
        const int seat = left ? i : sc + 1 - i;
        const int hand = 6 * seat;
        int x = t.CardPos(10 * hand).X;
        if (IsFarEdge(t, seat)) {
            const int design = (sc == 7 && (seat == 3 || seat == 5)) ? 122 : 112;
            x = left ? Round16(t.TableSize.Width - s(design)) : Round16(s(design) - 3 * cw);
        }
        PutSeatBets(t, seat, x, y);
        if (sc == 7) {
            if (seat == (left ? 2 : 6)) y += Round16(s(80));
            if (left ? (seat == 3 || seat == 4) : (seat == 5 || seat == 4)) y += Round16(gap2 - s(20));
        } else if (left) {
            if (seat == 2) y += Round16(s(144));
            if (seat == 3) y += Round16(s(130));
        } else {
            if (seat == 5) y += Round16(s(140));
            if (seat == 4) y += Round16(s(130));
        }
        const bool bottomRow = left ? seat >= (sc == 7 ? 5 : 4) : seat <= 3;
        // Takes effect from the next seat, as this one's bets are already placed. With seven seats
        // and a left dealer, seat 5 still uses the running y, and seats 6 and 7 get the bottom
        // row.
        if (bottomRow) y = t.TableSize.Height - t.ChipSize.Height - (15 * s.Numerator) / s.Denominator;
    }
}

}  // namespace

void PlaceCardsSide(const LayoutInputs& in, TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    const bool left = t.DealerSide == 1;
    const int sc = t.SeatCount;
    const int w = t.CardSize.Width;
    const double h = t.CardSize.Height;
    const int tw = t.TableSize.Width;
    // Replaces the drift PlaceCardsTop set, and must come before the seats that read it.
    t.CardDrift = sc == 7 ? std::int16_t{0} : Round16(s(12));
    const int gap = Round16(s(7) + 2 * w);
    for (int hand = 6; hand <= 42; hand += 6)
        for (int i = 1; i <= 5; ++i)
            t.HandRoom[static_cast<std::size_t>(hand + i)] = t.HandRoom[static_cast<std::size_t>(hand)];

    DealerCardsSide(t, in.Option(Opt::DealerCardsLeftToRight));
    FarEdgeSeats(t, gap);

    const int gap2 = sc == 7 ? Round16(2 * w + s(7)) : Round16(s(6) + 2 * w);
    const int drift = t.CardDrift;
    const int startY = Round16(s(310));
    if (left) {
        const int x = sc == 7 ? Round16(gap2 + h - w + s(3)) : Round16(gap2 + h - w - s(14));
        ColumnSeats(t, sc, sc - 1, x, startY, true, gap2);
    } else {
        int x = tw - 2 * gap2 - static_cast<int>(h) + w;
        // Two columns of three drifts each need this much more room before the right edge.
        if (sc == 6) x -= 6 * drift;
        ColumnSeats(t, 2, 1, x, startY, true, gap2);
    }
    const int fallY = Round16(s(16));
    if (left) {
        const int x = sc == 7 ? Round16(gap2 + h - w + s(3)) : Round16(gap2 + s(20));
        ColumnSeats(t, 1, 2, x, fallY, false, gap2);
    } else {
        const int x = sc == 7 ? Round16(tw - 2 * gap2 - h - s(3)) : Round16(gap2 + s(96));
        ColumnSeats(t, sc - 1, sc, x, fallY, false, gap2);
    }

    const std::pair<int, int> rising = left ? std::pair{sc - 1, sc} : std::pair{1, 2};
    // SeatBetY is indexed by seat - 1. At scale 1 the second card is at 291; with chips 20 high
    // the bet height becomes 291 - 30 - 2 = 259. PlaceSeatBetHeights must run earlier, or it would
    // overwrite some of these values.
    for (int seat : {rising.first, rising.second})
        t.SeatBetY[static_cast<std::size_t>(seat - 1)] =
            Round16(t.CardPos(60 * seat + 1).Y - 1.5 * t.ChipSize.Height - 2);

    BetPlacesSide(t, gap2);
}

void PlaceDealerCardsSide(bool leftToRight, TableLayout& t) {
    DealerCardsSide(t, leftToRight);
}

void PlaceDealerCards(bool leftToRight, TableLayout& t) {
    if (t.DealerSide == 0)
        PlaceDealerCardsTop(leftToRight, t);
    else
        PlaceDealerCardsSide(leftToRight, t);
}

void MoveDealerCardPlaces(DealerPlaceMove move, TableLayout& t, int shift) {
    switch (move) {
        case DealerPlaceMove::CompactRow:
        case DealerPlaceMove::CompactRowSwapped:
            for (int k = 0; k < 10; ++k)
                t.CardPos(k) = t.CardPos(20 + k);
            // Slots 20 and 21 were stored swapped, so this puts slot 0 back at the start of the
            // row.
            if (move == DealerPlaceMove::CompactRowSwapped) std::swap(t.CardPos(0), t.CardPos(1));
            return;
        case DealerPlaceMove::StartingRow: {
            const int from[] = {11, 10, 12, 13};
            for (int k = 0; k < 4; ++k)
                t.CardPos(k).X = t.CardPos(from[k]).X;
            return;
        }
        case DealerPlaceMove::MultipleAction:
            t.CardPos(0) = t.CardPos(11);
            t.CardPos(1) = t.CardPos(10);
            return;
        case DealerPlaceMove::AfterDeal:
            t.CardPos(0) = t.CardPos(10);
            t.CardPos(1) = t.CardPos(11);
            return;
        case DealerPlaceMove::FirstCardAside:
            // FirstCardHome subtracts the same amount, so both calls need an equal shift for the
            // card to return to its place.
            t.CardPos(0).X = static_cast<std::int16_t>(t.CardPos(0).X + shift);
            return;
        case DealerPlaceMove::FirstCardHome:
            t.CardPos(0).X = static_cast<std::int16_t>(t.CardPos(0).X - shift);
            return;
    }
}

}  // namespace ovanta
