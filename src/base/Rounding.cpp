/*
 * Turns fractions and wide integers into narrower integers, with ties going to the even neighbour.
 * Integer division runs in 128 bits and is then clamped to int64, while doubles go through
 * std::nearbyint. Out-of-range results either saturate or come back as nullopt, depending on the
 * entry point.
 */
#include "base/Rounding.h"

#include <cmath>
#include <limits>

namespace ovanta {

namespace {

// Needs a nonzero denominator. Division truncates toward zero, so a round-up moves one step away
// from zero: 5/2 stays 2, 7/2 goes from 3 to 4, and -7/2 gives -4.
template <typename Int>
Int DivideHalfEven(Int numerator, Int denominator) {
    Int quotient = numerator / denominator;
    Int remainder = numerator % denominator;
    if (remainder == 0) return quotient;
    // Compare twice the remainder's magnitude with the divisor's magnitude.
    Int twiceRem = remainder < 0 ? -remainder : remainder;
    twiceRem *= 2;
    const Int absDen = denominator < 0 ? -denominator : denominator;
    // Taken from the operands because a zero quotient has lost the sign: -3/4 truncates to 0 but
    // must become -1.
    const bool negative = (numerator < 0) != (denominator < 0);
    const Int step = negative ? Int(-1) : Int(1);
    if (twiceRem > absDen || (twiceRem == absDen && quotient % 2 != 0)) quotient += step;
    return quotient;
}

template <typename Narrow>
std::optional<Narrow> NarrowChecked(std::int64_t value) {
    if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max())
        return std::nullopt;
    return static_cast<Narrow>(value);
}

template <typename Narrow>
std::optional<Narrow> RoundChecked(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Rounding precedes the range check, so for int16 32767.4 fits while 32767.5 becomes 32768 and
    // is refused.
    const double rounded = std::nearbyint(value);  // default rounding mode is to nearest even
    if (rounded < static_cast<double>(std::numeric_limits<Narrow>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Narrow>::max()))
        return std::nullopt;
    return static_cast<Narrow>(rounded);
}

}  // namespace

std::int64_t RoundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);
    // The bound is 2^63, as int64's maximum has no exact double; casting 2^63 itself would be
    // undefined, hence >=.
    if (rounded >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

std::int64_t DivideRoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
    return DivideRoundHalfEven128(numerator, denominator);  // saturates INT64_MIN / -1
}

std::int64_t DivideRoundHalfEven128(Int128 numerator, std::int64_t denominator) {
    if (denominator == 0) return 0;
    const Int128 q = DivideHalfEven<Int128>(numerator, denominator);
    if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(q);
}

std::optional<std::int16_t> NarrowTo16(std::int64_t value) {
    return NarrowChecked<std::int16_t>(value);
}
std::optional<std::int32_t> NarrowTo32(std::int64_t value) {
    return NarrowChecked<std::int32_t>(value);
}
std::optional<std::int16_t> RoundTo16(double value) {
    return RoundChecked<std::int16_t>(value);
}
std::optional<std::int32_t> RoundTo32(double value) {
    return RoundChecked<std::int32_t>(value);
}

}  // namespace ovanta
