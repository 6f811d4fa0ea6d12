#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/Money.h"
#include "round/OptionFlags.h"

namespace ovanta {

class RandomEngine;
struct TableModel;

// Cuts a bet to amounts a player makes from chips: whole dollars (halves to even), above 10 a
// multiple of 5, above 75 a multiple of 25, above 300 a multiple of 100, each cut towards zero.
// 64-bit throughout, so a large tournament bankroll never wraps.
Money RoundBetToChips(Money amount);

// The flat bet of a computer player in ordinary play: twice the minimum, 20 made 15, at most the
// table maximum.
Money OrdinaryComputerBet(Money tableMinimum, Money tableMaximum);

// Ordinary play, one hand slot 6..47 of the betting phase. A computer seat gets its flat bet (and
// the Multiple Action bets), a computer split hand or an empty slot loses its bets; kinds 0, 1, 3,
// 4 are cleared on each. Returns the main bet written, or nullopt for a human slot (not touched,
// not redrawn). The caller redraws the slot and pauses: a full wait only when the bet is above 0.
std::optional<Money> PlaceOrdinarySlotBet(TableModel& table, int hand, const OptionFlags& options);

// What sizing a tournament computer player's bet reads. Seats are 1..6 at [seat - 1].
struct TournamentBetInputs {
    int Seat = 1;
    std::int16_t RiskLevel = 1;    // 1 low, 2 medium, 3 high
    std::int16_t Aggression = 4;   // 1 at start, 2 at end, 3 aggressive, 4 non-aggressive
    std::int16_t BettingMode = 1;  // 1 flat, 2 counting, 3 doubling
    Money TableMinimum;
    Money TableMaximum;
    std::array<Money, 6> SeatBankrolls{};
    Money RoundStartBankroll;  // the seat's bankroll when the tournament round began
    Money LastBet;             // the seat's main bet of the last round
    std::int16_t TrueCount = 0;
    bool CutCardOut = false;
    bool FixedHands = false;  // TournamentMode 1; else a timed round
    int Played = 0;           // MinutesPlayed: hands or minutes of the round so far
    int RoundLength = 0;
    bool TwoPlayersAdvance = false;
    int TournamentRound = 0;
    bool TwoPlayersFirstRound = false;  // option 144
};

struct TournamentBet {
    Money Bet;
    bool EndGamePhase = false;  // the bet was sized under the end-of-round rule
};

// The main bet of a tournament computer seat: by betting mode and risk, raised by aggression at
// the start and end of the round, then kept within the seat's money and the table limits and cut
// to chips.
TournamentBet SizeTournamentBet(const TournamentBetInputs& in);

// Whether this bet is the seat's one secret bet of the round. Draws a random number only when a
// secret bet is possible; in the final stretch even odds, before it 0.5 / RoundLength.
bool DecideSecretBet(bool secretBetAllowed, Money bet, bool secretBetUsed, bool fixedHands, int played,
                     int roundLength, RandomEngine& random);

// Puts a sized bet on seat 1..6 as its main bet (kind 2 holds no unreturned chips by then) and takes
// what was stored from the seat's bankroll, never more than the bankroll holds.
// Returns the amount stored.
Money TakeTournamentBet(TableModel& table, int seat, Money bet);

}  // namespace ovanta
