/*
 * Pins down rounding and narrowing where results change: exact halves, the ends of the integer
 * ranges, NaN and a zero divisor. Halves go to the even neighbour, whether the input is a double
 * or a quotient. At the limits the functions split into two kinds: some saturate, others return an
 * empty optional when the rounded value does not fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Rounding.h"

namespace ovanta {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbourOnBothSides) {
    // 0.5 and 2.5 go down while 1.5 and 3.5 go up, which tells half-to-even from half-up; 2.4999
    // and 2.5001 show that only an exact half is treated this way.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(Rounding, RoundHalfEvenSaturatesAndIgnoresNaN) {
    EXPECT_EQ(RoundHalfEven(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundHalfEven(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(Rounding, RoundToIntGoesHalfToEvenAndClampsToIntsRange) {
    const struct {
        double value;
        int expected;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {-2.5, -2},
                 {-2.6, -3},
                 {2147483646.5, 2147483646},
                 {1e12, std::numeric_limits<int>::max()},
                 {-1e12, std::numeric_limits<int>::min()},
                 {std::nan(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

TEST(Rounding, DivisionRoundsHalfToEvenWithAnySigns) {
    // The sign belongs to the quotient: 5 / -2 is -2.5 and gives -2, -7 / -2 is 3.5 and gives 4.
    // The lowest int64 divided by -1 is 2^63, one past the maximum, so it saturates, and a zero
    // denominator gives 0.
    const struct {
        std::int64_t numerator, denominator, expected;
    } cases[] = {{5, 2, 2},
                 {7, 2, 4},
                 {-5, 2, -2},
                 {-7, 2, -4},
                 {5, -2, -2},
                 {-7, -2, 4},
                 {10, 4, 2},
                 {14, 4, 4},
                 {11, 4, 3},
                 {9, 4, 2},
                 {0, 3, 0},
                 {6, 3, 2},
                 {std::numeric_limits<std::int64_t>::min(), -1, std::numeric_limits<std::int64_t>::max()},
                 {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DivideRoundHalfEven(c.numerator, c.denominator), c.expected)
            << c.numerator << "/" << c.denominator;
}

TEST(Rounding, WideDivisionSaturates) {
    // The cast comes before the multiplication so that the product is formed in 128 bits; in 64
    // bits it would overflow.
    const Int128 huge = static_cast<Int128>(std::numeric_limits<std::int64_t>::max()) * 4;
    EXPECT_EQ(DivideRoundHalfEven128(huge, 2), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DivideRoundHalfEven128(-huge, 2), std::numeric_limits<std::int64_t>::min());
    // (2^63 - 1) / 2 is a half: the even neighbour is 2^62.
    EXPECT_EQ(DivideRoundHalfEven128(huge, 8), std::int64_t{1} << 62);
}

TEST(Rounding, NarrowingRefusesWhatDoesNotFit) {
    EXPECT_EQ(NarrowTo16(32767), 32767);
    EXPECT_EQ(NarrowTo16(-32768), -32768);
    EXPECT_EQ(NarrowTo16(32768), std::nullopt);
    EXPECT_EQ(NarrowTo16(-32769), std::nullopt);
    EXPECT_EQ(NarrowTo32(2147483647), 2147483647);
    EXPECT_EQ(NarrowTo32(2147483648LL), std::nullopt);
    EXPECT_EQ(NarrowTo32(-2147483649LL), std::nullopt);
}

TEST(Rounding, RoundingNarrowsAfterRounding) {
    EXPECT_EQ(RoundTo16(32767.4), 32767);
    EXPECT_EQ(RoundTo16(32767.5), std::nullopt);  // rounds to 32768
    EXPECT_EQ(RoundTo16(-32768.5), -32768);       // the even neighbour fits
    EXPECT_EQ(RoundTo16(2.5), 2);
    EXPECT_EQ(RoundTo16(std::numeric_limits<double>::infinity()), std::nullopt);
    // RoundHalfEven turns NaN into 0, which would fit, so the narrowing form has to tell NaN
    // apart.
    EXPECT_EQ(RoundTo16(std::nan("")), std::nullopt);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(RoundTo32(-2147483648.4), -2147483647 - 1);
    EXPECT_EQ(RoundTo32(2147483647.5), std::nullopt);
}

TEST(Rounding, ClampingSaturates) {
    EXPECT_EQ(ClampTo16(40000), 32767);
    EXPECT_EQ(ClampTo16(-40000), -32768);
    EXPECT_EQ(ClampTo16(-5), -5);
    EXPECT_EQ(ClampTo32(1LL << 40), 2147483647);
    EXPECT_EQ(ClampTo32(-(1LL << 40)), -2147483647 - 1);
}

}  // namespace
}  // namespace ovanta
