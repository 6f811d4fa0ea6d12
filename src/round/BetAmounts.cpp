/*
 * Rounds amounts in Money's raw integer units, without floating point; SetBet stores what
 * RoundToHalfDollar returns.
 */
#include "round/BetAmounts.h"

#include <cstdint>

#include "base/Rounding.h"

namespace ovanta {

namespace {
constexpr std::int64_t kHalf = Money::kScale / 2;
constexpr std::int64_t kQuarter = Money::kScale / 4;

// Integer division cuts toward zero; this goes down, so -3 by 2 gives -2.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

Money TrimToHalf(Money amount) {
    const std::int64_t nearest = DivideRoundHalfEven(amount.Raw(), Money::kScale) * Money::kScale;
    const std::int64_t off = amount.Raw() - nearest;
    if (off == kQuarter || off == -kQuarter) return amount - Money::FromRaw(kQuarter);
    return amount;
}

Money RoundToHalfDollar(Money amount) {
    std::int64_t halves = FloorDiv(amount.Raw(), kHalf);
    // Flooring keeps rest from 0 to below kHalf: 1.40 is two halves with 0.40 over, so it goes up.
    const std::int64_t rest = amount.Raw() - halves * kHalf;
    if (rest > kQuarter) ++halves;
    return Money::FromRaw(halves * kHalf);
}

Money SetBet(BetsTable& bets, int kind, int hand, Money amount) {
    Money& cell = bets(kind, hand);
    cell = RoundToHalfDollar(amount);
    return cell;
}

}  // namespace ovanta
