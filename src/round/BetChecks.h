#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

// Status-box fore colours (RGB long integers) of the deal step's messages.
namespace StatusColour {
constexpr std::uint32_t Red = 255;
constexpr std::uint32_t Yellow = 65535;
constexpr std::uint32_t White = 16777215;
}  // namespace StatusColour

struct BetRefusal {
    int Check = 0;  // 1..10, the row of the check table that refused
    std::string Text;
    std::uint32_t Colour = StatusColour::Red;
    friend bool operator==(const BetRefusal&, const BetRefusal&) = default;
};

// The limit and rule checks of the deal step, in order; the first refusal, or nothing when the
// bets are accepted. Only the first and second user seats are checked; the third is not.
std::optional<BetRefusal> CheckBets(const TableModel& table, bool tournamentOn, const OptionFlags& options);

// " Player must bet ": option 114 is on and neither of the user's first two seats holds a main bet.
std::optional<BetRefusal> CheckPlayerMustBet(const TableModel& table, const OptionFlags& options);

// The tournament grace: with one human in a tournament, a deal asked for while the first user seat
// has no main bet is put off once. Returns the new DealDeferred value; true means the step ends.
bool DeferTournamentDeal(const TableModel& table, bool tournamentOn, bool dealDeferred);

}  // namespace ovanta
