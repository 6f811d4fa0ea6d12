#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Money.h"

namespace ovanta {

// The tournament figures the table window's first activation reads and sets; owned by the
// tournament.
struct TournamentBoardState {
    std::int16_t TournamentMode = 0;   // 0 timed, 1 a fixed number of hands
    std::int16_t TournamentRound = 0;  // 0: no tournament under way
    std::int16_t MinutesPlayed = 0;    // minutes or hands of the round
    std::int16_t RoundLength = 0;
    std::int16_t Rounds = 0;  // the tournament's number of rounds
    Money BuyIn;
    std::array<bool, 6> SeatPlayers{};  // seats 1..6 take part
    std::array<Money, 6> SeatBankrolls{};
};

// What the tournament boards and the status box show after the opening.
struct TournamentOpening {
    std::string GoCaption;
    std::string StatusText;                  // shown in white
    std::string CountLabel;                  // beside the hand or minute count
    std::array<std::string, 8> BoardValues;  // pnltour(0..7)
};

// Offers the right start for the tournament's state: a new one, the rest of an interrupted
// round, the next round, or a new tournament after the last round; updates the state to match.
TournamentOpening OpenTournament(TournamentBoardState& state);

}  // namespace ovanta
