/*
 * Paints chip stacks, marker chips and money text for the table's seats from the amounts in
 * BetsTable, and records in HandMoneyState what it painted so that a later call knows what to
 * erase. DrawHandMoney picks the hands and DrawOneHand paints each one, taking a position from
 * StackBase and the chips from HandStackChips. Work normally goes to the back buffer first and is
 * then shown; side-bet results go straight onto the visible table. RestoreDirtyAreas clears a
 * seat's recorded state before redrawing it, because the drawn amounts and tops describe pixels
 * that its restore has just removed.
 */
#include "graphics/HandMoneyDrawing.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "base/Format.h"
#include "graphics/ChipDrawing.h"
#include "graphics/HandStack.h"
#include "graphics/PixelRound.h"
#include "graphics/SurfaceOps.h"
#include "layout/TableLayout.h"

namespace ovanta {

namespace {

// Bets are remembered in half units so that a half dollar still fits in an integer: 12.50 gives
// 25. Finer fractions are cut toward zero, so 12.75 is also 25, and huge amounts are held at the
// 32-bit limits.
std::int32_t Twice(Money amount) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(2 * amount.Raw() / Money::kScale, -2147483647, 2147483647));
}

int SeatFanOf(const TableLayout& layout, int seat) {
    return seat >= 0 && seat < 8 ? layout.SeatFan[static_cast<std::size_t>(seat)] : 0;
}

int SeatBetYOf(const TableLayout& layout, int seat) {
    return seat >= 1 && seat <= 7 ? layout.SeatBetY[static_cast<std::size_t>(seat - 1)] : 0;
}

// The user's seat index (0..2) whose side-bet rings belong to the hand's seat, or -1.
int UserSeatIndex(const TableLayout& layout, int hand) {
    // Rings are keyed by the seat's first hand, so a split hand finds the same ring as the seat's
    // first.
    const int first = FirstHandOfSeat(SeatOfHand(hand));
    for (std::size_t k = 0; k < layout.SideBetPos.size(); ++k)
        if (layout.SideBetPos[k].SeatHand != 0 && layout.SideBetPos[k].SeatHand == first)
            return static_cast<int>(k);
    return -1;
}

struct Base {
    int X = 0;
    int Y = 0;
    bool Ok = true;
};

// Gives the place of a stack's bottom chip; chips above it get smaller Y values. kind must lie in
// 0..17, since it indexes kEven below, and mainTop must already cover kinds 2 and 3 when kind is
// 4. Ok is false only for a side bet whose seat has no ring.
Base StackBase(const TableLayout& layout, const ChipTable& chips, int hand, int kind, int mainTop) {
    const int w = chips.ChipSize.Width;
    const int h = chips.ChipSize.Height;
    const int step = chips.ChipStep;
    const int seat = SeatOfHand(hand);
    const Point16 bet = layout.BetPos(hand);
    const int fan = SeatFanOf(layout, seat);
    const auto& action = layout.ActionBetPos[static_cast<std::size_t>(std::clamp(seat, 0, 7))];
    Base b{bet.X, bet.Y};
    switch (kind) {
        case 0:
        case 1:
            b.Y = bet.Y + step - h;
            break;
        case 4:
            // Kind 4 straddles the two main columns and sits two steps above the higher one's top
            // chip. At a fan 1 seat those columns start one chip further right, hence the extra w.
            b.X = RoundPixel(bet.X + w / 2.0) + (fan == 1 ? w : 0);
            b.Y = mainTop - 2 * step;
            break;
        case 5:
            b.X = RoundPixel(bet.X + w / 2.0);
            b.Y = RoundPixel(SeatBetYOf(layout, seat) + h / 2.0);
            break;
        case 6:
        case 7:
            b.Y = RoundPixel(SeatBetYOf(layout, seat) + 1.5 * h + step);
            break;
        case 8:
        case 9: {
            const int user = UserSeatIndex(layout, hand);
            if (user < 0) return {0, 0, false};
            const SideBetRing& ring = layout.SideBetPos[static_cast<std::size_t>(user)];
            const int ringX = kind == 8 ? ring.SecondX : ring.FirstX;  // as the felt marks them
            return {RoundPixel(ringX - w / 2.0), RoundPixel(ring.RingY * layout.FeltFactor - h / 2.0)};
        }
        case 10:
        case 11:
            b.Y = action[1] + step - h;
            break;
        case 12:
        case 13:
            b.Y = action[1];
            break;
        case 14:
        case 15:
            b.Y = action[2] + step - h;
            break;
        case 16:
        case 17:
            b.Y = action[2];
            break;
        default:
            break;
    }
    // Stakes lie to the left, winnings beside them; a fanned seat spreads them wider.
    static constexpr bool kEven[] = {true,  false, true,  false, false, false, true,  false, false,
                                     false, true,  false, true,  false, true,  false, true,  false};
    // With bet.X 100 and w 20, kind 2 lands at 120 at every seat, while kind 3 lands at 140 when
    // fan is 1 and at 100 otherwise. Kinds 4, 5, 8 and 9 have set their own X and must not be
    // shifted; kind 7 stays at bet.X whatever the fan.
    if (kind != 4 && kind != 5 && kind != 8 && kind != 9) {
        if (kEven[kind]) {
            b.X += w;
        } else if (kind != 7 && fan == 1) {
            b.X += 2 * w;
        }
    }
    return b;
}

