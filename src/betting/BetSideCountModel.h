#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovanta {

// Betting side-count values are kept in tenths of a point, between -670 and 670.
inline constexpr int kBetSideCountLimit = 67;

// The grid's check of an edited cell: empty stays empty, a number becomes its whole part (cut
// toward zero); nullopt for anything else ("Non-numeric character").
std::optional<std::string> CheckBetSideCountCell(std::string_view text);

// What a cell stores when the dialog closes: 0 for no number, else the value within +-67,
// times 10, rounded half to even.
std::int16_t BetSideCountTenths(std::string_view text);

// The cell's text for a stored value: the points without trailing zeros ("67", "-1.5", "0").
std::string BetSideCountText(std::int16_t tenths);

// The betting side count is on while any of the ranks 1..10 has a value.
bool BetSideCountActive(const std::array<std::int16_t, 11>& tags);

}  // namespace ovanta
