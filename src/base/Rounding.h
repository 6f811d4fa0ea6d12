#pragma once

#include <cstdint>
#include <limits>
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

// Saturating narrowing, for values where clamping is the sensible answer. Inline: the count
// clamps with it on every card.
constexpr std::int16_t ClampTo16(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(value);
}

constexpr std::int32_t ClampTo32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// Half to even, clamped to int16's range: pixel places kept in 16-bit fields.
inline std::int16_t RoundClampTo16(double value) {
    return ClampTo16(RoundHalfEven(value));
}

// Half to even, clamped to int's range (NaN gives 0): pixel measures, font sizes, widths.
inline int RoundToInt(double value) {
    return ClampTo32(RoundHalfEven(value));
}

}  // namespace ovanta
