/*
 * Checks Money, a signed 64-bit count of ten-thousandths: scaling from whole units and cents,
 * reduction to whole numbers by cutting or rounding, and ratios such as a three-to-two payout.
 */
#include <gtest/gtest.h>

#include "base/Money.h"

namespace ovanta {
namespace {

TEST(Money, ConstructorsScaleByTenThousand) {
    EXPECT_EQ(Money::FromWhole(3).Raw(), 30000);
    EXPECT_EQ(Money::FromCents(-250).Raw(), -25000);
    // The cut goes toward zero on both sides: -1.9999 gives -1, where a floor would give -2.
    EXPECT_EQ(Money::FromRaw(12345).TruncatedWhole(), 1);
    EXPECT_EQ(Money::FromRaw(-19999).TruncatedWhole(), -1);
}

// 25000 is 2.5, a tie, and goes to the even 2; 25001 lies just above the tie and goes to 3.
TEST(Money, RoundedWholeIsHalfToEven) {
    const struct {
        std::int64_t raw, expected;
    } cases[] = {{25000, 2}, {35000, 4}, {-25000, -2}, {-35000, -4},
                 {24999, 2}, {25001, 3}, {-5000, 0},   {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Money::FromRaw(c.raw).RoundedWhole(), c.expected) << c.raw;
}

TEST(Money, MulDivPaysThreeToTwoExactly) {
    const struct {
        Money bet, expected;
    } cases[] = {
        {Money::FromWhole(10), Money::FromWhole(15)},     {Money::FromWhole(5), Money::FromCents(750)},
        {Money::FromRaw(1), Money::FromRaw(2)},    // 1.5 ten-thousandths: half to even gives 2
        {Money::FromRaw(3), Money::FromRaw(4)},    // 4.5 gives 4
        {Money::FromRaw(-3), Money::FromRaw(-4)},  // symmetric for losses
        {Money::FromWhole(-25), Money::FromCents(-3750)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bet.MulDiv(3, 2), c.expected) << c.bet.Raw();
}

TEST(Money, MulDivDoesNotOverflowInTheMiddle) {
    const Money large = Money::FromRaw(std::int64_t{1} << 61);
    EXPECT_EQ(large.MulDiv(3, 4).Raw(), (std::int64_t{3} << 59));
    // A third of 10000 is 3333.33 and goes down; a third of 20000 is 6666.67 and goes up to 6667.
    EXPECT_EQ(Money::FromWhole(1).MulDiv(1, 3).Raw(), 3333);
    EXPECT_EQ(Money::FromWhole(2).MulDiv(1, 3).Raw(), 6667);
}

TEST(Money, ArithmeticAndComparison) {
    Money m = Money::FromWhole(10);
    m += Money::FromCents(50);
    m -= Money::FromWhole(1);
    EXPECT_EQ(m, Money::FromCents(950));
    EXPECT_EQ(-m, Money::FromCents(-950));
    EXPECT_EQ(m * 2, Money::FromWhole(19));
    EXPECT_LT(Money::FromCents(-1), Money());
    EXPECT_DOUBLE_EQ(Money::FromCents(950).ToDouble(), 9.5);
}

}  // namespace
}  // namespace ovanta
