#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// Places of the table: HandSlot 0..48 (0 the dealer, 1..5 further dealer places, seat s owns
// 6s..6s+5, 48 no seat) and CardSlot 0..480 (hand x 10 + card; 0 the dealer's up card, 1 the hole
// card).
constexpr int kCardSlots = 481;
constexpr int kHandSlots = 49;  // 0 dealer, 6s..6s+5 seat s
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

// The first hand slots of the user's three seats.
struct UserSeats {
    std::int16_t First = 0;   // first hand slot of the user's first seat
    std::int16_t Second = 0;  // 0 = no second seat
    std::int16_t Third = 0;   // 0 = none
    friend bool operator==(const UserSeats&, const UserSeats&) = default;
};

// Who sits where: the kind of every hand slot's seat and the user's seats.
struct SeatAssignment {
    std::array<std::int16_t, kHandSlots> SeatKinds{};  // 1 human, 3 computer player, 0 empty
    UserSeats UserSpots;
    friend bool operator==(const SeatAssignment&, const SeatAssignment&) = default;
};

}  // namespace ovanta
