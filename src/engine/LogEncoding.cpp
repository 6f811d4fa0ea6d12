#include "engine/LogEncoding.h"

#include <algorithm>
#include <limits>

#include "base/Rounding.h"

namespace ovanta {

std::int64_t DoubledMoney(Money amount) {
    return DivideRoundHalfEven128(Int128{amount.Raw()} * 2, Money::kScale);
}

Money FromDoubledMoney(std::int64_t doubled) {
    // Half a whole unit is exact at four decimals; saturate rather than overflow on damaged rows.
    const Int128 raw = Int128{doubled} * (Money::kScale / 2);
    return Money::FromRaw(static_cast<std::int64_t>(std::clamp<Int128>(
        raw, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max())));
}

std::int16_t OffsetCount(std::int64_t count) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(count, -100, 100) + 100);
}

int FromOffsetCount(std::int16_t stored) {
    return stored - 100;
}

}  // namespace ovanta
