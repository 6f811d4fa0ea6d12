/*
 * Decides per dealer side how hands fan, which seats may double or split, how much room hands have
 * and where the users sit. BuildSeatModel clears the fan, double and split tables, runs one branch
 * for the dealer side, then lays Head-On over the result. AssignSeats runs the same model on a
 * scratch layout to learn the seats before the real build. ApplyChosenSeats works late in that
 * build, since it reads bet places, card places, chip size, ring radius and felt scale. Hands are
 * numbered six per seat, and -1 in the double and split tables means yes.
 */
#include "layout/SeatModel.h"

#include "base/Rounding.h"

namespace ovanta {

namespace {

// The list runs by seat with the dealer first, and each value lands on that seat's first hand:
// {10, 5, 6} sets hands 0, 6 and 12. The hands in between are not touched and keep what an earlier
// build left.
void SetHandRoom(TableLayout& t, std::initializer_list<int> rooms) {
    int hand = 0;
    for (int room : rooms) {
        t.HandRoom[static_cast<std::size_t>(hand)] = static_cast<std::int16_t>(room);
        hand += 6;
    }
}

// The checked access throws for a hand outside the table instead of writing past it.
void MarkUser(SeatAssignment& s, int hand, std::int16_t kind) {
    s.SeatKinds.at(static_cast<std::size_t>(hand)) = kind;
}

void SeatModelTop(const LayoutInputs& in, TableLayout& t, SeatAssignment& s) {
    namespace O = Opt;
    const int sc = t.SeatCount;
    t.SeatFan[0] = 4;
    t.SeatFan[1] = 2;
    t.SeatFan[static_cast<std::size_t>(sc)] = 1;
    // Ultra-Real clears the fan of the dealer and the last seat only; seat 1 keeps its 2.
    if (in.Option(O::UltraReal)) {
        t.SeatFan[0] = 0;
        t.SeatFan[static_cast<std::size_t>(sc)] = 0;
    }
    t.SeatMaySplit[2] = -1;
    // This is seat 5 of seven or seat 4 of six.
    t.SeatMayDouble[static_cast<std::size_t>(sc - 2)] = -1;

    if (in.Option(O::OneHumanPlayer)) {
        s.UserSpots.First = 18;
        MarkUser(s, 18, 1);
    } else {
        // Two human spots sit at seats 3 and 4, with seat 5 added by third-seat setting 3.
        s.UserSpots.First = 18;
        s.UserSpots.Second = 24;
        MarkUser(s, 18, 1);
        MarkUser(s, 24, 1);
        if (in.ThirdSeatSetting == 3) {
            s.UserSpots.Third = 30;
            MarkUser(s, 30, 1);
        }
    }

    if (sc == 7)
        SetHandRoom(t, {10, 5, 6, 9, 10, 9, 6, 5});
    else
        SetHandRoom(t, {10, 5, 6, 9, 9, 6, 5});
    // Overrides the room just listed, so it must follow SetHandRoom. Seat 5 joins at seven seats
    // only, because the six-seat table keeps its own value of 6 there... that is, the 9, 6, 5 tail
    // stays as listed.
    if (t.UltraReal) {
        for (int hand : {12, 18, 24})
            t.HandRoom[static_cast<std::size_t>(hand)] = 8;
        if (sc == 7) t.HandRoom[30] = 8;
    }

    // The user moves to the middle, seat 4. The old mark goes first and the new one is set last,
    // so hand 24 ends up marked even if it was marked before as the second spot.
    if (in.Option(O::MultipleAction)) {
        MarkUser(s, s.UserSpots.First, 0);
        s.UserSpots.First = 24;
        s.UserSpots.Second = 0;
        MarkUser(s, 24, 1);
        t.HandRoom[12] = 7;
        t.HandRoom[36] = 7;
    }
    // A tournament replaces the double and split tables set above and seats the user at hand 24.
    // It runs after the Multiple Action step, so its room of 6 for hand 12 wins over the 7 there.
    if (in.TournamentMode != 2) {
        // With one human the second spot is 0, and this merely writes 0 to the dealer's entry.
        // With two, the second spot is hand 24 itself, which is why the mark for 24 has to be set
        // again further down.
        MarkUser(s, s.UserSpots.Second, 0);
        t.SeatMayDouble.fill(0);
        t.SeatMaySplit.fill(0);
        for (int seat : {3, 4, 5})
            t.SeatMaySplit[static_cast<std::size_t>(seat)] = -1;
        for (int seat : {2, 3, 4, 5, 6})
            t.SeatMayDouble[static_cast<std::size_t>(seat)] = -1;
        MarkUser(s, s.UserSpots.First, 0);
        s.UserSpots.First = 24;
        s.UserSpots.Second = 0;
        MarkUser(s, 24, 1);
        t.HandRoom[12] = 6;
        t.HandRoom[36] = 7;
    }
}

void SeatModelLeft(const LayoutInputs& in, TableLayout& t, SeatAssignment& s) {
    const int sc = t.SeatCount;
    t.SeatFan[0] = 1;
    t.SeatFan[1] = t.SeatFan[2] = 3;
    t.SeatFan[3] = t.SeatFan[4] = 2;
    // Seat 5 of seven; at six seats this is seat 4, which already has the same value.
    t.SeatFan[static_cast<std::size_t>(sc - 2)] = 2;
    t.SeatMaySplit[2] = -1;
    for (int seat : {3, 4, 5})
        t.SeatMayDouble[static_cast<std::size_t>(seat)] = -1;
    // With the dealer at the left the users take the highest seats: hand 42 of seven seats for one
    // human, hands 36 and 42 for two. At six seats these are 36, or 30 and 36.
    if (in.Option(Opt::OneHumanPlayer)) {
        s.UserSpots.First = static_cast<std::int16_t>(6 * sc);
    } else {
        s.UserSpots.First = static_cast<std::int16_t>(6 * sc - 6);
        s.UserSpots.Second = static_cast<std::int16_t>(6 * sc);
        MarkUser(s, s.UserSpots.Second, 1);
    }
    MarkUser(s, s.UserSpots.First, 1);
    if (sc == 7)
        SetHandRoom(t, {10, 4, 4, 5, 6, 5, 9, 9});
    else
        SetHandRoom(t, {10, 4, 4, 4, 4, 9, 9});
}

void SeatModelRight(const LayoutInputs& in, TableLayout& t, SeatAssignment& s) {
    const int sc = t.SeatCount;
    t.SeatFan[0] = 2;
    t.SeatFan[6] = t.SeatFan[7] = 3;
    t.SeatFan[3] = t.SeatFan[4] = 1;
    // These two writes come after the fixed indexes so that they win at six seats, where seat 5
    // gets 3. At seven seats they fill seat 5 with 1 and repeat seat 6.
    t.SeatFan[static_cast<std::size_t>(sc - 2)] = 1;
    t.SeatFan[static_cast<std::size_t>(sc - 1)] = 3;
    t.SeatMaySplit[static_cast<std::size_t>(sc)] = -1;
    t.SeatMayDouble[3] = t.SeatMayDouble[4] = -1;
    // With the dealer at the right the users take the lowest seats, 1 and then 2, whatever the
    // seat count.
    s.UserSpots.First = 6;
    MarkUser(s, 6, 1);
    if (!in.Option(Opt::OneHumanPlayer)) {
        s.UserSpots.Second = 12;
        MarkUser(s, 12, 1);
    }
    if (sc == 7)
        SetHandRoom(t, {10, 9, 9, 5, 6, 5, 4, 4});
    else
        SetHandRoom(t, {10, 9, 9, 5, 4, 4, 4});
}

}  // namespace

SeatAssignment BuildSeatModel(const LayoutInputs& in, TableLayout& t) {
    SeatAssignment s;
    t.SeatFan.fill(0);
    t.SeatMayDouble.fill(0);
    t.SeatMaySplit.fill(0);

    if (t.DealerSide == 0)
        SeatModelTop(in, t, s);
    else if (t.DealerSide == 1)
        SeatModelLeft(in, t, s);
    else
        SeatModelRight(in, t, s);

    // Runs after the side's branch because it needs the first spot chosen there. Clearing the
    // kinds before marking leaves one user seat marked.
    if (in.Option(Opt::HeadOn)) {
        s.SeatKinds.fill(0);
        MarkUser(s, s.UserSpots.First, 1);
        s.UserSpots.Second = 0;
        t.HandRoom[0] = 9;
        t.HandRoom[18] = 8;
    }
    // Seats that split, and the table's own user seats, get the bet places of split hands.
    for (int seat = 0; seat < static_cast<int>(t.SplitBetPlaces.size()); ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        // The dealer's entry is kept out of the user test by seat >= 1. At the top with seven
        // seats, one human and no special options, seat 2 qualifies by its split flag and seat 3
        // as the user's.
        t.SplitBetPlaces[at] = t.SeatMaySplit[at] == -1 || (seat >= 1 && s.SeatKinds[at * 6] == 1);
    }
    return s;
}

SeatAssignment AssignSeats(const LayoutInputs& inputs) {
    const LayoutInputs in = MakeConsistent(inputs);
    // Seat count, dealer side and the Ultra-Real flag are what the model reads from a layout, so
    // they are set first; everything it writes into the scratch copy is thrown away.
    TableLayout scratch;
    scratch.SeatCount = SeatCountOf(in.TableFormat);
    scratch.DealerSide = DealerSideOf(in.TableFormat);
    scratch.UltraReal = in.Option(Opt::UltraReal);
    SeatAssignment s = BuildSeatModel(in, scratch);
    if (in.SeatSelectionUsed == 0) return s;

    // The seat selection dialog's choice: up to three human seats, the rest computer or empty.
    s = {};
    std::int16_t* spots[] = {&s.UserSpots.First, &s.UserSpots.Second, &s.UserSpots.Third};
    int humans = 0;
    for (int seat = 1; seat <= 7; ++seat) {
        const auto hand = static_cast<std::int16_t>(6 * seat);
        // Mark 0 asks for a human, and mark 2 gives kind 3. For marks 1, 0, 0, 2, 0, 0, 1 the
        // spots become 12, 18 and 30, and seat 4 gets kind 3. Seat 6 also has mark 0, but three
        // humans are already placed, so it gets no spot.
        const int mark = in.SeatSelection[static_cast<std::size_t>(seat)];
        if (mark == 0 && humans < 3) {
            *spots[humans++] = hand;
            s.SeatKinds[static_cast<std::size_t>(hand)] = 1;
        } else if (mark == 2) {
            s.SeatKinds[static_cast<std::size_t>(hand)] = 3;
        }
    }
    return s;
}

namespace {

// The design row of a user's ring by its seat's first hand; 0 when the table gives none.
int ChosenRingRow(int hand, int seatCount, int dealerSide) {
    // The rows mirror around the middle of the top table: at seven seats hands 18 and 30 share 336
    // and hand 24 lies lowest at 356; at six, hands 18 and 24 share 348.
    switch (hand) {
        case 12:
            return 272;
        case 18:
            return seatCount == 7 ? 336 : 348;
        case 24:
            return seatCount == 7 ? 356 : 348;
        case 30:
            // The six-seat table has no row here; at the top its seat mirrors seat 2.
            if (seatCount == 7) return 336;
            return dealerSide == 0 ? 272 : 0;
        default:
            return 0;
    }
}

}  // namespace

void ApplyChosenSeats(const LayoutInputs& in, TableLayout& t) {
    if (in.SeatSelectionUsed == 0) return;
    const UserSeats& users = in.Seats.UserSpots;
    const ScaleFraction fs = t.FeltScale;
    const int cw = t.ChipSize.Width;
    auto ringY = [&](int hand) {
        // The row is the ring's upper edge, so the radius is added to reach the centre. Hand 24 at
        // seven seats, with felt scale 20/20 and a radius of 30, gives 356 + 30 = 386.
        return Round16(fs(ChosenRingRow(hand, t.SeatCount, t.DealerSide)) + t.RingRadius);
    };
    auto hasRow = [&](int hand) { return ChosenRingRow(hand, t.SeatCount, t.DealerSide) != 0; };
    const int first = users.First;
    if (first != 0) {
        Point16& c = t.HumanCircle[0];
        // The centre lies one chip width right of the bet place. Y changes only where a row
        // applies; otherwise it stays as the felt ring step left it.
        c.X = ClampTo16(t.BetPos(first).X + cw);
        if (first == 12) {
            c.Y = ringY(12);
            c.X = Round16(c.X + fs(4));
        } else if ((first == 18 || first == 24 || first == 30) && hasRow(first)) {
            c.Y = ringY(first);
        }
    }
    const int second = users.Second;
    if (second != 0) {
        Point16& c = t.HumanCircle[1];
        c.X = ClampTo16(t.BetPos(second).X + cw);
        if ((second == 18 || second == 24 || second == 30) && hasRow(second)) c.Y = ringY(second);
    }
    const int third = users.Third;
    if (third != 0) {
        Point16& c = t.HumanCircle[2];
        c.X = ClampTo16(t.BetPos(third).X + cw);
        if ((third == 24 || third == 30) && hasRow(third)) c.Y = ringY(third);
    }

    // Hands spot + 2 to spot + 4 step left from the main bet by one chip width each: a bet at X
    // 300 with chips 33 wide puts them at 267, 234 and 201. Hand spot + 1 instead takes the X of
    // its own first card, so the card places must be ready. Y is the main bet's throughout.
    for (int spot : {first, second, third}) {
        if (spot == 0) continue;
        const Point16 base = t.BetPos(spot);
        int e = base.X - cw;
        for (int hand = spot + 2; hand <= spot + 4; ++hand) {
            t.BetPos(hand) = {ClampTo16(e), base.Y};
            e -= cw;
        }
        t.BetPos(spot + 1) = {t.CardPos(10 * (spot + 1)).X, base.Y};
    }
}

}  // namespace ovanta
