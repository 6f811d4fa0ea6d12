#pragma once

#include <cstdint>

#include "base/Money.h"

namespace ovanta {

// Money columns of the log hold twice the amount in whole units, so that half units of a 3:2
// payout stay whole; anything finer is rounded half to even.
std::int64_t DoubledMoney(Money amount);
Money FromDoubledMoney(std::int64_t doubled);

// Counts are stored as count + 100, limited to 0..200.
std::int16_t OffsetCount(std::int64_t count);
int FromOffsetCount(std::int16_t stored);

}  // namespace ovanta
