#pragma once

#include <array>
#include <string>

#include "engine/PlayerRecord.h"

namespace ovanta {

// What the Seat Selection dialog shows for a table and what its OK stores. Seats are 1..7; index 0
// of every array is unused.
namespace SeatChoices {

inline constexpr int kHuman = 0;
inline constexpr int kNoPlayer = 1;
inline constexpr int kComputer = 2;
inline constexpr int kSeats = 7;

struct SeatPanel {
    bool Shown = true;
    bool HumanShown = true;
    bool HumanEnabled = true;
    std::string Caption;
};

struct SeatScreen {
    std::array<SeatPanel, kSeats + 1> Panels{};
    // The six-seat table with the dealer at the top: the bottom row spreads over six places and
    // seat 6 takes seat 7's place.
    bool SixSeatsAtTop = false;
};

// The panels for a table format and option 184 (Ultra-Real). A format outside 0..7 keeps the
// captions "1" to "7".
SeatScreen LayOutSeatScreen(int tableFormat, bool ultraReal);

// The button selected per seat (kHuman, kNoPlayer or kComputer).
using Choices = std::array<int, kSeats + 1>;

// The window's defaults: seats 3 and 4 human, the others empty.
Choices DefaultChoices();
// The stored choice while one is in force, else the defaults (also after a new table format); a
// stored value outside 0..2, or a human mark on a seat whose human button is not offered, keeps
// that seat's default.
Choices LoadChoices(const PlayerRecord& player, const SeatScreen& screen);

struct StoreResult {
    bool Accepted = false;
    std::string Message;  // the refusal, shown with ShowMessage
};
// OK: one to three humans among the seats shown, else a refusal that changes nothing. Hidden
// seats are stored as No Player; computers are counted only where their panel is shown.
StoreResult StoreChoices(PlayerRecord& player, const Choices& choices, const SeatScreen& screen);

}  // namespace SeatChoices

}  // namespace ovanta
