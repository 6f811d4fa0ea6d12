#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Money.h"

namespace ovanta {

struct RoundContext;

// A tournament table's figures that the bettor walk reads and writes. Seats 1..6 at [seat - 1].
struct TournamentBetting {
    bool FixedHands = false;                  // a fixed number of hands per round; else a timed round
    std::array<std::int16_t, 6> SeatHuman{};  // 2 "Human Player"
    std::array<std::int16_t, 6> RiskLevel{1, 1, 1, 1, 1, 1};
    std::array<std::int16_t, 6> Aggression{4, 4, 4, 4, 4, 4};
    std::array<std::int16_t, 6> BettingMode{1, 1, 1, 1, 1, 1};
    std::array<bool, 6> SeatInPlay{};
    bool RotateFirstBet = false;
    bool SecretBetAllowed = false;
    bool TwoPlayersAdvance = false;
    bool TwoPlayersFirstRound = false;  // option 144
    int RoundLength = 0;
    int MinutesPlayed = 0;
    int TournamentRound = 0;
};

// The player's settings the phase reads; Players is capped in place.
struct BettingSettings {
    std::int16_t Players = 0;
    bool SeatSelectionOn = false;
    std::int16_t SelectedComputerSeats = 0;
    // Seconds; the pace when the table gives none afresh (RoundHost::LivePlayerDelay).
    double PlayerDelay = 0.0;
    // Team play's back-counting.
    std::int16_t WongLevel = 0;
    std::int16_t Decks = 1;
    std::int16_t DealPercent = 75;
    std::array<std::int16_t, 11> CountTags{};
    // Null in ordinary play.
    TournamentBetting* Tournament = nullptr;
};

enum class BettingOutcome {
    AlreadyRunning,  // a phase runs: this call returned at once
    NotStarted,      // a tournament before Start or while paused
    Interrupted,     // the table was taken over, the game stopped or the round moved on
    AwaitingBettor,  // turn-taking stopped at a human bettor (or the same human must correct a bet)
    Done,            // every bet placed; a queued step ran
};

// Opens a round for betting: team play's walk to a good table, the computer players coming and
// going, their bets (flat in ordinary play, sized per seat in a tournament) and the tournament's
// bettor walk. It never deals. What it asks of the table goes through ctx.Host.
BettingOutcome RunBettingPhase(RoundContext& ctx, BettingSettings& settings);

}  // namespace ovanta
