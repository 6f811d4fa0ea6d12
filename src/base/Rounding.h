#pragma once

#include <cstdint>
#include <optional>

namespace ovanta {

// Half-to-even rounding, as the original did wherever a fraction became an integer.
// The divisions saturate at the int64 range; a zero denominator gives 0 rather than a crash
// (callers check their divisors; this only keeps a damaged value from ending the program).
std::int64_t RoundHalfEven(double value);
std::int64_t DivideRoundHalfEven(std::int64_t numerator, std::int64_t denominator);
__extension__ using Int128 = __int128;
std::int64_t DivideRoundHalfEven128(Int128 numerator, std::int64_t denominator);

// Checked narrowing: nullopt when the value does not fit (the original raised an overflow there).
std::optional<std::int16_t> NarrowTo16(std::int64_t value);
std::optional<std::int32_t> NarrowTo32(std::int64_t value);
// Rounds half to even first; NaN and infinities do not fit.
std::optional<std::int16_t> RoundTo16(double value);
std::optional<std::int32_t> RoundTo32(double value);

// Saturating narrowing, for values where clamping is the sensible answer.
std::int16_t ClampTo16(std::int64_t value);
std::int32_t ClampTo32(std::int64_t value);

}  // namespace ovanta
