/*
 * Turns mouse positions on the table into moves of money between the bankroll, the chip stacks and
 * the bets. LeftPress decides what a press picks up and records it in HeldChipsState,
 * FindDropTarget names the place under the pointer, and PlaceHeldChips or ReturnHeldChips ends the
 * move. Chips from a stack or a stake leave the bankroll at the press, while a lifted bet leaves
 * its bet entry, so held money is counted in neither place until it is put down. HeldFrom records
 * the source: a stack number or a HeldSource value.
 */
#include "table_input/ChipDrag.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "engine/OptionNumbers.h"
#include "table_input/TableKeyInput.h"

namespace ovanta {

namespace {

namespace O = Opt;

// The chip sprite and the places of the table, in table pixels.
struct Geometry {
    // Keeps a reference to the layout, so a Geometry must not outlive the layout it was made from.
    explicit Geometry(const TableLayout& t)
        : L(t), W(t.ChipSize.Width), H(t.ChipSize.Height), S(t.ChipStep) {}
    double BX(int g) const { return L.BankPos[static_cast<std::size_t>(g)].X; }
    double BY(int g) const { return L.BankPos[static_cast<std::size_t>(g)].Y; }
    // Seats count from 1 but the array from 0, so seat 3 reads entry 2. Seats outside 1 to 7 give
    // 0.
    double SeatY(int seat) const {
        return seat >= 1 && seat <= 7 ? L.SeatBetY[static_cast<std::size_t>(seat - 1)] : 0.0;
    }
    // The seat is clamped and indexes the array directly, without the minus one of SeatY. The
    // place is not clamped, so the caller must pass a valid one.
    double ActionY(int seat, int place) const {
        return L
            .ActionBetPos[static_cast<std::size_t>(std::clamp(seat, 0, 7))][static_cast<std::size_t>(place)];
    }
    // The side rings of user spot u: (x of ring kind 8, x of ring kind 9, y of both).
    // Ring A holds bet kind 8 (Over, Black) and lies right of the main ring; ring B holds kind 9
    // (Under, Red, the one-ring games) and lies left of it, where the felt marks them.
    double RingA(int u) const { return L.SideBetPos[static_cast<std::size_t>(u)].SecondX; }
    double RingB(int u) const { return L.SideBetPos[static_cast<std::size_t>(u)].FirstX; }
    // Only the height is scaled by FeltFactor; the x positions of the rings are used as stored.
    double RingY(int u) const { return L.SideBetPos[static_cast<std::size_t>(u)].RingY * L.FeltFactor; }

