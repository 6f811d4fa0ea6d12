/*
 * Checks how typed text becomes a Money, an integer or a double. The text may have blanks around
 * it, one sign, one dollar sign before or after that sign, commas between digits and one decimal
 * point. Money and integers round surplus decimals half to even, and an amount outside the
 * target's range gives nullopt. IsNumeric answers only whether the text is a number, whatever its
 * size.
 */
#include <gtest/gtest.h>

#include "base/NumberParse.h"

namespace ovanta {
namespace {

TEST(NumberParse, ReadsWhatAUserTypes) {
    // 2.50005 lies midway between 25000 and 25001 and goes to the even one. A later digit can
    // break the tie, as in 2.500050001, so the reader cannot stop at the fifth decimal.
    const struct {
        const char* text;
        std::int64_t tenThousandths;
    } cases[] = {
        {"0", 0},
        {"25", 250000},
        {"  25  ", 250000},
        {"\t7", 70000},
        {"+3", 30000},
        {"-3", -30000},
        {"$1,500", 15000000},
        {"-$1,500.25", -15002500},
        {"$-2", -20000},
        {"1,234,567", 12345670000},
        {"12,34", 12340000},  // separators are not checked for grouping
        {".5", 5000},
        {"5.", 50000},
        {"007", 70000},
        {"2.50005", 25000},  // half to even at four decimals
        {"2.50015", 25002},
        {"2.500050001", 25001},
        {"-0.00005", 0},
        {"0.00000000000000000000000001", 0},
    };
    for (const auto& c : cases) {
        const auto money = ParseNumber<Money>(c.text);
        ASSERT_TRUE(money.has_value()) << c.text;
        EXPECT_EQ(money->Raw(), c.tenThousandths) << c.text;
        EXPECT_TRUE(IsNumeric(c.text)) << c.text;
    }
}

TEST(NumberParse, RejectsEverythingElse) {
    // A comma needs a digit on both sides and may not stand among the decimals. A newline at the
    // end is refused although blanks there are accepted.
    for (const char* text : {"",     "   ",   "-",    "$",    ".",     "$.",  "1.2.3", "1,",  ",1",  "1,,000",
                             "1,.5", "1.5,0", "12a",  "a12",  "1 000", "- 5", "--5",   "+-5", "$$5", "5$",
                             "5-",   "1e3",   "0x10", "&H10", "(5)",   "∞",   "1\n",   "nan", "inf"}) {
        EXPECT_FALSE(ParseNumber<Money>(text).has_value()) << text;
        EXPECT_FALSE(ParseNumber<std::int16_t>(text).has_value()) << text;
        EXPECT_FALSE(ParseNumber<double>(text).has_value()) << text;
        EXPECT_FALSE(IsNumeric(text)) << text;
    }
}

TEST(NumberParse, IntegersRoundHalfToEvenAndRefuseOverflow) {
    // The range is checked after rounding: 32767.5 becomes 32768 and no longer fits 16 bits, while
    // -32768.5 goes to the even -32768, which does.
    const struct {
        const char* text;
        std::optional<std::int16_t> int16;
        std::optional<std::int32_t> int32;
    } cases[] = {
        {"2.5", 2, 2},
        {"3.5", 4, 4},
        {"-2.5", -2, -2},
        {"2.5000001", 3, 3},
        {"32767", 32767, 32767},
        {"32767.5", std::nullopt, 32768},
        {"-32768.5", -32768, -32768},
        {"32,768", std::nullopt, 32768},
        {"2147483647", std::nullopt, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483648", std::nullopt, -2147483647 - 1},
        {"99999999999999999999999999", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber<std::int16_t>(c.text), c.int16) << c.text;
        EXPECT_EQ(ParseNumber<std::int32_t>(c.text), c.int32) << c.text;
    }
    EXPECT_EQ(ParseNumber<std::int64_t>("9,223,372,036,854,775,807"), INT64_MAX);
    EXPECT_EQ(ParseNumber<std::int64_t>("9223372036854775808"), std::nullopt);
}

TEST(NumberParse, MoneyRefusesAmountsBeyondItsRange) {
    // The negative side reaches one ten-thousandth further, so reading the digits as a positive
    // Money and then negating would lose the lowest amount.
    EXPECT_EQ(ParseNumber<Money>("922337203685477.5807"), Money::FromRaw(INT64_MAX));
    EXPECT_EQ(ParseNumber<Money>("922337203685477.5808"), std::nullopt);
    EXPECT_EQ(ParseNumber<Money>("-922337203685477.5808"), Money::FromRaw(INT64_MIN));
    EXPECT_EQ(ParseNumber<Money>("1000000000000000"), std::nullopt);
}

TEST(NumberParse, DoublesKeepAllDecimals) {
    EXPECT_DOUBLE_EQ(*ParseNumber<double>("$1,234.5678901"), 1234.5678901);
    EXPECT_DOUBLE_EQ(*ParseNumber<double>("-.25"), -0.25);
    // 400 nines exceed the largest double, which must give nullopt and not infinity.
    EXPECT_EQ(ParseNumber<double>(std::string(400, '9')), std::nullopt);
    // A very long run of digits is still a number, even when no integer type holds it.
    EXPECT_TRUE(IsNumeric(std::string(400, '9')));
}

}  // namespace
}  // namespace ovanta
