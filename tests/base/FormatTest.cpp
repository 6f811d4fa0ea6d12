/*
 * Checks number formatting by pattern, with one table of doubles, one of Money amounts and a few
 * values at the limits, against the exact text expected. In both tables ties round half to even on
 * the decimal value, and a result that rounds to zero has no minus sign. An empty pattern gives
 * the plain decimal form without grouping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/Format.h"

namespace ovanta {
namespace {

// A row of the table for doubles. It has no name because a failure prints the value and the
// pattern.
struct Case {
    double value;
    const char* pattern;
    const char* expected;
};

// Rounding works on the decimal that the double stands for: 0.135 in "0.00" counts as a tie and
// goes to the even 0.14. A percent sign scales by 100 before rounding, so 0.125 in "0%" becomes
// 12.5 and then 12%.
TEST(Format, DoublesInThePatternsOfTheProgram) {
    // In the scientific rows rounding can carry into a new digit: 99999 would be 10.00e4 and must
    // come out as 1.00e5. In the sectioned rows semicolons part the forms for positive, negative
    // and zero values; the negative form writes its own minus sign, [RED] adds no text and "_)"
    // leaves one blank.
    const Case cases[] = {
        // Whole dollars with grouping; a minus sign leads the dollar sign.
        {1234.0, "$##,##0", "$1,234"},
        {-1234.0, "$##,##0", "-$1,234"},
        {0.0, "$##,##0", "$0"},
        {1234567.0, "$#####,##0", "$1,234,567"},
        {999.0, "$###,##0", "$999"},
        {2500.5, "$###,##0", "$2,500"},  // half to even
        {2501.5, "$###,##0", "$2,502"},
        {-0.4, "$##,##0", "$0"},  // no minus sign on a shown zero
        {123456.0, "$#####0", "$123456"},
        {5.0, "$0", "$5"},
        // Two decimals.
        {1234.5, "$##,##0.00", "$1,234.50"},
        {-0.5, "$##,##0.00", "-$0.50"},
        {0.0, "$###0.00", "$0.00"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.125, "0.00", "0.12"},
        {0.135, "0.00", "0.14"},
        {2.675, "0.00", "2.68"},  // the decimal 2.675, not the binary value below it
        {0.1 + 0.2, "0.0", "0.3"},
        {0.5, "#.00", ".50"},
        {0.0, "#.00", ".00"},
        {12.0, "#.00", "12.00"},
        {12.345, "#0.000", "12.345"},
        {7.25, "##0.000", "7.250"},
        {0.05, "#0.0", "0.0"},  // 0.05 to one decimal: half to even
        {0.15, "#0.0", "0.2"},
        {-3.25, "###0.0", "-3.2"},
        {99.95, "#####0.0", "100.0"},
        {3.14159, ".0000", "3.1416"},
        {0.5, ".0000", ".5000"},
        {1.5, "#####.0", "1.5"},
        // Whole numbers.
        {2.5, "0", "2"},
        {3.5, "0", "4"},
        {-7.0, "##0", "-7"},
        {0.0, "##0", "0"},
        {12345.0, "##,##0", "12,345"},
        {1234567.0, "###,###,##0", "1,234,567"},
        {0.0, "###,###,###", ""},  // optional digits show zero as nothing
        {0.0, "#", ""},
        {1234567890.0, "###,###,###", "1,234,567,890"},
        {1.0e15, "######0", "1000000000000000"},
        // Optional decimals.
        {3.5, "##0.#", "3.5"},
        {3.0, "##0.#", "3"},
        {0.0, "0.###", "0"},
        {1.23456, "0.###", "1.235"},
        {0.5, "###.#0", ".50"},
        {12.3, "###.#0", "12.30"},
        // Percentages.
        {0.4567, "0%", "46%"},
        {0.125, "0%", "12%"},
        {-0.05, "0%", "-5%"},
        {0.4567, "##0.00%", "45.67%"},
        {0.4567, "0.00%", "45.67%"},
        {0.4567, "percent", "45.67%"},
        {0.12345, ".000%", "12.345%"},
        {0.001, "#.0%", ".1%"},
        {0.0125, "##0.0%", "1.2%"},
        {0.5, "###.##%", "50%"},
        // Scientific forms of the statistics grids.
        {1234567890.0, "0.0000e-0", "1.2346e9"},
        {-1234567890.0, "0.000e-0", "-1.235e9"},
        {0.000123, "0.00e-0", "1.23e-4"},
        {99999.0, "0.00e-0", "1.00e5"},
        {0.0, "0.00e-0", "0.00e0"},
        {12345.0, "0.00E+00", "1.23E+04"},
        // Named and sectioned formats.
        {1234.5, "Currency", "$1,234.50"},
        {-1234.5, "Currency", "-$1,234.50"},
        {-12.0, "$0;[RED]-$0", "-$12"},
        {12.0, "$0;[RED]-$0", "$12"},
        {-0.25, "0%;[RED]-0%", "-25%"},
        {-1234.0, "$#,##0_);[RED]-$#,##0", "-$1,234"},
        {1234.0, "$#,##0_);[RED]-$#,##0", "$1,234 "},
        {0.0, "0;-0;\"none\"", "none"},
        {5.0, "0 \"units\"", "5 units"},
        // The plain form: only the decimals needed, no grouping.
        {1234.5, "", "1234.5"},
        {-3.0, "", "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " in " << c.pattern;
}

// Money counts ten-thousandths in 64 bits, more digits than a double can hold, so these results
// cannot come by way of a double: INT64_MIN must show all nineteen digits.
TEST(Format, MoneyIsExact) {
    const struct {
        Money value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {Money::FromCents(123450), "$##,##0.00", "$1,234.50"},
        {Money::FromCents(-123450), "$##,##0", "-$1,234"},
        {Money::FromCents(250), "$##,##0", "$2"},  // 2.50 to whole dollars: half to even
        {Money::FromCents(350), "$##,##0", "$4"},
        {Money::FromRaw(25), "0.000", "0.002"},  // 0.0025
        {Money::FromRaw(35), "0.000", "0.004"},
        {Money::FromRaw(INT64_MIN), "$#,##0.0000", "-$922,337,203,685,477.5808"},
        {Money::FromRaw(INT64_MAX), "0", "922337203685478"},
        {Money::FromCents(-1), "$##,##0", "$0"},
        {Money::FromRaw(12345), "", "1.2345"},
        {Money::FromCents(1250), "", "12.5"},
        {Money::FromWhole(-7), "", "-7"},
        {Money(), "", "0"},
        {Money::FromRaw(4567), "0%", "46%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value.Raw() << " in " << c.pattern;
}

TEST(Format, ValuesThatCannotBeShownGiveNothing) {
    // NaN and infinity have no digits to fill a pattern, so the result is empty text.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.00"), "");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "$##,##0"), "");
    // The largest double is still shown in full, not cut or wrapped.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max(), "0").size(), 309u);
}

}  // namespace
}  // namespace ovanta