    const TableLayout& L;
    double W, H, S;
};

// Both ends are excluded, so a point exactly on the edge shared by two zones belongs to neither.
bool Between(double low, double v, double high) {
    return low < v && v < high;
}

// The index (0..2) of the user spot whose first hand is h, or -1.
int UserSpotIndex(const TableModel& t, int h) {
    // An unused spot holds 0 and is skipped. Only the first hand of a spot matches, so its split
    // hands give -1 and have no side rings.
    const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
    for (int u = 0; u < 3; ++u)
        if (spots[u] != 0 && spots[u] == h) return u;
    return -1;
}

// Limits dragging to hands played by a human. With two or more human players only the seat whose
// turn it is counts: there are six hand numbers to a seat, so hand 14 belongs to seat 2.
bool TakesPart(const ChipInputContext& in, const TableModel& t, int h) {
    const std::int16_t kind = t.SeatKinds[static_cast<std::size_t>(h)];
    if (kind != SeatKind::Human && kind != SeatKind::HumanSplit) return false;
    return t.HumanPlayers < 2 || h / 6 == in.TurnSeat;
}

// Tells LeftPress whether a press belongs to the bankroll area, where it can neither start a
// gesture nor lift a bet. With the dealer on side 0 the area is L-shaped: left of the right edge
// of stack 0, the point must also lie low enough to reach the row of stack 2. The margins differ
// from those in OverChipRack.
bool OverBankroll(const Geometry& g, int dealerSide, double x, double y) {
    switch (dealerSide) {
        case 0:
            return x >= g.BX(2) && y >= g.BY(0) - 1.5 * g.H &&
                   (x >= g.BX(0) + g.W || y >= g.BY(2) - 1.2 * g.H);
        case 1:
            return x >= g.BX(6) && y >= g.BY(6) - 3 * g.H;
        default:
            return x <= g.BX(6) + g.W && y >= g.BY(6) - 3 * g.H;
    }
}

// Goes through the hands of seats 1 to 7 and lifts the first bet found under the pointer. A zone
// that matches but holds no money does not end the search. The bankroll stays untouched, because
// the bet was paid for when its chips were picked up.
bool LiftBet(const ChipInputContext& in, TableModel& t, HeldChipsState& held, double x, double y,
             PressResult& result) {
    const Geometry g(in.Layout);
    const bool action = in.Options.On(O::MultipleAction);
    for (int h = 6; h <= 47; ++h) {
        if (!TakesPart(in, t, h)) continue;
        const int seat = h / 6;
        const Point16 bet = in.Layout.BetPos(h);
        const double bx = bet.X;
        const double by = bet.Y;
        const double sy = g.SeatY(seat);
        int place = 1;
        int base = 0;
        // Under multiple action a seat has three bet places, told apart by height: smallest y is
        // place 3, then place 2, and the rest is place 1. The base shifts the bet kinds tested
        // below to those of that place.
        if (action) {
            const double a1 = g.ActionY(seat, 1);
            const double a2 = g.ActionY(seat, 2);
            if (y < a2 + 2 * g.H) {
                place = 3;
                base = BetsTable::kActionBetKinds[1];
            }
            if (Between(a2 + 2 * g.H, y, a1 + 2 * g.H)) {
                place = 2;
                base = BetsTable::kActionBetKinds[0];
            }
        }
        // With a chip 20 wide and bx at 100, the zone runs from 76 to 164.
        bool inZone = Between(bx - 1.2 * g.W, x, bx + 3.2 * g.W);
        if (action) {
            inZone = inZone && y < by + 1.5 * g.H;
        } else {
            // Playing head-on widens the zone; the same chip then gives 38 to 198.
            if (in.Options.On(O::HeadOn)) inZone = inZone || Between(bx - 3.1 * g.W, x, bx + 4.9 * g.W);
            inZone = inZone && Between(sy + g.H, y, by + 1.5 * g.H);
        }
        if (!inZone) continue;

        // The left column, up to one chip width past bx, starts as base + 3 and the right column
        // as base + 2. The checks that follow may replace this choice, and the last one that
        // matches wins.
        int k = x <= bx + g.W ? base + 3 : base + 2;
        // Without a StackTop callback the bet's own y stands in for the top of the pile.
        const double top = in.StackTop ? in.StackTop(h, place) : by;
        // When kind 4 holds money, a press high on the pile selects it. Otherwise a press above
        // the top, or on a kind with no money, moves two kinds down: base + 2 becomes base, and
        // base + 3 becomes base + 1.
        if (t.Bets(4, h) > Money()) {
            if (y < top + g.H - 4 * g.S) k = 4;
        } else if (!(y >= top && t.Bets(k, h) != Money())) {
            k -= 2;
        }
        if (t.Bets(6, h) > Money() && Between(sy + 1.5 * g.H, y, sy + 2.6 * g.H) &&
            Between(bx + 0.4 * g.W, x, bx + 1.9 * g.W))
            k = 6;
        // The rings are tested last so that they override the kinds chosen above. The first spot
        // has rings only under certain game options; the second and third spots are tested for
        // both rings regardless.
        if (const int u = UserSpotIndex(t, h); u >= 0) {
            const bool first = u == 0;
            const bool ringB = !first || in.Options.On(O::OverUnder13) || in.Options.On(O::RoyalMatch) ||
                               in.Options.On(O::Super7s) || in.Options.On(O::RedBlack) ||
                               in.Options.On(O::TwentyOneMadness);
            const bool ringA = !first || in.Options.On(O::OverUnder13) || in.Options.On(O::RoyalMatch);
            const auto onRing = [&](double rx) {
                return Between(rx - 0.5 * g.W, x, rx + 0.5 * g.W) &&
                       Between(g.RingY(u) - 0.5 * g.W, y, g.RingY(u) + 0.6 * g.W);
            };
            if (ringB && onRing(g.RingB(u))) k = 9;
            if (ringA && onRing(g.RingA(u))) k = 8;
        }
        const bool ring = k == 8 || k == 9;
        const bool mainPlace = k == base || k == base + 1 || k == base + 2;
        // Bets can be lifted only between hands and with nothing held. Outside the rings the
        // pointer must also be over the two columns themselves, a narrower band than the zone
        // above, and for the main kinds not too far above the pile.
        if (t.Bets(k, h) > Money() && held.HeldFrom == HeldSource::Nothing && !t.HandInProgress &&
            (ring || Between(bx, x, bx + 2.1 * g.W)) && (!mainPlace || y > top - g.H + g.S)) {
            // The amount must be copied before the bet is cleared on the next line.
            held.HeldValue = held.HeldChips = t.Bets(k, h);
            t.Bets(k, h) = Money();
            held.HeldFrom = HeldSource::LiftedBet;
            held.HeldCount = CountChips(held.HeldChips, in.ChipValue, in.TwoFiftyChips);
            held.PressPoint = {RoundClampTo16(x), RoundClampTo16(y)};
            result.What = PressResult::Kind::LiftedBet;
            result.Hand = h;
            result.BetKind = k;
            return true;
        }
    }
    return false;
}

// Takes the chips for a double, a split or insurance out of the bankroll. The amount follows from
// the bets on the table, not from which stack was pressed. Several early exits leave the held
// chips as they were, and two of them set an error text for the player.
void TakeStake(const ChipInputContext& in, TableModel& t, HeldChipsState& held, double x, double y,
               PressResult& result) {
    const Geometry g(in.Layout);
    // Cuts off the upper left corner of the area, the same corner that OverChipRack leaves out.
    if (in.Layout.DealerSide == 0 && x < g.BX(1) && y < g.BY(2) - 0.6 * g.H) return;
    const int current = t.CurrentHand;
    Money first = t.Bets(2, current);
    Money second;
    Money third;
    if (in.Options.On(O::TippingOnDoubleAndSplit)) second = t.Bets(6, current);
    // Multiple action uses the second pile for its own bet, so it replaces a tip amount set just
    // above.
    if (in.Options.On(O::MultipleAction)) {
        second = t.Bets(BetsTable::kActionBetKinds[0] + 2, current);
        third = t.Bets(BetsTable::kActionBetKinds[1] + 2, current);
    }
    if (t.InsuranceOfferOpen) {
        const int firstSpot = t.UserSpots.First;
        // In a tournament, insurance is refused when the bankroll is below half the first spot's
        // main bet: a bet of 50 needs 25.
        if (in.Tournament && firstSpot > 0 && t.Bankroll < t.Bets(2, firstSpot).MulDiv(1, 2)) {
            result.Error = "Not enough money left.";
            return;
        }
        // An insurance stake is a single pile, so the amounts worked out for a double or split are
        // dropped.
        first = second = third = Money();
        const std::int16_t spots[] = {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third};
        bool allInsured = true;
        for (int u = 0; u < 3; ++u) {
            const int s = spots[u];
            Money amount;
            if (s > 0 && t.Bets(3, s) == Money() && t.HandHasCards(s)) {
                amount = t.Bets(2, s);
                if (u == 0)
                    amount += t.Bets(BetsTable::kActionBetKinds[0] + 2, s) +
                              t.Bets(BetsTable::kActionBetKinds[1] + 2, s);
                amount = InsuranceStake(amount, in.BustOutOfferOpen);
            }
            // Written for all three spots, unused ones included, so that no amount from an earlier
            // offer is left over. PlaceHeldChips reads these when the chips land on another spot.
            held.InsureAmounts[static_cast<std::size_t>(u)] = amount;
            if (s > 0 && !(t.Bets(5, s) > Money())) allInsured = false;
        }
        // Unused spots do not count as uninsured, so with no spot in use this also ends here.
        if (allInsured) return;
        // The pile is sized for the first uninsured spot with an amount: amounts of 0, 25 and 50
        // give 25.
        for (int u = 0; u < 3 && first == Money(); ++u) {
            const int s = spots[u];
            if (s > 0 && !(t.Bets(5, s) > Money())) first = held.InsureAmounts[static_cast<std::size_t>(u)];
        }
        if (first == Money()) return;
        t.DragState = DragStates::ChipsHeld;
    }
    // Only a tournament ties the stake to the bankroll: with 30 left, a first pile of 50 is cut to
    // 30. Elsewhere the subtraction below may take the bankroll under zero.
    if (t.Bankroll == Money()) {
        if (in.Tournament) {
            result.Error = "No money left.";
            return;
        }
    } else if (in.Tournament && first > t.Bankroll) {
        first = t.Bankroll;
    }
    if (first + second + third == Money()) return;
    t.Bankroll -= first + second + third;
    held.HeldFrom = HeldSource::Stake;
    held.HeldChips = first;
    held.HeldChips2 = second;
    held.HeldChips3 = third;
    held.HeldCount = CountChips(first, in.ChipValue, in.TwoFiftyChips);
    held.HeldCount2 = second > Money() ? CountChips(second, in.ChipValue, in.TwoFiftyChips) : 0;
    held.HeldCount3 = third > Money() ? CountChips(third, in.ChipValue, in.TwoFiftyChips) : 0;
    // The sum of all three piles is kept because ReturnHeldChips credits this one value when the
    // move is called off.
    held.HeldValue = first + second + third;
    // The chip is normally held at its middle. Near the left edge the offset shrinks to keep the
    // sprite on the table: a chip 30 wide pressed at x 10 would start at -5, so the offset becomes
    // 9 and it starts at 1.
    auto offset = static_cast<int>(RoundHalfEven(g.W / 2));
    if (x - offset < 1) offset = static_cast<int>(RoundHalfEven(x - 1));
    if (offset + x + 1 > in.Layout.TableSize.Width)
        offset = static_cast<int>(RoundHalfEven(in.Layout.TableSize.Width - x + 1));
    held.GrabOffset = {ClampTo16(offset), RoundClampTo16(g.H - g.S)};
    result.What = PressResult::Kind::TookStake;
}

// The bankroll stack under the pointer, or -1. The walks are bounded by the seven stacks.
int StackUnderImpl(const Geometry& g, int dealerSide, double x, double y) {
    // Side 0 has two rows, both walked rightwards from the x of stack 3. The lower row starts at
    // stack 2 and counts up to 6. The upper row starts at -2, so its first two columns hold no
    // stack, followed by 0, 1 and then 6. With BX(3) at 400 and a step of 40, x 450 passes two
    // columns: stack 4 in the lower row, 0 in the upper.
    if (dealerSide == 0) {
        int stack = y > g.BY(0) + g.H + 2 ? 2 : -2;
        const double d = g.BX(1) - g.BX(0);
        if (d <= 0) return -1;
        for (double c = g.BX(3); c < x && stack <= 7; c += d) {
            ++stack;
            if (stack == 2) stack = 6;
        }
        if (x >= g.BX(2) && stack >= 0 && stack <= 6 && y >= g.BY(0) - 0.5 * g.H) return stack;
        return -1;
    }
    // For the other sides the stacks form one column, and a pointer on its far side hits nothing.
    if (dealerSide == 1 && x < g.BX(1)) return -1;
    if (dealerSide == 2 && x > g.BX(1) + g.W) return -1;
    const double d = g.BY(1) - g.BY(2);
    if (d <= 0) return -1;
    // Walks upwards from just below stack 1; anything lower is stack 0. With BY(1) at 400, a chip
    // height of 20 and a step of 30, the limits are 422, 392 and 362, so y 380 passes two of them
    // and gives stack 2.
    int stack = 0;
    for (double c = g.BY(1) + g.H + 2; c > y && stack <= 7; c -= d)
        ++stack;
    // One further step above stack 6 still counts as stack 6; beyond that there is no stack.
    if (stack == 7) stack = 6;
    return stack > 6 ? -1 : stack;
}

// Picks up chips to bet with, which is possible only between hands. An empty stack or a press
// beside the stacks changes nothing.
void TakeBankChips(const ChipInputContext& in, TableModel& t, HeldChipsState& held, double x, double y,
                   PressResult& result) {
    if (t.HandInProgress) return;
    const Geometry g(in.Layout);
    const int stack = StackUnderImpl(g, in.Layout.DealerSide, x, y);
    if (stack < 0) return;
    // A reference, so the subtraction below changes the stack count that ReturnHeldChips later
    // adds to.
    int& count = in.BankChipCounts[static_cast<std::size_t>(stack)];
    if (count <= 0) return;
    const int taken = PickUpCount(in.Layout, stack, count, y);
    count -= taken;
    held.HeldFrom = stack;
    held.HeldCount = taken;
    // Here count is already the number of chips left. With 10 chips, 3 taken, a base y of 400 and
    // a step of 4, the offset is measured from 400 - 6 * 4 = 376.
    held.GrabOffset = {RoundClampTo16(x - g.BX(stack)),
                       RoundClampTo16(y - (g.BY(stack) - (count - 1) * g.S))};
    // Chip values are stored in the reverse order of the stacks: stack 0 uses entry 6 and stack 6
    // uses entry 0.
    held.HeldValue = in.ChipValue[static_cast<std::size_t>(6 - stack)] * taken;
    t.Bankroll -= held.HeldValue;
    result.What = PressResult::Kind::TookBankChips;
    result.Stack = stack;
}

}  // namespace

int BankStackUnder(const TableLayout& layout, double x, double y) {
    return StackUnderImpl(Geometry(layout), layout.DealerSide, x, y);
}

// Takes the pressed chip and those above it. With 10 chips, a base y of 400, a height of 20 and a
// step of 4, a press at y 400 gives a reach of 4, so 6 chips come away; at y 380 the reach is 9
// and one does. A press above the pile still takes one chip, and a step of zero takes them all.
int PickUpCount(const TableLayout& layout, int stack, int count, double y) {
    const Geometry g(layout);
    // Must come before the clamp, whose upper limit may not be below its lower limit of 1.
    if (count <= 0) return 0;
    const double reach = g.S > 0 ? (g.BY(stack) + g.H - y) / g.S - 1 : 0;
    return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(count - reach), 1, count));
}

