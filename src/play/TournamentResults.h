#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Money.h"
#include "engine/LogRow.h"
#include "round/HandLog.h"

namespace ovanta {

// What the end of a tournament round reads. Seats 1..6 at [seat - 1]; the user's seat in a
// one-human tournament is seat 4.
struct TournamentStanding {
    bool FixedHands = false;  // mode 1: MinutesPlayed counts hands; else a timed round
    int MinutesPlayed = 0;    // after this round (hands already raised by one in mode 1)
    int RoundLength = 0;
    int TournamentRound = 0;
    int TournamentRounds = 0;
    int HumanPlayers = 1;
    bool TwoPlayersAdvance = false;
    bool TwoPlayersFirstRound = false;  // option 144
    bool ReentryAllowed = false;        // option 145
    bool ReentryUsed = false;           // option 146
    std::array<Money, 6> SeatChips{};
    std::array<std::string, 6> SeatNames;  // the seat set-up's names, blanks trimmed
};

enum class GoCaption { Unchanged, Start, Next };

// The judgement at the end of a round: the status text (white), the Go button's caption, and what
// happens to the tournament's state.
struct TournamentVerdict {
    bool RoundOver = false;  // the round's hands or minutes are used up: it was judged
    std::string Status;      // empty: nothing shown
    GoCaption Go = GoCaption::Unchanged;
    bool TournamentEnds = false;  // TournamentRound := 0
    bool UseReentry = false;      // option 146 := on
    bool HideWinnerPanel = false;
    // The closing steps: Stop and Go enabled, timers stopped, Bankroll 0 and redrawn.
    bool CloseRound = false;
    // The round goes on: each human seat's shown bet leaves its chips.
    bool TakeHumanSeatBets = false;
};

// The user's place among the other seats (indexes 4, 5, 1, 2, 0): seats with strictly more chips.
int UserRank(const std::array<Money, 6>& chips);

TournamentVerdict JudgeTournamentRound(const TournamentStanding& s);

struct TableModel;

// The round end of a tournament on the table: the user's seat takes the bankroll (unless turns are
// taken) and every seat's chips on its hands 6s..6s+4 count in its stack; a computer seat's leave
// the table, a human's stay on the circle to ride. A fixed-hands round counts the hand, and the
// round is judged. The standing's SeatChips and MinutesPlayed are updated; a round that goes on
// takes the human seats' shown bets (seats 3..5) off their stacks again. Bankroll stays the rack's
// money until a judged round clears it.
TournamentVerdict EndTournamentRound(TableModel& table, TournamentStanding& standing,
                                     const std::array<Money, 3>& humanSeatBets);

// The tournament row of the Log written at the end of every tournament round: each seat's chips
// doubled, logbj "X".
LogRow TournamentLogRow(const std::array<Money, 6>& chips, const RowIdentity& who);

}  // namespace ovanta
