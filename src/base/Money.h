#pragma once

#include <compare>
#include <cstdint>

namespace ovanta {

// Fixed-point currency with four decimals, stored as 64-bit ten-thousandths, like the files do.
// Money arithmetic never goes through a double.
class Money {
  public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;

    static constexpr Money FromRaw(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money FromWhole(std::int64_t units) { return Money(units * kScale); }
    // Cents: FromCents(250) is 2.50.
    static constexpr Money FromCents(std::int64_t cents) { return Money(cents * (kScale / 100)); }

    constexpr std::int64_t Raw() const { return m_raw; }

    // Whole units, rounded half to even, the way the original turned currency into integers.
    std::int64_t RoundedWhole() const;
    // Whole units, truncated toward zero.
    constexpr std::int64_t TruncatedWhole() const { return m_raw / kScale; }

    // For display or statistics only; never feed it back into money arithmetic.
    constexpr double ToDouble() const { return static_cast<double>(m_raw) / kScale; }

    constexpr Money operator-() const { return Money(-m_raw); }
    constexpr Money& operator+=(Money other) {
        m_raw += other.m_raw;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        m_raw -= other.m_raw;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return Money(a.m_raw + b.m_raw); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.m_raw - b.m_raw); }
    friend constexpr Money operator*(Money a, std::int64_t k) { return Money(a.m_raw * k); }
    friend constexpr Money operator*(std::int64_t k, Money a) { return Money(a.m_raw * k); }

    // Multiplies by numerator/denominator and rounds the result half to even at four decimals
    // (payouts such as 3:2). denominator must not be zero.
    Money MulDiv(std::int64_t numerator, std::int64_t denominator) const;

    friend constexpr auto operator<=>(Money a, Money b) = default;

  private:
    constexpr explicit Money(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

}  // namespace ovanta
