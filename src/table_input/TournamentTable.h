#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Money.h"
#include "engine/LogRow.h"
#include "engine/LogTimestamp.h"
#include "engine/PlayerRecord.h"
#include "round/TableModel.h"

namespace ovanta {

// Tournament seats 1..6 at [seat - 1]: who sits there and with what.
bool SeatInPlay(const PlayerRecord& player, int seat);
bool SeatIsHuman(const PlayerRecord& player, int seat);

// SeatKinds and the user's spots for the tournament's seats: the user at seat 4, further humans
// at seats 3 and 5, computer players elsewhere; seats not in play stay empty.
void SeatTournamentPlayers(const PlayerRecord& player, TableModel& table);

// What seating the tournament's seats leaves besides the table model's seats and chips.
struct TournamentSeating {
    std::int16_t HumanPlayers = 0;
    bool TurnTaking = false;
    std::array<std::string, 8> Board{};  // pnltour(0..5) the seats' whole chips; 6 and 7 untouched
};

// The tournament's seats and their chips (SetupTournamentSeats). With two or more humans the
// dealer waits for bets and secret bets are off. Before the first round every seat in play gets
// the tournament bankroll; afterwards the seats keep their chips and the rack shows the user's.
// In ordinary play only HumanPlayers and TurnTaking are cleared.
TournamentSeating SetupTournamentSeats(PlayerRecord& player, TableModel& table);

// The tournament button by its caption.
enum class GoAction { Pause, Continue, Restart, StartRound, None };
GoAction GoActionOf(const std::string& caption);

// The chips at a round's start: "Start", or "Next" without Keep Bankroll, gives every seat in play
// the tournament bankroll; "Next" with it lets the user keep the chips won (or start again with
// the bankroll when they are gone), gives each computer seat the bankroll plus the increment per
// round played, and lets other humans keep theirs.
void RoundStartChips(const PlayerRecord& player, bool firstRound, TableModel& table);

// The checkpoint row and the tournament row written at a round's start (option 101).
LogRow TournamentCheckpointRow(const PlayerRecord& player, std::int16_t playerNumber, const TableModel& table,
                               const LogTimestamp& now);
LogRow TournamentRoundRow(const PlayerRecord& player, std::int16_t playerNumber, const TableModel& table,
                          const LogTimestamp& now);

// A seat's chips as its board and the chip standings show them: whole, rounded half to even.
std::int64_t WholeChips(Money chips);

}  // namespace ovanta
