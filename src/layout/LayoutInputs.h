#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "base/ColorRef.h"
#include "engine/OptionNumbers.h"
#include "round/HandSlots.h"

namespace ovanta {

// What the layout build reads of the player record and the run state. Field names are the
// record's; the caller fills them from the record in force.
struct LayoutInputs {
    int SizeClass = 0;
    int TableFormat = 0;       // 0..6; 6 is format 3 with Multiple Action
    std::bitset<301> Options;  // by option number 0..300
    std::int16_t Players = 0;
    std::int16_t TournamentMode = 2;  // 2 = no tournament
    std::int16_t TournamentPlayers = 0;
    std::int16_t ThirdSeatSetting = 0;
    std::int16_t SeatSelectionUsed = 0;
    std::array<std::int16_t, 8> SeatSelection{};  // seats 1..7, element 0 unused
    std::array<std::int16_t, 8> TrackingDisplayFlags{};
    std::int16_t KeyCardSpan = 0;
    std::uint32_t FeltColor = ColorRef(0, 128, 0);
    std::uint32_t RedColor = ColorRef(255, 0, 0);
    int ScreenScaleQuarters = 4;  // ScreenScale in quarters: 4 = 1, 5 = 1.25 (large fonts)
    // Who sits where, as the table model holds it (see AssignSeats).
    SeatAssignment Seats;

    bool Option(int number) const {
        return number >= 0 && number <= 300 && Options.test(static_cast<std::size_t>(number));
    }
    void SetOption(int number, bool on) {
        if (number >= 0 && number <= 300) Options.set(static_cast<std::size_t>(number), on);
    }
};

int SeatCountOf(int tableFormat);   // 6 for formats 0..2, else 7
int DealerSideOf(int tableFormat);  // 0 top, 1 left, 2 right

// Checks the inputs the build indexes or divides by; empty when they are usable.
std::string CheckLayoutInputs(const LayoutInputs& inputs);

// The options and player count a table format forbids, made consistent for this run: format 6
// turns Multiple Action on, any other format turns it off; Head-On clears what it cannot show and
// ends a tournament; the other players fit the seats left. Returns the adjusted copy; the caller
// decides whether anything is saved.
LayoutInputs MakeConsistent(const LayoutInputs& inputs);

}  // namespace ovanta
