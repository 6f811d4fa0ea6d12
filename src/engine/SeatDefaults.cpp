/*
 * Overwrites a player's seat set-up with fixed values, held in parallel arrays where index s is
 * seat s + 1.
 */
#include "engine/SeatDefaults.h"

#include <string>

namespace ovanta {

void SetSeatDefaults(PlayerRecord& player) {
    PlayerRecord::SeatPlayersGroup& seats = player.SeatPlayers;
    seats.Who = {0, 1, 1, 2, 1, 1};
    seats.Risk = {1, 2, 3, 1, 2, 3};
    seats.Aggression = {2, 2, 2, 3, 2, 2};
    seats.Play = {2, 1, 2, 2, 1, 2};
    seats.Bet = {2, 3, 2, 2, 2, 2};
    for (std::size_t s = 0; s < 6; ++s) {
        seats.Name[s].Assign("Player " + std::to_string(s + 1));
        // Seat 1 gets 0; the other five get -1, in step with TournamentPlayers.
        player.SeatEnabled[s] = s == 0 ? 0 : -1;
    }
    player.TournamentPlayers = 5;
}

}  // namespace ovanta
