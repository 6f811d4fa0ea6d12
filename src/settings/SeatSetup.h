#pragma once

#include <array>
#include <string>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The Multi-Player folder's seat values, as the seat controls show them. A code of 0 selects no
// button: stored codes outside a group's range read as 0.
struct SeatValues {
    int Who = 0;         // 1 computer, 2 human
    int Risk = 0;        // 1..3
    int Aggression = 0;  // 1..4
    int Play = 0;        // 1..2
    int Bet = 0;         // 1..3
    std::string Name;
};

// Seats taking part for a player count; a count outside 2..6 counts as the default five.
std::array<bool, 6> SeatsTakingPart(int players);
// seat 1..6; anything else gives empty values.
SeatValues ReadSeat(const PlayerRecord& player, int seat);
// Writes the seat's codes; a group with no valid code keeps what the record holds. The name is
// cut to 10 characters.
void StoreSeat(PlayerRecord& player, int seat, const SeatValues& values);
// Which player types a seat offers: seats 1, 2 and 6 only computers, seat 4 only the human.
bool SeatOffersComputer(int seat);
bool SeatOffersHuman(int seat);

}  // namespace ovanta
