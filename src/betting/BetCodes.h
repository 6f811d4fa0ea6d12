#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovanta {

// A bet of the bet tables: (hands - 1) * 1000 + units per hand; 0 is no entry.
inline constexpr int kMaxRoundUnits = 50;
inline constexpr int kMaxTableHands = 7;

inline int BetHands(int code) {
    return code / 1000 + 1;
}
inline int BetUnits(int code) {
    return code % 1000;
}
// Units of the whole round; 0 for an empty or damaged code.
int BetTotal(int code);
// The code of a bet, clamped into 16 bits.
std::int16_t BetCode(int hands, int units);

// Cell text of a code: "2x3" for 1003, the plain number below 1000.
std::string ShowX(int code);

// A typed bet cell: "5", "2x5" or "2X5". The code, -1 when the round's total is above 50 units,
// or 0 when the text is no bet (not a number, zero or negative hands or units, above 7 hands).
int SplitX(std::string_view text);

// Decimal text of a number ("-2", "0", "5").
std::string CStr3(int value);

}  // namespace ovanta