// On side 0 this area starts lower than the one in OverBankroll and leaves out the upper left
// corner. On the other sides the two agree.
bool OverChipRack(const TableLayout& layout, double x, double y) {
    const Geometry g(layout);
    switch (layout.DealerSide) {
        case 0:
            return x >= g.BX(2) && y >= g.BY(0) - 1.2 * g.H && !(x < g.BX(1) && y < g.BY(2) - 0.6 * g.H);
        case 1:
            return x >= g.BX(6) && y >= g.BY(6) - 3 * g.H;
        default:
            return x <= g.BX(6) + g.W && y >= g.BY(6) - 3 * g.H;
    }
}

// Decides what a left press does. Away from the bankroll it starts a gesture while a hit, stand or
// insurance answer is open, and otherwise tries to lift a bet. If that finds nothing, or the press
// is over the bankroll, it takes a stake when a double, split or insurance is possible, and loose
// chips from a stack otherwise.
PressResult LeftPress(const ChipInputContext& in, TableModel& t, HeldChipsState& held, double x, double y) {
    PressResult result;
    // Cleared before any early return, so that a refused press does not keep the start of an
    // earlier gesture.
    held.GestureBox[0] = 0;
    if (in.InputBlocked || t.ContinueRequested) return result;
    // Presses count only while the player has a decision to make or a started game is between
    // hands. An insurance offer opens them by itself only with fewer than two human players.
    const bool open = in.StandEnabled || in.DoubleEnabled || in.SplitEnabled ||
                      (t.GameStarted && !t.HandInProgress) || (t.InsuranceOfferOpen && t.HumanPlayers < 2);
    if (!open) return result;
    // A second press while chips are held takes nothing more.
    if (held.HeldFrom != HeldSource::Nothing) return result;

    const Geometry g(in.Layout);
    if (!OverBankroll(g, in.Layout.DealerSide, x, y)) {
        if (in.HitEnabled || in.StandEnabled || t.InsuranceOfferOpen) {
            // The box starts as a single point, with both x values equal and both y values equal.
            held.GestureBox = {RoundClampTo16(x), RoundClampTo16(x), RoundClampTo16(y), RoundClampTo16(y)};
            result.What = PressResult::Kind::Gesture;
            return result;
        }
        if (LiftBet(in, t, held, x, y, result)) return result;
    }
    if (in.DoubleEnabled || in.SplitEnabled || t.InsuranceOfferOpen)
        TakeStake(in, t, held, x, y, result);
    else
        TakeBankChips(in, t, held, x, y, result);
    return result;
}

