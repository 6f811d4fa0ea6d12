/*
 * Draws the side-bet rings with their letters, the tipping lines and the bank plate onto a
 * FeltCanvas. DrawBetCircles settles two colours from the table options, one for each ring of a
 * pair, then paints lines, rings and letters in that order, so the letters lie on top. The
 * horizontal places of lines, rings and letters come from the layout in full-size table pixels and
 * are divided by the canvas's Divisor.
 */
#include "base/Rounding.h"
#include "graphics/FeltSteps.h"
#include "layout/LayoutScale.h"

namespace ovanta {

namespace O = Opt;

namespace {

struct Marks {
    const char* First = "  ";
    const char* Second = nullptr;
    double Offset = 0;  // d: how far left of the ring's centre the mark starts
};

// Later options overwrite earlier ones, so with several on the last test that holds wins. The
// offset is rounded half to even at the end: with h = 10.5, "S7" starts 10 left of the centre and
// "RM" (13.5) starts 14 left.
Marks MarksOf(const FeltCanvas& f, double h) {
    Marks m{"  ", nullptr, h + 1};
    if (f.Option(O::Super7s)) m = {"S7", nullptr, h};
    if (f.Option(O::RoyalMatch)) m = {"RM", nullptr, h + 3};
    if (f.Option(O::TwentyOneMadness)) m = {"21", nullptr, h + 3};
    if (f.Option(O::RedBlack)) m = {"R ", "B ", h - 4};
    if (f.Option(O::OverUnder13)) m = {"U ", "O ", h - 4};
    m.Offset = RoundHalfEven(m.Offset);
    return m;
}

// Tipping lines under the user's seats, in full-size table pixels divided down to the felt.
void DrawTippingLines(FeltCanvas& f, std::uint32_t colour) {
    const TableLayout& t = f.Layout();
    const double d = f.Divisor();
    const double cw = t.ChipSize.Width;
    const int windowLine = Round16(t.LayoutScale(4));
    const auto lineY = [&](int hand) {
        // A hand number holds its seat in the sixes: hand 13 gives seat 2 and reads SeatBetY[1].
        // Hands below 6 would index before the array, which is why the callers below test for >= 6
        // first.
        const int seat = hand / 6;
        return Round16(2.5 * t.ChipSize.Height + t.SeatBetY[static_cast<std::size_t>(seat - 1)] + t.ChipStep +
                       windowLine / 2.0);
    };
    const double length = Round16(2 * cw) / d;
    const UserSeats& u = f.In().Seats.UserSpots;
    const int spots[] = {u.First, u.Second, u.Third};
    if (spots[0] < 6) return;
    const int firstY = lineY(spots[0]);
    for (int k = 0; k < 3; ++k) {
        const bool present = spots[k] >= 6;
        // With the dealer at the left the second seat's line is drawn even without a second seat,
        // under the second ring the felt shows there.
        const bool drawn = present || (k == 1 && t.DealerSide == 1);
        if (!drawn) continue;
        const int y = present ? lineY(spots[k]) : firstY;
        f.HorizontalLine((t.HumanCircle[static_cast<std::size_t>(k)].X - cw) / d, y / d, length, colour);
    }
}

}  // namespace

void DrawBetCircles(FeltCanvas& f) {
    const TableLayout& t = f.Layout();
    if (f.Option(O::MultipleAction) || f.In().TournamentMode != 2) return;
    const double d = f.Divisor();
    const bool ultraReal = f.Option(O::UltraReal);
    const double aspect = ultraReal ? 0.7 : 1.0;
    const std::uint32_t backColour = t.TableBackColor;

    // With tipping off, the lines are still drawn, but in the table's background colour; only
    // Ultra-Real leaves them out.
    if (!ultraReal || f.Option(O::TippingAllowed))
        DrawTippingLines(f, f.Option(O::TippingAllowed) ? t.RingColor : backColour);

    const std::uint32_t second =
        f.Option(O::RedBlack) || f.Option(O::OverUnder13) ? t.RingColor : t.FeltColor;
    // A one-mark bet colours the first ring alone. A two-mark bet colours both, since first falls
    // back to second, and without a side bet both take the felt colour.
    const std::uint32_t first =
        f.Option(O::Super7s) || f.Option(O::RoyalMatch) || f.Option(O::TwentyOneMadness) ? t.RingColor
                                                                                         : second;
    const double r = RoundHalfEven(t.ChipSize.Width / 2.0) / d;
    const bool present[] = {true, f.In().Seats.UserSpots.Second != 0, f.In().Seats.UserSpots.Third != 0};

    const auto ringPair = [&](int k) {
        const SideBetRing& s = t.SideBetPos[static_cast<std::size_t>(k)];
        // A ring in the background colour would not show, so it is skipped. RingY goes in
        // undivided, unlike the X places.
        if (first != backColour) f.Ring(s.FirstX / d, s.RingY, r, first, aspect);
        if (second != backColour) f.Ring(s.SecondX / d, s.RingY, r, second, aspect);
    };
    if (!(ultraReal && first == t.FeltColor)) {
        for (int k = 1; k < 3; ++k)
            if (present[k]) ringPair(k);
        // Set after the rings of the second and third seats, so it can only affect the arcs and
        // the first seat's ring.
        f.SetLineWidth(Round16(f.S(3)));
        if (f.Option(O::HeadOn)) {
            const Point16 c = t.HumanCircle[0];
            f.Arc(c.X / d, c.Y - 58, f.Radius(), 2.1, 2.8, t.TableForeColor);
            f.Arc(c.X / d, c.Y - 58, f.Radius(), 0.3, 1.0, t.TableForeColor);
        }
        ringPair(0);
    }

    const double h = r / 2;
    const Marks marks = MarksOf(f, h);
    const double pointSize = static_cast<double>(t.Controls.TableFont) / d;
    for (int k = 0; k < 3; ++k) {
        if (!present[k]) continue;
        const SideBetRing& s = t.SideBetPos[static_cast<std::size_t>(k)];
        const double y = RoundHalfEven(s.RingY - h);
        f.Text(RoundHalfEven(s.FirstX / d - marks.Offset), y, marks.First, pointSize, first);
        // Only the two-mark bets have a second letter; for the others Second stays null.
        if (marks.Second)
            f.Text(RoundHalfEven(s.SecondX / d - marks.Offset), y, marks.Second, pointSize, first);
    }
}

void DrawBankPlate(FeltCanvas& f) {
    const TableLayout& t = f.Layout();
    const auto& p = t.BankPlate;
    const bool cyan = f.TW() == 1024 && f.Option(O::MarbleBackground);
    // The plate goes down first because Head-On then covers the same box with the table colour.
    f.FilledBox(p[0], p[1], p[2], p[3], cyan ? ColorRef(0, 255, 255) : ColorRef(128, 0, 0));
    // Head-On shows no plate.
    if (f.Option(O::HeadOn)) f.FilledBox(p[0], p[1], p[2], p[3], t.TableBackColor);
}

}  // namespace ovanta
