#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Money.h"

namespace ovanta {

// The starting bankroll typed into the new trip or session dialog: rounded to a whole amount
// (half to even), kept within 10..10000 and shown as "###,##0". nullopt for text that is no number.
struct StartMoneyValue {
    std::int32_t Whole = 0;
    std::string Text;
};
std::optional<StartMoneyValue> CheckStartMoney(std::string_view text);

inline constexpr const char* kStartMoneyNotNumeric = "Non-numeric character found in START MONEY box";

// The dialog's answer to the table's new-session routine.
enum class NewTripChoice : std::uint8_t { None, Trip, Session };

// Whether the table's bankroll goes back to the starting money for the answer (a tournament
// always starts anew); the keep flags are the record's, any non-zero value keeps.
bool ResetsBankroll(NewTripChoice choice, bool tournament, std::int16_t keepForTrip,
                    std::int16_t keepForSession);

// A stored 16-bit flag: any non-zero value is set. A click stores -1 or 0, so a damaged 3 turns
// off (to 0) instead of becoming -4 and never clearing.
constexpr bool FlagSet(std::int16_t stored) {
    return stored != 0;
}
constexpr std::int16_t ToggledFlag(std::int16_t stored) {
    return FlagSet(stored) ? std::int16_t{0} : std::int16_t{-1};
}
// The hot spot of a grid is on while its flag is clear; the Show box stores the opposite.
constexpr std::int16_t HotSpotFlagFor(bool showTicked) {
    return showTicked ? std::int16_t{0} : std::int16_t{-1};
}

// The customize-stats dialog offers rows 1..16 of grid 0, 1..24 of grid 3 and 1..(rows - 1) of
// the others; flags exist for rows up to 50 only.
int CustomizableRows(int grid, int tableRows);
inline constexpr int kLastFlaggedStatRow = 50;

}  // namespace ovanta
