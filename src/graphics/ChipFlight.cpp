/*
 * Animates a stack of chips crossing the table by feeding a series of positions to the table's
 * mouse tracking, as if the stack were being dragged. MoveChips fills in the held stack, works out
 * the start and end points, steps between them with a short wait after each position, then
 * restores the picture under the stack and clears the held state. It returns after the flight is
 * over, and with animation off it changes nothing.
 */
#include "graphics/ChipFlight.h"

#include <algorithm>
#include <cmath>

#include "graphics/ChipSplit.h"
#include "graphics/PixelRound.h"
#include "graphics/RasterOp.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {

namespace {

// Division truncates towards zero, so the place codes -1 and -2 read entry 0, just as slots 0 to 5
// do.
int SeatFanOf(const TableLayout& layout, int handSlot) {
    const int seat = handSlot / 6;
    if (seat < 0 || seat >= static_cast<int>(layout.SeatFan.size())) return 0;
    return layout.SeatFan[static_cast<std::size_t>(seat)];
}

double SeatBetYOf(const TableLayout& layout, int seat) {
    const int i = seat - 1;
    if (i < 0 || i >= static_cast<int>(layout.SeatBetY.size())) return 0;
    return layout.SeatBetY[static_cast<std::size_t>(i)];
}

Point16 BetPosOf(const TableLayout& layout, int hand) {
    if (hand < kFirstBetSlot || hand >= kHandSlots) return {};
    return layout.BetPos(hand);
}

}  // namespace

