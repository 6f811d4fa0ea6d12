#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Money.h"
#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// Humans at a tournament table: seats 3, 4 and 5 programmed "Human Player" (2) and in play.
// Seats 1..6 at [seat - 1].
int CountHumanPlayers(const std::array<std::int16_t, 6>& seatHuman, const std::array<bool, 6>& seatInPlay);

// A tournament with two or more humans takes turns at betting, so the dealer must wait for bets:
// option 110 goes off in the run-time options (never in the saved record). Returns whether it went
// off (the caller then stops the step timer).
bool ApplyHumansTournamentOptions(OptionFlags& runOptions, int humanPlayers);

// The check of a tournament human's bet when the walk resumes: " Bet below table minimum ",
// " Bet above table maximum ", or empty when it passes (0 sits the round out).
std::string_view HumanBetLimitText(Money bet, Money tableMinimum, Money tableMaximum);

// Where the bettor walk stands; kept between the stops at human bettors.
struct BettorWalk {
    int NextBettor = 6;       // hand slot where the walk goes on
    int LastBettorSlot = 41;  // last slot of this pass
    int FirstBettorSlot = 6;  // where this phase's walk began
    bool SecondPass = false;  // Rotate First Bet: the seats before the first bettor
};

// The first bettor under Rotate First Bet: one seat on from FirstToAct[0] (seat 7 never bets
// first, slot 42 wraps to 6), skipping empty seats and seats without money. Checks each of seats
// 1..6 once; with none able to bet it returns 6.
int NextFirstBettor(const TableModel& table);

// Starts the walk of a new phase (PendingBetTurn = 1; under Rotate First Bet FirstToAct[0] moves to
// the next first bettor). The caller then clears the computer bets (ClearComputerBetsForWalk).
BettorWalk StartBettorWalk(TableModel& table, bool rotateFirstBet);

// The walk's clearing: hand slots 12..36 that are computer seats, computer split hands or empty
// lose bet kinds 0..4. Returns the slots to redraw.
std::vector<int> ClearComputerBetsForWalk(TableModel& table);

enum class BettorAction {
    StopAtHuman,       // the human at Slot bets now; the walk resumes from NextBettor next step
    ComputerBets,      // size and take the bet of the computer seat at Slot, redraw and pause
    Redraw,            // empty or broke computer slot: redraw its money only
    Skip,              // nothing to do at Slot
    SecondPassBegins,  // ParkHumanBankroll and remove the turn marker again; no clearing
    Done,              // the closing step
};

struct BettorStep {
    BettorAction Action = BettorAction::Done;
    int Slot = 0;
};

// The next step of the walk; advances walk. A human seat with money stops the walk only when two
// or more humans play or under Rotate First Bet; then NextBettor is already the slot after it.
BettorStep NextBettorStep(BettorWalk& walk, const TableModel& table, int humanPlayers, bool rotateFirstBet);

}  // namespace ovanta