// Finds the place for chips taken from the given source, or for an empty-handed release. The first
// match in hand order wins, and within a hand the order of the tests decides between overlapping
// zones. Nothing on the table is changed.
DropTarget FindDropTarget(const ChipInputContext& in, const TableModel& t, int saved, double x, double y) {
    const Geometry g(in.Layout);
    const bool action = in.Options.On(O::MultipleAction);
    const bool sideGames = in.Options.On(O::OverUnder13) || in.Options.On(O::RoyalMatch) ||
                           in.Options.On(O::TwentyOneMadness) || in.Options.On(O::Super7s) ||
                           in.Options.On(O::RedBlack);
    for (int h = 6; h <= 47; ++h) {
        if (!TakesPart(in, t, h)) continue;
        const std::int16_t kind = t.SeatKinds[static_cast<std::size_t>(h)];
        const bool human = kind == SeatKind::Human;
        const int seat = h / 6;
        const double cx = in.Layout.CardPos(10 * h).X;
        const double sy = g.SeatY(seat);
        const Point16 bet = in.Layout.BetPos(h);
        const double bx = bet.X;
        const double by = bet.Y;
        const bool cards = t.HandHasCards(h);

        const auto slot = static_cast<std::size_t>(FirstCardSlotOf(h));
        // A 1 and a 10 in the first two card slots, in either order.
        const bool blackjack = (t.HandCardValues[slot] == 1 && t.HandCardValues[slot + 1] == 10) ||
                               (t.HandCardValues[slot] == 10 && t.HandCardValues[slot + 1] == 1);
        // Insurance needs a stake in hand, a main bet, cards, and no insurance bet on this hand
        // yet. InsureBlackjackOnly limits it to a blackjack, except while the Bust Out offer is
        // open.
        if (human && t.InsuranceOfferOpen && saved == HeldSource::Stake && t.Bets(2, h) > Money() &&
            t.Bets(3, h) == Money() && t.Bets(5, h) == Money() && cards &&
            (!in.Options.On(O::InsureBlackjackOnly) || blackjack || in.BustOutOfferOpen) &&
            Between(cx - 0.5 * g.W, x, cx + 2.5 * g.W) && Between(sy, y, sy + 2 * g.H))
            return {DropTarget::Kind::Insurance, h};

        // A source of 0 or more includes the stack numbers set by TakeBankChips, so loose chips
        // can become a tip, but only between hands.
        if (in.Options.On(O::TippingAllowed) && human && !t.HandInProgress && saved >= 0) {
            const auto ty = static_cast<double>(RoundHalfEven(sy + 1.3 * g.H));
            if (Between(cx - 0.5 * g.W, x, cx + 2.5 * g.W) && Between(ty, y, ty + 1.5 * g.H))
                return {DropTarget::Kind::Tip, h};
        }

        // Tested before the main bet zone, which would otherwise claim a drop wherever the two
        // overlap.
        if (human && !t.HandInProgress && saved >= 0 && sideGames) {
            if (const int u = UserSpotIndex(t, h); u >= 0) {
                const double ry = g.RingY(u);
                const bool onY = Between(ry - 0.5 * g.W, y, ry + 0.6 * g.W);
                const double left = u == 0 ? 0.7 : 0.5;
                const double right = u == 0 ? 0.6 : 0.7;
                if (onY && Between(g.RingB(u) - left * g.W, x, g.RingB(u) + right * g.W))
                    return {DropTarget::Kind::SideB, h};
                if ((in.Options.On(O::OverUnder13) || in.Options.On(O::RedBlack)) && onY &&
                    Between(g.RingA(u) - 0.5 * g.W, x, g.RingA(u) + 0.7 * g.W))
                    return {DropTarget::Kind::SideA, h};
            }
        }

        // The zone reaches a little lower than the one used for lifting a bet, 1.8 chip heights
        // instead of 1.5, except under multiple action.
        const bool inZone = Between(bx - 1.2 * g.W, x, bx + 3.2 * g.W) &&
                            (action ? y < by + 1.5 * g.H : Between(sy + g.H, y, by + 1.8 * g.H));
        if (!inZone) continue;
        int betKind = 2;
        if (action) {
            const double a1 = g.ActionY(seat, 1);
            const double a2 = g.ActionY(seat, 2);
            // With MultipleAction1Or2Bets on, the uppermost place is not offered and a drop there
            // counts for kind 2.
            if (!in.Options.On(O::MultipleAction1Or2Bets) && y < a2 + 2 * g.H)
                betKind = BetsTable::kActionBetKinds[1] + 2;
            if (Between(a2 + 2 * g.H, y, a1 + 2 * g.H)) betKind = BetsTable::kActionBetKinds[0] + 2;
        }
        if (human && saved >= 0 && !t.HandInProgress) return {DropTarget::Kind::MainBet, h, betKind};
        if (saved == HeldSource::Stake && h == t.CurrentHand) return {DropTarget::Kind::DoubleOrSplit, h};
        // An empty-handed release on the bet itself asks to surrender. A hand that already has an
        // insurance bet is left out unless InsureThenSurrender is on.
        if (Between(bx + 0.9 * g.W, x, bx + 2.2 * g.W) && Between(by - g.H, y, by + 1.3 * g.H) &&
            (t.Bets(5, h) == Money() || in.Options.On(O::InsureThenSurrender)) &&
            saved == HeldSource::Nothing && cards) {
            if (in.SurrenderEnabled && h == t.CurrentHand && !t.InsuranceOfferOpen)
                return {DropTarget::Kind::Surrender, h};
            // Early surrender is available only while insurance is on offer, and only once per
            // seat. EarlySurrender needs a dealer ace here; EarlySurrenderVs10 has no up card test
            // of its own.
            const bool early = (in.Options.On(O::EarlySurrender) && t.DealerUpCard == 1) ||
                               in.Options.On(O::EarlySurrenderVs10);
            if (t.InsuranceOfferOpen && early && !t.SeatSurrendered[static_cast<std::size_t>(seat - 1)])
                return {DropTarget::Kind::EarlySurrender, h};
        }
    }
    return {};
}