void MoveChips(TableSurfaces& t, const TableLayout& layout, const ChipTable& chips, HeldChipStack& held,
               const ChipFlight& flight, Waits& waits, int from, int to, Money amount, int dx, int dy) {
    if (!flight.AnimateChips) return;
    held.ChipsMoving = true;
    held.HeldChips = amount;
    // kSingleChip is a marker, not a sum to split: 999999 would otherwise come out as 1015 chips
    // of the standard values.
    held.HeldChipCount = amount == Money::FromWhole(kSingleChip)
                             ? 1
                             : CountChips(amount, chips.ChipValue, chips.Options.TwoFiftyChips);

    const int chipW = chips.ChipSize.Width;
    const int chipH = chips.ChipSize.Height;
    const int w = t.TableWidth;
    const int h = t.TableHeight;
    // These points hold for hand slots. For the dealer, house and bankroll places BetPosOf gives
    // (0, 0), and the branches below replace both coordinates.
    int sx = BetPosOf(layout, from).X + chipW;
    int sy = BetPosOf(layout, from).Y;
    int ex = BetPosOf(layout, to).X;
    int ey = BetPosOf(layout, to).Y;
    if (to % 6 >= 2) ex += chipW;  // split hands
    if (SeatFanOf(layout, to) == 1) ex += 2 * chipW;

    const int seat = flight.CurrentHand / 6;
    if (from == kChipPlaceDealer) {
        // The dealer pays from the chips at the seat's card column: show it before the flight.
        sy = RoundPixel(SeatBetYOf(layout, seat) + 1.5 * chipH + chips.ChipStep);
        sx = BetPosOf(layout, 6 * seat).X + chipW;
        const int firstCardY = 60 * seat <= kLastCardSlot ? layout.CardPos(60 * seat).Y : sy;
        ShowRect(t, sx, sy - 2 * chipH, chipW, firstCardY - (sy - 2 * chipH));
    }
    if (to == kChipPlaceDealer) {
        ey = RoundPixel(SeatBetYOf(layout, seat) + 0.5 * chipH);
        ex = RoundPixel(BetPosOf(layout, flight.CurrentHand).X + 0.5 * chipW);
    }
    if (to == kChipPlaceHouse) {
        if (t.DealerSide == 0) {
            ex = RoundPixel(w / 2.0);
            ey = flight.HelperVisible ? RoundPixel(h / 5.0 - chipW / 2.0) : -chipH;
        } else {
            ex = t.DealerSide == 1 ? 1 : w + chipW;
            ey = RoundPixel(h / 2.0);
        }
    }
    if (from == kChipPlaceHouse) {
        if (t.DealerSide == 0) {
            sx = RoundPixel(w / 2.0 - chipW / 2.0);
            sy = flight.HelperVisible ? RoundPixel(h / 5.0) : -chipH;
        } else {
            sx = t.DealerSide == 1 ? 1 : w + chipW;
            sy = RoundPixel(h / 2.0);
        }
    }
    if (to == kChipPlaceBankroll) {
        ex = layout.BankPos[3].X;
        ey = layout.BankPos[3].Y;
    }
    if (from == kChipPlaceBankroll) {
        sx = layout.BankPos[3].X;
        sy = layout.BankPos[3].Y;
    }
    if (t.DealerSide == 0 && SeatFanOf(layout, to) == 1) {
        ex += 2 * chipW;
        sx += 2 * chipW;
    }
    ex += dx;
    ey += dy;

    held.GrabOffset = {0, 0};
    // Bigger stacks take fewer steps, and both divisions apply above five chips: the default
    // speeds give 10 * 1.5 * 3 = 45 steps, four chips take 30 and six take 12.
    double steps = flight.PlayerSpeed * 1.5 * flight.AnimSteps;
    if (held.HeldChipCount > 3) steps /= 1.5;
    if (held.HeldChipCount > 5) steps /= 2.5;
    // A zero speed would make an endless loop of zero steps; fly in one step instead.
    steps = std::max(steps, 1.0);

    if ((from == kChipPlaceHouse || from == kChipPlaceDealer) && t.DealerSide == 0 && flight.CutCardOut > 0 &&
        flight.SecondUserSeat != 0 && flight.CurrentHand == flight.SecondUserSeat)
        EraseCutCard(t);

    const auto track = [&](int x, int y) {
        held.HeldStackIndex = -2;
        if (flight.TrackTableMouse) flight.TrackTableMouse(1, 0, x, y);
    };
    const float ddx = static_cast<float>(ex - sx);
    const float ddy = static_cast<float>(ey - sy);
    const float stepX = ddx / static_cast<float>(steps);
    const float stepY = ddy / static_cast<float>(steps);
    if (ddx != 0) {
        // y starts one step back because the loop adds stepY before using it, so the first
        // position tracked is the start point.
        float y = static_cast<float>(sy) - stepY;
        for (float x = static_cast<float>(sx);
             stepX > 0 ? x <= static_cast<float>(ex) : x >= static_cast<float>(ex); x += stepX) {
            y += stepY;
            track(RoundPixel(x), RoundPixel(y));
            waits.Delay(0.005);
        }
        // Summed float steps may stop short of the end, so the exact point is sent last.
        if (flight.TrackTableMouse) flight.TrackTableMouse(1, 0, ex, ey);
    } else if (ddy != 0) {
        // The limit lies half a step past the end, so that small float errors do not drop the last
        // position: 90 rows in 45 steps move by 2, with the limit at ey + 1.
        const float last = static_cast<float>(ey) + ddy / static_cast<float>(2 * steps);
        for (float y = static_cast<float>(sy); stepY > 0 ? y <= last : y >= last; y += stepY) {
            track(sx, RoundPixel(y));
            waits.Delay(0.005);
        }
    }

    // An X above 0 marks a saved background. It must be put back before X is reset below; for the
    // house and the bankroll, the negative places, frmtableX gets it too.
    if (held.SaveUnderPos.X > 0) {
        const PixelPoint p = held.SaveUnderPos;
        Blit(t.theback, p.X, p.Y, chipW, held.SaveUnderHeight, t.savearea, 0, 0, Rop::Copy);
        if (to < 0) Blit(t.frmtableX, p.X, p.Y, chipW, held.SaveUnderHeight, t.savearea, 0, 0, Rop::Copy);
    }
    held.HeldStackIndex = -1;
    held.SaveUnderPos.X = 0;
    held.HeldChips = Money();
    held.ChipsMoving = false;
}

}  // namespace ovanta