void DrawOneHand(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, HandMoneyState& state,
                 const BetsTable& bets, const HandMoneyMarks& marks, int hand, int mode) {
    const int w = chips.ChipSize.Width;
    const int h = chips.ChipSize.Height;
    const int seat = SeatOfHand(hand);
    const Point16 bet = layout.BetPos(hand);
    const std::size_t hi = static_cast<std::size_t>(hand);

    // Kinds 10 to 17 are drawn only with MultipleAction; modes 5, 8 and 9 double as the number of
    // the single kind to draw.
    int lastKind = state.MultipleAction ? 17 : 9;
    int firstKind = 0;
    if (mode == 5 || mode == 8 || mode == 9) firstKind = lastKind = mode;

    // A kind whose bet has gone to zero still counts while its drawn value is nonzero, as its old
    // chips have yet to be erased.
    bool any = false;
    for (int k = firstKind; k <= lastKind; ++k)
        any = any || bets(k, hand) > Money() || state.BetsDrawn[hi][static_cast<std::size_t>(k)] != 0;
    if (!any) return;

    // The chip area: two chips wide at the first two hands, one chip further right and one wide for
    // split hands. No wider: a seat beside the rack would erase its stacks.
    const bool splitHand = hand % 6 >= 2;
    // For bet.X 100 and w 20 a first hand covers 100 to 140, or 120 to 160 when fan is 1, which
    // matches the columns StackBase picks.
    int areaX = bet.X + (splitHand ? w : 0) + (SeatFanOf(layout, seat) == 1 ? w : 0);
    const int areaW = (splitHand ? 1 : 2) * w;
    int top = state.StackTop[hi] > 0 ? state.StackTop[hi] : bet.Y;
    const int bottom = bet.Y + h;
    if (mode == 0 || mode == 2) {
        EraseRect(t, areaX, top, areaW, bottom - top);
        GrowSeatBox(t, seat, areaX, top, areaW, bottom - top);
    }

    const std::size_t si = static_cast<std::size_t>(std::clamp(seat, 0, 7));
    const bool secret = hand >= 12 && hand <= 41 && marks.SecretBet[si];
    int highest = bet.Y;
    int mainTop = bet.Y;
    // Kinds run upward because kind 4 is placed on mainTop, which is final only once kinds 2 and 3
    // are drawn.
    for (int k = firstKind; k <= lastKind; ++k) {
        const Money amount = bets(k, hand);
        auto& drawn = state.BetsDrawn[hi][static_cast<std::size_t>(k)];
        // Only a bet at or below zero can be skipped. A positive one is drawn even if unchanged,
        // because in modes 0 and 2 the erase above has removed it along with its neighbours.
        if (amount <= Money() && drawn == Twice(amount)) continue;
        const std::int32_t before = drawn;
        drawn = Twice(amount);
        if (secret) continue;  // the amount stays hidden under the cover
        const Base base = StackBase(layout, chips, hand, k, mainTop);
        if (!base.Ok) continue;
        const bool apart = k == 5 || k == 8 || k == 9;
        if (apart && before > 0 && mode != 3) {
            // A column apart from the chip area is erased by itself: an emptied or smaller stack
            // leaves no chips behind. Cards it covered are the caller's to bring back.
            const Money old = Money::FromRaw(static_cast<std::int64_t>(before) * Money::kScale / 2);
            const int high =
                static_cast<int>(HandStackChips(old, chips.ChipValue, chips.Options.TwoFiftyChips).size());
            // With 3 old chips, a step of 4 and h 20 the chips reach from base.Y - 8 to base.Y +
            // 20; the rectangle begins at base.Y - 12, one step higher.
            const QRect area(base.X, base.Y - high * chips.ChipStep, w, high * chips.ChipStep + h);
            EraseRect(t, area.x(), area.y(), area.width(), area.height());
            ShowRect(t, area.x(), area.y(), area.width(), area.height());
            state.Uncovered.push_back(area);
        }
        int y = base.Y;
        int stackTop = base.Y;
        for (const StackChip& chip : HandStackChips(amount, chips.ChipValue, chips.Options.TwoFiftyChips)) {
            DrawChip(t, chips, base.X, y, chip.Face, chip.Layer);
            if (k != 5 && k != 8 && k != 9) highest = std::min(highest, y);
            stackTop = y;
            if (k == 2 || k == 3) mainTop = std::min(mainTop, y);
            y -= chips.ChipStep;
        }
        if (k == 5 || k == 8 || k == 9) {
            // Insurance and side bets lie apart from the chip area: their own column is shown.
            GrowSeatBox(t, seat, base.X, stackTop, w, base.Y - stackTop + h);
            if (mode != 3) ShowRect(t, base.X, stackTop, w, base.Y - stackTop + h);
        }
    }
    // The marker lies on the stake, one chip right of the circle: on its top chip for a pending
    // surrender, in its place for a secret bet. Worked out from the amount, as mode 1 may not have
    // redrawn the stack.
    const Money stake = bets(2, hand);
    const bool surrender = marks.SurrenderPending[si] && mode != 5 && mode != 8 && mode != 9;
    if (hand == FirstHandOfSeat(seat) && stake > Money() && (secret || surrender)) {
        const int chipsInStake =
            static_cast<int>(HandStackChips(stake, chips.ChipValue, chips.Options.TwoFiftyChips).size());
        // Three chips with a step of 4 put the top chip at bet.Y - 8 and the surrender marker at
        // bet.Y - 12, one step above it.
        const int y = secret ? bet.Y : bet.Y - chipsInStake * chips.ChipStep;
        DrawChip(t, chips, bet.X + w, y, kMarkerChip, 0);
        highest = std::min(highest, y);
    }
    // Taking the minimum with the old top means the record only rises here, so the next erase
    // still covers a stack that has shrunk; RestoreDirtyAreas sets it back to 0.
    state.StackTop[hi] = static_cast<std::int16_t>(std::min(highest, top));
    if (mode == 3) return;
    top = std::min(top, highest);
    areaX = std::max(0, areaX);
    GrowSeatBox(t, seat, areaX, top, areaW, bottom - top);
    ShowRect(t, areaX, top, areaW, bottom - top);
}

}  // namespace