// Names the stack for chips going back. A source from 0 to 998 is returned as it is; for anything
// else the value decides: 150 gives stack 4, 25 gives stack 2 and 4 gives stack 1.
int ReturnStackFor(int saved, Money heldValue) {
    if (saved >= 0 && saved <= 998) return saved;
    if (heldValue > Money::FromWhole(99)) return 4;
    if (heldValue > Money::FromWhole(4)) return 2;
    return 1;
}

// Calls off a move. The whole held value goes to the bankroll, even for a lifted bet, which is not
// put back on its place. Since all amounts are zeroed, a second call adds nothing.
void ReturnHeldChips(const ChipInputContext& in, TableModel& t, HeldChipsState& held, int saved) {
    if (saved != HeldSource::Nothing) {
        t.Bankroll += held.HeldValue;
        // Only the seven real stacks have a count to restore; other sources return money alone.
        if (saved >= 0 && saved <= 6) in.BankChipCounts[static_cast<std::size_t>(saved)] += held.HeldCount;
    }
    held.HeldFrom = HeldSource::Nothing;
    held.HeldValue = held.HeldChips = held.HeldChips2 = held.HeldChips3 = Money();
    held.HeldCount = held.HeldCount2 = held.HeldCount3 = 0;
    // Ends the held state that TakeStake sets for insurance; other drag states stay as they are.
    if (t.DragState == DragStates::ChipsHeld) t.DragState = DragStates::ChipsDropped;
}

