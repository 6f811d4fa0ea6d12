/*
 * Checks the number forms used for logging: counts stored with an offset, and money stored as
 * doubled units. Both lose information at their edges, so limits, rounding and decoding are
 * covered.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/LogEncoding.h"

namespace ovanta {
namespace {

TEST(LogEncoding, OffsetCountIsLimitedToZeroTo200) {
    struct Case {
        std::int64_t count;
        std::int16_t stored;
    };
    // The offset is 100: -3 is stored as 97, 130 would be 230 and is held at 200, and -150 would
    // be -50 and becomes 0. A count above 100 therefore decodes as 100.
    for (const Case c : {Case{0, 100}, Case{-3, 97}, Case{130, 200}, Case{-150, 0}, Case{100, 200},
                         Case{-100, 0}, Case{99, 199}, Case{1'000'000'000'000, 200}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(OffsetCount(c.count), c.stored);
    }
    EXPECT_EQ(FromOffsetCount(97), -3);
    EXPECT_EQ(FromOffsetCount(200), 100);
}

TEST(LogEncoding, DoubledMoneyKeepsHalfUnitsAndRoundsFinerAmountsHalfToEven) {
    struct Case {
        std::int64_t raw;  // ten-thousandths
        std::int64_t doubled;
    };
    // Doubling ten-thousandths means dividing by 5000, so 75,000 gives 15. The last case, 2.0002,
    // is no tie and simply rounds to 2.
    for (const Case c : {Case{10'000'000, 2000},  // 1000.00
                         Case{75'000, 15},        // 7.50, the 3:2 payout of 5
                         Case{-25'000, -5},       // -2.50
                         Case{12'500, 2},         // 1.25 doubles to 2.5: half to even
                         Case{17'500, 4},         // 1.75 doubles to 3.5: half to even
                         Case{10'001, 2}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(DoubledMoney(Money::FromRaw(c.raw)), c.doubled);
    }
    EXPECT_EQ(FromDoubledMoney(15), Money::FromCents(750));
    EXPECT_EQ(FromDoubledMoney(-2000), Money::FromWhole(-1000));
}

TEST(LogEncoding, ExtremeValuesSaturateInsteadOfOverflowing) {
    const Money huge = Money::FromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(DoubledMoney(huge), 0);
    // Turning doubled units into raw money multiplies by 5000, which these values cannot survive,
    // so the result stops at the type's limits.
    EXPECT_EQ(FromDoubledMoney(std::numeric_limits<std::int64_t>::max()).Raw(),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(FromDoubledMoney(std::numeric_limits<std::int64_t>::min()).Raw(),
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace ovanta
