/*
 * Does the Money calculations that need rounding, through the shared half-to-even division.
 */
#include "base/Money.h"

#include "base/Rounding.h"

namespace ovanta {

std::int64_t Money::RoundedWhole() const {
    return DivideRoundHalfEven(m_raw, kScale);
}

Money Money::MulDiv(std::int64_t numerator, std::int64_t denominator) const {
    // The product may pass 64 bits even when the quotient fits.
    const Int128 product = static_cast<Int128>(m_raw) * numerator;
    return Money(DivideRoundHalfEven128(product, denominator));
}

}  // namespace ovanta
