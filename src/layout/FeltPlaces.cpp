/*
 * Computes where the bankroll, the betting rings and the side-bet rings go, in steps that build on
 * each other through the shared layout. The bankroll step also fixes the felt's scale and ring
 * radius, which the ring step needs; the side-bet step then reads the ring centres. Table size,
 * chip size and bet positions must already be set.
 */
#include "layout/FeltPlaces.h"

#include "base/Rounding.h"

namespace ovanta {

namespace {

// Two stacks stand above a row of five, all at a pitch of one chip plus 3. With a 640-wide table
// and 40-wide chips, the lower row starts at 640 - 213 = 427 and the upper pair at 513 and 556,
// exactly over the lower row's third and fourth stacks.
void BankrollTop(TableLayout& t) {
    const int w = t.TableSize.Width;
    const int h = t.TableSize.Height;
    const int cw = t.ChipSize.Width;
    const int ch = t.ChipSize.Height;
    const int upperX = w - (3 * (cw + 3) - 2);
    const std::int16_t upperY = Round16(0.85 * h);
    t.BankPos[0] = {ClampTo16(upperX), upperY};
    t.BankPos[1] = {ClampTo16(upperX + cw + 3), upperY};
    const int lowerX = w - (5 * (cw + 3) - 2);
    for (int k = 2; k < 7; ++k)
        t.BankPos[static_cast<std::size_t>(k)] = {ClampTo16(lowerX + (k - 2) * (cw + 3)),
                                                  ClampTo16(h - ch - t.ChipStep)};
    t.BankTextPos = {Round16(lowerX - 2.4 * cw), Round16(h - 0.6 * ch)};
}

void BankrollSide(TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    const int w = t.TableSize.Width;
    const int h = t.TableSize.Height;
    const int cw = t.ChipSize.Width;
    const int ch = t.ChipSize.Height;
    const int x = t.DealerSide == 1 ? w - cw - 2 : 2;
    int y = Round16(h - ch - s(12) - 3);
    for (int k = 0; k < 7; ++k) {
        t.BankPos[static_cast<std::size_t>(k)] = {ClampTo16(x), ClampTo16(y)};
        // Each step starts from the rounded place before it, so rounding carries on up the column:
        // with chips 20 high, 400 leads to 369 and then 338, not to the 339 of an unrounded sum.
        y = Round16(y - 1.53 * ch);
    }
    // Raised after the loop so that the other six stacks keep their places.
    t.BankPos[0].Y = ClampTo16(t.BankPos[0].Y - Round16(s(3)));
    const double textX = t.DealerSide == 1 ? x - 1.31 * cw : 0.07 * cw + 2;
    t.BankTextPos = {Round16(textX), Round16(h - 0.6 * ch)};
}

// The design row is the ring's top edge; adding the radius gives its centre, in the felt's drawing
// scale.
std::int16_t RingY(const TableLayout& t, int designRow) {
    return Round16(t.FeltScale(designRow) + t.RingRadius);
}

void RingsTop(const LayoutInputs& in, TableLayout& t) {
    const ScaleFraction fs = t.FeltScale;
    const int cw = t.ChipSize.Width;
    const double r = t.RingRadius;
    if (!in.Option(Opt::MultipleAction)) {
        const bool seven = t.SeatCount == 7;
        t.HumanCircle[0] = {ClampTo16(t.BetPos(18).X + cw), RingY(t, seven ? 336 : 348)};
        t.HumanCircle[1] = {ClampTo16(t.BetPos(24).X + cw), RingY(t, seven ? 356 : 348)};
        if (in.Option(Opt::HeadOn)) t.HumanCircle[0].Y = RingY(t, 326);
        return;
    }
    // These places are worked out in felt scale and multiplied back to table scale at the end.
    // With a divisor of 2, a column at 301 is first rounded to a whole felt pixel, so it ends on
    // an even position. At scale 1, with radius 52, seat 6 gets -20 + 52 = 32 across and rows 215
    // and 98.
    const double divisor = t.FeltFactor;
    struct Column {
        int Seat;
        double T;
        double Row2;
        double Row3;
    };
    const int r3 = RingY(t, 336);
    const int r4 = RingY(t, 350);
    const Column columns[] = {
        {3, static_cast<double>(Round16((t.BetPos(18).X + cw) / divisor)), r3 - fs(120), r3 - fs(256)},
        {4, static_cast<double>(Round16((t.BetPos(24).X + cw) / divisor)), r4 - fs(121), r4 - fs(254)},
        {6, static_cast<double>(Round16(fs(-20) + r)), fs(163) + r, fs(46) + r},
        {2, static_cast<double>(Round16(fs(556) + r)), fs(163) + r, fs(46) + r},
        {5, static_cast<double>(Round16(fs(124) + r)), fs(214) + r, fs(82) + r},
    };
    for (const Column& c : columns)
        t.ActionBetPos[static_cast<std::size_t>(c.Seat)] = {Round16(divisor * c.T), Round16(c.Row2 * divisor),
                                                            Round16(c.Row3 * divisor)};
}

// The second ring's bet position is six entries after the first: 6 and 12 for the right-hand
// dealer, 36 and 42 for the left-hand dealer with seven seats, otherwise 30 and 36.
void RingsSide(TableLayout& t) {
    const int cw = t.ChipSize.Width;
    int first = 6;
    int second = 12;
    if (t.DealerSide == 1) {
        first = t.SeatCount == 7 ? 36 : 30;
        second = first + 6;
    }
    t.HumanCircle[0] = {ClampTo16(t.BetPos(first).X + cw), RingY(t, 384)};
    t.HumanCircle[1] = {ClampTo16(t.BetPos(second).X + cw), RingY(t, 384)};
}

}  // namespace

void PlaceBankrollAndFeltScale(const LayoutInputs& in, TableLayout& t) {
    if (t.DealerSide == 0)
        BankrollTop(t);
    else
        BankrollSide(t);

    t.FeltScale = t.LayoutScale;
    t.FeltSize = t.TableSize;
    t.FeltFactor = 1;
    if (t.TableSize.Width > 640 && in.Option(Opt::HalfSizeFelt)) {
        t.FeltScale.Denominator *= 2;
        t.FeltFactor = 2;
        t.FeltSize = TableSizeOf(t.FeltScale);
    }
    // Must follow the halving above: at scale 3/2 the radius is 156 / 2 = 78, and at the halved
    // 3/4 it is 156 / 4 = 39.
    t.RingRadius = ClampTo16((t.FeltScale.Numerator * 52) / t.FeltScale.Denominator);

    t.BackForeColor = ColorRef(0, 255, 0);
    t.TableForeColor = ColorRef(0, 255, 0);
    t.RingColor = t.BackForeColor;
    if (in.Option(Opt::UltraReal)) {
        t.RingColor = ColorRef(254, 246, 190);
        t.TableForeColor = ColorRef(254, 246, 190);
    }
}

void PlaceFeltRings(const LayoutInputs& in, TableLayout& t) {
    if (t.DealerSide == 0)
        RingsTop(in, t);
    else
        RingsSide(t);
}

void PlaceSideBetRings(const LayoutInputs& in, TableLayout& t) {
    if (in.Option(Opt::MultipleAction) || in.TournamentMode != 2) return;
    const double cw = t.ChipSize.Width;
    for (std::size_t k = 0; k < t.SideBetPos.size(); ++k) {
        const Point16 c = t.HumanCircle[k];
        // Head-On: the first seat's rings sit clear of the large cards.
        const double spread = 1.6 * cw + (k == 0 && in.Option(Opt::HeadOn) ? t.CardSize.Width / 2.0 : 0.0);
        const UserSeats& u = in.Seats.UserSpots;
        const std::int16_t seatHands[] = {u.First, u.Second, u.Third};
        t.SideBetPos[k] = {ClampTo16(c.Y - t.RingRadius), Round16(c.X - spread), Round16(c.X + spread),
                           seatHands[k]};
    }
}

// Rows go by dealer side and columns by size class, so side 1 with class 2 gives 880; an index out
// of range gives 0.
std::int16_t FeltSplitOf(int dealerSide, int sizeClass) {
    static constexpr std::int16_t kSplit[3][4] = {
        {358, 447, 573, 700}, {550, 687, 880, 1080}, {90, 113, 144, 175}};
    if (dealerSide < 0 || dealerSide > 2 || !IsValidSizeClass(sizeClass)) return 0;
    return kSplit[dealerSide][sizeClass];
}

}  // namespace ovanta
