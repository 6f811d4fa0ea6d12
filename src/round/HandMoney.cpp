/*
 * Adds up the money lying at the seats and passes it to the view. SeatMoneyOnTable is the shared
 * sum behind the user's total, the seat texts and the bets kept for seats 3..5. DrawHandMoney
 * updates those kept bets before it checks whether drawing is skipped.
 */
#include "round/HandMoney.h"

#include "round/RoundContext.h"
#include "round/TableView.h"

namespace ovanta {

namespace {

// The seat's first hand decides for the whole seat.
bool HumanSeat(const TableModel& table, int seat) {
    const std::int16_t kind = table.SeatKinds.at(static_cast<std::size_t>(FirstHandOfSeat(seat)));
    return kind == SeatKind::Human || kind == SeatKind::HumanSplit;
}

}  // namespace

Money SeatMoneyOnTable(const TableModel& table, int seat) {
    Money total;
    for (int hand = FirstHandOfSeat(seat); hand < FirstHandOfSeat(seat) + 6; ++hand) {
        // Unoccupied hands are passed over, so amounts left in their places do not count.
        if (table.SeatKinds.at(static_cast<std::size_t>(hand)) <= 0) continue;
        for (int kind = 0; kind < BetsTable::kKinds; ++kind) {
            if (kind != 6 && kind != 7) total += table.Bets(kind, hand);
        }
    }
    return total;
}

Money UserMoney(const TableModel& table) {
    Money money = table.Bankroll;
    if (table.HumanPlayers >= 2) return money;
    // A seat not played is 0 and is skipped; otherwise it would be read as seat 0, the dealer's
    // places.
    for (const int first : {table.UserSpots.First, table.UserSpots.Second, table.UserSpots.Third})
        if (first > 0) money += SeatMoneyOnTable(table, SeatOfHand(first));
    return money;
}

void DrawHandMoney(RoundContext& ctx, int hand, int mode) {
    if (hand == 0) return;
    TableModel& table = ctx.Table;
    // The money shown at a human tournament seat is the bet the round's end takes off its chips,
    // so it is kept even when nothing is drawn.
    for (int seat = 3; seat <= 5; ++seat) {
        // Hand -1 needs its own test: SeatOfHand(-1) is 0, which matches no seat in the loop.
        const bool asked = hand == -1 || SeatOfHand(hand) == seat;
        if (asked && HumanSeat(table, seat))
            table.HumanSeatBets[static_cast<std::size_t>(seat - 3)] = SeatMoneyOnTable(table, seat);
    }
    if (ctx.SkipDrawing) return;
    ctx.View.DrawHandMoney(table.Bets, hand, mode);
    for (int seat = 1; seat <= 7; ++seat) {
        const bool asked = hand == -1 || SeatOfHand(hand) == seat;
        if (asked && HumanSeat(table, seat)) ctx.View.ShowSeatMoney(seat, SeatMoneyOnTable(table, seat));
    }
}

}  // namespace ovanta