void DrawHandMoney(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, HandMoneyState& state,
                   const BetsTable& bets, const HandMoneyMarks& marks, int hand, int mode) {
    if (hand == 0) return;
    const int first = state.MultipleAction ? 12 : kFirstSeatHand;
    const int last = state.MultipleAction ? 41 : layout.SeatCount * 6 + 5;
    for (int h = first; h <= std::min(last, kLastSeatHand); ++h) {
        if (hand == -1 || hand == h) DrawOneHand(t, chips, layout, state, bets, marks, h, mode);
    }
}

namespace {

// Where a seat's money text lies, under its first circle.
DrawRect SeatMoneyBox(const ChipTable& chips, const TableLayout& layout, int seat) {
    const int w = chips.ChipSize.Width;
    const int h = chips.ChipSize.Height;
    const Point16 bet = layout.BetPos(FirstHandOfSeat(seat));
    return {RoundPixel(bet.X - w / 4.0), bet.Y + h, RoundPixel(2.2 * w), RoundPixel(0.65 * h)};
}

}  // namespace

void EraseSeatMoney(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, int seat) {
    if (seat < 1 || seat > 7) return;
    const DrawRect box = SeatMoneyBox(chips, layout, seat);
    RestoreRect(t, t.theback, box.X, box.Y, box.W, box.H);
    ShowRect(t, box.X, box.Y, box.W, box.H);
}

