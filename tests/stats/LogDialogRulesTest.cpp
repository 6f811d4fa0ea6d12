/*
 * Checks the rules behind the log dialogs without opening any window: how a typed start amount is
 * read, when a new session resets the bankroll, and how the stored on/off flags turn over. The
 * flags are numbers in which 0 is off and any other value counts as on, with -1 written when one
 * is turned on.
 */
#include <gtest/gtest.h>

#include "stats/LogDialogRules.h"

namespace ovanta {
namespace {

// Halves go to the even dollar and the result is held between 10 and 10,000. A huge plain number
// is cut to the upper bound, but 1e99 is refused like text.
TEST(StartMoney, RoundedAndBounded) {
    struct Case {
        const char* Typed;
        std::optional<std::int32_t> Whole;
        const char* Shown;
    };
    const Case cases[] = {
        {"5", 10, "10"},
        {"20000", 10000, "10,000"},
        {"12.5", 12, "12"},
        {"13.5", 14, "14"},
        {"2,500", 2500, "2,500"},
        {" $1,000 ", 1000, "1,000"},
        {"-50", 10, "10"},
        {"1e99", std::nullopt, ""},
        {"abc", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"99999999999999", 10000, "10,000"},
    };
    for (const Case& c : cases) {
        const auto value = CheckStartMoney(c.Typed);
        ASSERT_EQ(value.has_value(), c.Whole.has_value()) << c.Typed;
        if (!value) continue;
        EXPECT_EQ(value->Whole, *c.Whole) << c.Typed;
        EXPECT_EQ(value->Text, c.Shown) << c.Typed;
    }
}

// The two numbers are the keep flags for a trip and for a session, in that order; only the one
// that matches the choice counts.
TEST(NewSession, BankrollResetsUnlessKept) {
    using C = NewTripChoice;
    EXPECT_TRUE(ResetsBankroll(C::Trip, false, 0, -1));
    EXPECT_FALSE(ResetsBankroll(C::Trip, false, -1, 0));
    EXPECT_TRUE(ResetsBankroll(C::Session, false, -1, 0));
    EXPECT_FALSE(ResetsBankroll(C::Session, false, 0, 3));  // any non-zero keeps
    EXPECT_TRUE(ResetsBankroll(C::Session, true, -1, -1));  // a tournament always starts afresh
    EXPECT_FALSE(ResetsBankroll(C::None, false, 0, 0));
}

// Grid 0 is capped at 16 rows and grid 3 at 24. A shorter grid gives one less than its row count,
// 9 giving 8, and never below 0.
TEST(StatFlags, ToggleAndHotSpots) {
    EXPECT_EQ(ToggledFlag(0), -1);
    EXPECT_EQ(ToggledFlag(-1), 0);
    EXPECT_EQ(ToggledFlag(3), 0);  // a damaged value turns off instead of becoming -4
    EXPECT_TRUE(FlagSet(3));
    EXPECT_EQ(HotSpotFlagFor(true), 0);
    EXPECT_EQ(HotSpotFlagFor(false), -1);
    EXPECT_EQ(CustomizableRows(0, 30), 16);
    EXPECT_EQ(CustomizableRows(3, 30), 24);
    EXPECT_EQ(CustomizableRows(1, 9), 8);
    EXPECT_EQ(CustomizableRows(0, 0), 16);  // the segment row too, before the table shows one
    EXPECT_EQ(CustomizableRows(1, 0), 0);
}

}  // namespace
}  // namespace ovanta