// Merges what is spread over a spot's hands into the main bet of its first hand. With 10 on hand
// 6, 10 on hand 7 and a kind 3 bet of 10 on hand 6, hand 6 ends with 30 and the others with
// nothing. The total is moved, so the bankroll is not involved.
void GatherSeatBets(TableModel& t) {
    for (const int s : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third}) {
        if (s <= 0) continue;
        Money total = t.Bets(3, s) + t.Bets(3, s + 1);
        for (int h = s; h <= s + 4; ++h)
            total += t.Bets(2, h);
        // An equal total means there is nothing to gather, and the seat kinds are then left alone.
        if (total > t.Bets(2, s)) {
            t.Bets(2, s) = total;
            for (int h = s + 1; h <= s + 4; ++h) {
                t.Bets(2, h) = Money();
                // An emptied hand no longer passes TakesPart, so it stops being a place to lift
                // from or drop on.
                t.SeatKinds[static_cast<std::size_t>(h)] = SeatKind::Empty;
            }
            t.Bets(3, s) = t.Bets(3, s + 1) = Money();
        }
    }
}

// Puts the held chips on the target and returns an empty string, or returns a refusal text after
// giving the chips back.
std::string PlaceHeldChips(const ChipInputContext& in, TableModel& t, HeldChipsState& held, int saved,
                           const DropTarget& target) {
    const int h = target.Hand;
    // Empties the held state without touching the bankroll, because the money has just become a
    // bet.
    const auto done = [&] {
        held.HeldFrom = HeldSource::Nothing;
        held.HeldValue = held.HeldChips = held.HeldChips2 = held.HeldChips3 = Money();
        held.HeldCount = held.HeldCount2 = held.HeldCount3 = 0;
    };
    // Refunds one kind of ring bet on all the user's spots. The two side cases use it on each
    // other's kind, so bets of kinds 8 and 9 never stand together after a drop.
    const auto clearRing = [&](int kind) {
        for (const int s : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third}) {
            if (s <= 0) continue;
            t.Bankroll += t.Bets(kind, s);
            t.Bets(kind, s) = Money();
        }
    };
    switch (target.What) {
        case DropTarget::Kind::MainBet:
            t.Bets(target.BetKind, h) += held.HeldValue;
            done();
            return {};
        case DropTarget::Kind::Tip:
            t.Bets(6, h) += held.HeldValue;
            done();
            return {};
        case DropTarget::Kind::SideA:
            t.Bets(8, h) += held.HeldValue;
            clearRing(9);
            GatherSeatBets(t);
            done();
            return {};
        case DropTarget::Kind::SideB: {
            // The limit applies to the bet as it would stand, including chips already there: under
            // Super7s a second dollar makes 2 and is refused. The check comes before any change,
            // so a refusal leaves both rings intact.
            const Money total = held.HeldValue + t.Bets(9, h);
            std::string refusal;
            if (in.Options.On(O::Super7s) && total != Money::FromWhole(1))
                refusal = "Special 7's bet must be $1.";
            else if (in.Options.On(O::TwentyOneMadness) && total > Money::FromWhole(5))
                refusal = "21 Madness bet must be $5 or less.";
            if (!refusal.empty()) {
                ReturnHeldChips(in, t, held, saved);
                return refusal;
            }
            t.Bets(9, h) += held.HeldValue;
            clearRing(8);
            GatherSeatBets(t);
            done();
            return {};
        }
        case DropTarget::Kind::Insurance: {
            const int u = UserSpotIndex(t, h);
            // The pile was sized for the first open spot, so landing on another one settles the
            // difference with the bankroll. Holding 25 where the spot needs 10 returns 15; where
            // it needs 40, another 15 is taken.
            if (u > 0 && held.HeldChips != held.InsureAmounts[static_cast<std::size_t>(u)]) {
                t.Bankroll += held.HeldChips - held.InsureAmounts[static_cast<std::size_t>(u)];
                held.HeldValue -= held.HeldChips - held.InsureAmounts[static_cast<std::size_t>(u)];
                held.HeldChips = held.InsureAmounts[static_cast<std::size_t>(u)];
            }
            t.Bets(5, h) = held.HeldChips;
            // Any second or third stack in hand was never part of an insurance stake.
            t.Bankroll += held.HeldValue - held.HeldChips;
            t.DragState = DragStates::ChipsDropped;
            // The offer counts as answered once no spot with a main bet lacks insurance. This
            // hand's insurance must already be set above, or it would count as still waiting.
            bool waiting = false;
            for (const int s : {t.UserSpots.First, t.UserSpots.Second, t.UserSpots.Third})
                if (s > 0 && !(t.Bets(5, s) > Money()) && t.Bets(2, s) != Money()) waiting = true;
            if (!waiting) t.DragState = DragStates::Answered;
            t.SetCurrentHand(h);
            done();
            return {};
        }
        // Targets without a case above, such as DoubleOrSplit and Surrender, place no bet here:
        // whatever is held goes back to the bankroll.
        default:
            ReturnHeldChips(in, t, held, saved);
            return {};
    }
}

}  // namespace ovanta
