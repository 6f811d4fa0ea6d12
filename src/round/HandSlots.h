#pragma once

namespace ovanta {

// Places of the table: HandSlot 0..48 (0 the dealer, 1..5 further dealer places, seat s owns
// 6s..6s+5, 48 no seat) and CardSlot 0..480 (hand x 10 + card; 0 the dealer's up card, 1 the hole
// card).
constexpr int kCardSlots = 481;
// The hands of seats 1..7.
constexpr int kFirstSeatHand = 6;
constexpr int kLastSeatHand = 47;

constexpr int SeatOfHand(int hand) {
    return hand / 6;
}
constexpr int FirstHandOfSeat(int seat) {
    return 6 * seat;
}
constexpr int FirstCardSlotOf(int hand) {
    return 10 * hand;
}

}  // namespace ovanta
