/*
 * Translates the per-seat codes between the player record and the seat controls, and tells which
 * seats play and what each may hold. Seats are numbered from 1 while the record's arrays start at
 * 0, so ReadSeat and StoreSeat subtract one after checking the range.
 */
#include "settings/SeatSetup.h"

namespace ovanta {
namespace {

int InRange(int code, int most) {
    return code >= 1 && code <= most ? code : 0;
}

// Code 0 leaves the field alone, so a stored Risk of 7 reads as 0 and survives being stored back
// unchanged.
void Store(std::int16_t& field, int code, int most) {
    if (InRange(code, most)) field = static_cast<std::int16_t>(code);
}

}  // namespace

// Index 0 is seat 1, so two players take seats 3 and 4. Seat 4 takes part at every count.
std::array<bool, 6> SeatsTakingPart(int players) {
    if (players < 2 || players > 6) players = 5;
    switch (players) {
        case 2:
            return {false, false, true, true, false, false};
        case 3:
            return {false, false, true, true, true, false};
        case 4:
            return {false, false, true, true, true, true};
        case 5:
            return {false, true, true, true, true, true};
        default:
            return {true, true, true, true, true, true};
    }
}

SeatValues ReadSeat(const PlayerRecord& player, int seat) {
    SeatValues v;
    if (seat < 1 || seat > 6) return v;
    const auto& s = player.SeatPlayers;
    const std::size_t i = static_cast<std::size_t>(seat - 1);
    v.Who = InRange(s.Who[i], 2);
    v.Risk = InRange(s.Risk[i], 3);
    v.Aggression = InRange(s.Aggression[i], 4);
    v.Play = InRange(s.Play[i], 2);
    v.Bet = InRange(s.Bet[i], 3);
    v.Name = s.Name[i].Trimmed();
    return v;
}

void StoreSeat(PlayerRecord& player, int seat, const SeatValues& v) {
    if (seat < 1 || seat > 6) return;
    auto& s = player.SeatPlayers;
    const std::size_t i = static_cast<std::size_t>(seat - 1);
    Store(s.Play[i], v.Play, 2);
    Store(s.Bet[i], v.Bet, 3);
    Store(s.Aggression[i], v.Aggression, 4);
    Store(s.Risk[i], v.Risk, 3);
    Store(s.Who[i], v.Who, 2);
    // Unlike the codes, the name is written even when empty.
    s.Name[i].Assign(v.Name);  // cut to the field's 10 characters
}

bool SeatOffersComputer(int seat) {
    return seat != 4;
}
bool SeatOffersHuman(int seat) {
    return seat >= 3 && seat <= 5;
}

}  // namespace ovanta
