#pragma once

#include <array>
#include <string_view>

namespace ovanta {

// The names the table's texts give the ranks 1 (ace) to 13 (king); index 0 is unused.
constexpr std::array<std::string_view, 14> CardNames = {"",  "Ace", "Deuce", "3",   "4",    "5",     "6",
                                                        "7", "8",   "9",     "Ten", "Jack", "Queen", "King"};

// Empty for a rank outside 1..13.
constexpr std::string_view CardName(int rank) {
    return rank >= 1 && rank <= 13 ? CardNames[static_cast<std::size_t>(rank)] : std::string_view();
}

}  // namespace ovanta
