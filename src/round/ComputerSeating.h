#pragma once

#include <cstdint>
#include <vector>

#include "round/OptionFlags.h"

namespace ovanta {

class RandomEngine;
struct TableModel;

// The most computer players the table takes: SeatCount less the seats kept for the user (one
// human player) and for the dealer's helper (Ultra-Real table); never below 0.
std::int16_t CapComputerPlayers(std::int16_t players, std::int16_t seatCount, const OptionFlags& options);

// Whether the markers button shows: in ordinary play, when the bankroll and what lies on the user's
// first two spots (kinds 0..3) cannot make the table minimum.
bool MarkersButtonVisible(const TableModel& table, bool ordinaryPlay);

// Computer seats now at the table (first hands 6, 12 .. 42 of kind Computer).
int CountComputerSeats(const TableModel& table);

struct ReseatInputs {
    bool PlayersComeAndGo = false;  // option 105
    bool SeatSelectionOn = false;
    bool ReseatRequested = false;
    std::int16_t Players = 0;  // capped
    std::int16_t SelectedComputerSeats = 0;
    int ComputerSeats = 0;  // CountComputerSeats
};

struct ReseatDecision {
    bool Reseat = false;              // clear every computer slot, then seat ToSeat players
    bool ClearReseatRequest = false;  // the caller clears ReseatRequested
    int ToSeat = 0;                   // players to seat after the clearing
};

// Whether the computer players come and go this round and how many sit down. Under option 105 a
// random number is drawn for the one-in-twenty reseat and again for the number seated (1..P).
ReseatDecision DecideReseat(const ReseatInputs& in, RandomEngine& random);

// Reseating, one hand slot 6..47: a computer seat or computer split hand loses every bet and
// becomes empty. Returns whether the slot was cleared (the caller redraws it).
bool ClearComputerSlot(TableModel& table, int hand);

// Whether seats may be filled after a reseat: without a seat selection (or with option 105), with
// at least one player wanted and not at a head-on table.
bool MaySeatComputerPlayers(bool seatSelectionOn, std::int16_t players, const OptionFlags& options);

// Ordinary play: seats up to toSeat computer players at random free seats (under the Ultra-Real
// table not the two end seats, under Multiple Action only seats 2..6), marking their first hands
// Computer. Each seat is drawn uniformly among the free qualifying ones, so the draw ends when
// none is left. Returns the seats taken, in the order drawn.
std::vector<int> SeatComputerPlayers(TableModel& table, int toSeat, const OptionFlags& options,
                                     RandomEngine& random);

// Tournament: every seat 1..6 whose first hand is empty and whose bankroll is above 0 becomes a
// computer seat. Returns the seats taken.
std::vector<int> SeatTournamentComputers(TableModel& table);

}  // namespace ovanta