void DrawSeatMoney(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, int seat,
                   Money amount) {
    if (seat < 1 || seat > 7) return;
    const int w = chips.ChipSize.Width;
    const int h = chips.ChipSize.Height;
    const DrawRect box = SeatMoneyBox(chips, layout, seat);
    const int x0 = box.X;
    const int y0 = box.Y;
    const int boxW = box.W;
    const int boxH = box.H;
    RestoreRect(t, t.theback, x0, y0, boxW, boxH);
    const bool whole = amount.Raw() % Money::kScale == 0;
    const QString text = QString::fromStdString(FormatNumber(amount, whole ? "$##,##0" : "$##,##0.00"));
    QFont font;
    font.setPixelSize(std::max(8, RoundPixel(0.45 * h)));
    font.setBold(true);
    {
        // The inner block ends the painter before GrowSeatBox and ShowRect run, so it is no longer
        // active on theback when the area is shown.
        QPainter p(&t.theback);
        p.setFont(font);
        p.setPen(QColor::fromRgb(layout.UltraReal ? qRgb(254, 246, 190) : chips.MoneyTextColor));
        // 1.1 * w is half of the box's 2.2 * w, so subtracting half the text width centres the
        // text in the box.
        const int x = RoundPixel(x0 - QFontMetrics(font).horizontalAdvance(text) / 2.0 + 1.1 * w);
        p.drawText(x, y0 + QFontMetrics(font).ascent(), text);
    }
    GrowSeatBox(t, seat, x0, y0, boxW, boxH);
    ShowRect(t, x0, y0, boxW, boxH);
}

QRect DrawSideBetResult(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout, int hand,
                        int kind, const QString& text) {
    const int user = UserSeatIndex(layout, hand);
    if (user < 0 || (kind != 8 && kind != 9) || t.frmtableX.isNull()) return {};
    const SideBetRing& ring = layout.SideBetPos[static_cast<std::size_t>(user)];
    const int x = kind == 8 ? ring.SecondX : ring.FirstX;
    const int y = ring.RingY * layout.FeltFactor;
    // The text's left edge sits by its length so that either word looks centred on the ring.
    const int left = RoundPixel(x - layout.LayoutScale(text.size() <= 3 ? 11 : 16));
    // A chip on the ring is centred on y, so half a chip lower is its bottom edge: with y 300 and
    // height 20 the text starts at 310.
    const int top = y + RoundPixel(chips.ChipSize.Height / 2.0);
    QFont font;
    font.setPixelSize(std::max(8, RoundPixel(0.45 * chips.ChipSize.Height)));
    font.setBold(true);
    const QFontMetrics metrics(font);
    QPainter p(&t.frmtableX);
    p.setFont(font);
    p.setPen(QColor::fromRgb(chips.MoneyTextColor));
    p.drawText(left, top + metrics.ascent(), text);
    return {left, top, metrics.horizontalAdvance(text), metrics.height()};
}

void RestoreDirtyAreas(TableSurfaces& t, const ChipTable& chips, const TableLayout& layout,
                       HandMoneyState& state, const BetsTable& bets, const HandMoneyMarks& marks) {
    for (int i = 0; i < SeatBox::kSeats; ++i) {
        if (t.SeatBoxes.IsEmpty(i)) continue;
        // The box is copied before the redraw, which can still grow the seat's box for insurance
        // and side-bet columns even in mode 3; the area shown is thus the one restored here.
        DrawRect box = t.SeatBoxes.Box(i);
        box.Y = std::max(0, box.Y);
        RestoreRect(t, t.theback, box.X, box.Y, box.W, box.H);
        if (i >= 1 && i <= 7) {
            for (int h = 6 * i; h <= 6 * i + 4; ++h) {
                // Zeroing makes the hand count as undrawn: one without bets is skipped at once,
                // and StackTop is measured afresh instead of keeping the height of a removed
                // stack.
                state.BetsDrawn[static_cast<std::size_t>(h)].fill(0);
                state.StackTop[static_cast<std::size_t>(h)] = 0;
                DrawOneHand(t, chips, layout, state, bets, marks, h, 3);
            }
        }
        ShowRect(t, box.X, box.Y, box.W, box.H);
    }
    // Emptied only after the loop, which also drops whatever the redraw added to the boxes.
    t.SeatBoxes.EmptyAll();
}

}  // namespace ovanta
