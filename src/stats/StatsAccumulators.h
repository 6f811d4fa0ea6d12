#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stats/StatsRow.h"

namespace ovanta {

// Hand-type rows and table columns of the money and count tables.
enum HandTypeRow : int { kNormal = 0, kHardDD, kSoftDD, kInsure, kBJ, kSideBets, kSurr, kAll, kHandTypeRows };
inline constexpr int kTableColumns = 12;  // bet classes 0..9, 10 no class, 11 the row total
inline constexpr int kCountSlots = 51;    // count + 25, the counts clamped to -25..25
inline constexpr int kDepthSlots = 101;   // the round number in the shoe, 0..100
inline constexpr int kStreakSlots = 21;   // length 1..19, 20 longer
inline constexpr int kUpCards = 10;
inline constexpr int kFirstTwoRows = 20;

template <typename T>
using HandTypeGrid = std::array<std::array<T, kTableColumns>, kHandTypeRows>;

// Wins, losses, pushes and money of one slot of the bet-class, count and depth tables. Money is
// DoubledMoney (the display halves it).
struct ResultTally {
    std::int64_t Wins = 0;
    std::int64_t Losses = 0;
    std::int64_t Pushes = 0;
    std::int64_t Won = 0;
    std::int64_t Bet = 0;
    std::int64_t Blackjacks = 0;
    std::int64_t Hands() const { return Wins + Losses + Pushes; }
};

struct FirstTwoCell {
    std::int64_t Hands = 0;
    std::int64_t Wins = 0;
    std::int64_t Pushes = 0;
    double Bet = 0;  // whole dollars, insurance stake included
    double Won = 0;  // tenths of a dollar
};
using FirstTwoTable = std::array<std::array<FirstTwoCell, kFirstTwoRows>, kUpCards>;

// Start, Low, High, End, Average of the bankroll; First, Low, High, Last, Average of the bets.
enum SummarySlot : int { kStart = 0, kLow, kHigh, kEnd, kAverage };

// The state the statistics window keeps between queries: what a query does not empty.
struct StatsCarry {
    bool MultiSeatLog = false;
    std::int64_t SplitCarry = 0;
    std::int64_t BetSum = 0;
    std::int64_t PrevBankroll = 0;
    std::int64_t LastBankroll = 0;
};

// Everything one query accumulates. Money in DoubledMoney; counts 64-bit so that no large log
// overflows them.
struct StatsAccumulators {
    std::array<std::int64_t, 11> BetClasses{};
    HandTypeGrid<std::int64_t> HandTypeMoney{};
    HandTypeGrid<std::int64_t> HandTypeDecided{};
    HandTypeGrid<std::int64_t> HandTypePushes{};
    HandTypeGrid<std::int64_t> HandTypeLosses{};
    std::array<std::int64_t, 5> BankrollStats{};
    std::array<std::int64_t, 5> BetStats{};
    std::array<ResultTally, 13> BetClass{};
    std::array<ResultTally, kCountSlots> TrueCount{};
    std::array<ResultTally, kCountSlots> RunningCount{};
    std::array<ResultTally, kDepthSlots> Depth{};
    std::array<std::int64_t, kDepthSlots> DepthCardsSum{};
    std::array<std::int64_t, kDepthSlots> DepthDecksSum{};
    std::array<std::int64_t, kStreakSlots> WinStreakCounts{};
    std::array<std::int64_t, kStreakSlots> LossStreakCounts{};
    std::array<std::int64_t, kStreakSlots> WinStreakTotals{};
    std::array<std::int64_t, kStreakSlots> LossStreakTotals{};
    FirstTwoTable FirstTwoHard{};
    FirstTwoTable FirstTwoSoft{};

    std::int16_t StatsSeat = 0;
    std::array<std::int64_t, 6> SeatHandCounts{};
    std::int64_t HandsDealt = 0;
    std::int64_t BankrollSum = 0;
    std::int64_t WinStreak = 0;
    std::int64_t LossStreak = 0;
    std::int64_t WinStreakMoney = 0;
    std::int64_t LossStreakMoney = 0;
    std::int64_t LongestWinStreak = 0;
    std::int64_t LongestLossStreak = 0;
    std::int64_t BestWinStreakMoney = 0;
    std::int64_t WorstLossStreakMoney = 0;

    StatsCarry Carry;
    // Sessions (user, trip, session) that hold a tournament row: only their rows carry a seat in
    // tips.
    struct SessionKey {
        std::int16_t User;
        std::int32_t Trip;
        std::int32_t Session;
        friend bool operator==(const SessionKey&, const SessionKey&) = default;
    };
    std::vector<SessionKey> TournamentSessions;
};

// The rows of one statement, in IDNL order.
using StatsQueryRows = std::vector<StatsRow>;

// The two passes over the rows of every statement of a scope: the bet classes, then the
// accumulation. carry is what the window kept from its last query; seatOption the seat option
// checked (3, 4 or 5).
StatsAccumulators RunStatsQuery(const std::vector<StatsQueryRows>& queries, const StatsCarry& carry,
                                std::int16_t seatOption);

// Pass 1 over one statement's rows (the first row skipped); n counts the classes over the run.
void ScanBetClasses(const StatsQueryRows& rows, std::array<std::int64_t, 11>& classes, int& n);
// Adds one bet to the ascending classes.
void AddBetClass(std::int64_t bet, std::array<std::int64_t, 11>& classes, int& n);

// A tournament row marks the log as one of several seats and its session as seated.
void NoteTournamentRow(StatsAccumulators& acc, const StatsRow& row);
// Pass 2's step for one row after the baseline.
void AccumulateLogRow(StatsAccumulators& acc, const StatsRow& row, std::int16_t seatOption);

// The column of a bet among the classes: the first equal class, else 10.
int BetClassColumn(const std::array<std::int64_t, 11>& classes, std::int64_t bet);

}  // namespace ovanta
