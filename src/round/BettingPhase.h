#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/Money.h"

namespace ovanta {

struct RoundContext;

// A tournament table's figures that the bettor walk reads and writes. Seats 1..6 at [seat - 1].
struct TournamentBetting {
    // Started and not paused: the Go button reads "Pause". Asked again after every wait, as the
    // user may pause meanwhile; unset reads as not running.
    std::function<bool()> Running;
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
    double PlayerDelay = 0.0;  // seconds
    // When set, the computer players' pace read afresh at each of their pauses.
    std::function<double()> LivePlayerDelay;
    double PlayerPause() const { return LivePlayerDelay ? LivePlayerDelay() : PlayerDelay; }
    // Team play's back-counting.
    std::int16_t WongLevel = 0;
    std::int16_t Decks = 1;
    std::int16_t DealPercent = 75;
    std::array<std::int16_t, 11> CountTags{};
    // Null in ordinary play.
    TournamentBetting* Tournament = nullptr;
};

// What the phase asks of the rest of the round engine and the table. Unset hooks do nothing.
struct BettingHooks {
    // The round engine's wait for the players (lets the user act meanwhile).
    std::function<void(double seconds)> WaitForPlayers;
    // Runs the step the user or the step timer asked for during the phase.
    std::function<void()> StepRound;
    std::function<void()> ArmStepTimer;
    std::function<void()> ShuffleShoe;
    // Team play: eight cards face up into the dealer's up-card slot, each counted, none drawn.
    std::function<void()> DealBackCountBatch;
    // The shoe's true count after the last batch.
    std::function<std::int16_t()> TrueCount;
    std::function<void()> ParkHumanBankroll;
    std::function<void(int seat, const std::string& what)> HandOverTurn;
    // The helper character speaks (Ultra-Real table); unset when it is missing.
    std::function<void(const std::string& text)> Speak;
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
// bettor walk. It never deals.
BettingOutcome RunBettingPhase(RoundContext& ctx, BettingSettings& settings, const BettingHooks& hooks);

}  // namespace ovanta
