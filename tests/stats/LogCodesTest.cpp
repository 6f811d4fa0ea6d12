/*
 * Checks the small conversions between log values and what is stored or shown for them:
 * percentages, result letters, correct-play letters, counted rows and scope numbers. Each test
 * runs a table of inputs through one rule, with the edge cases beside the plain ones.
 */
#include <gtest/gtest.h>

#include "stats/LogCodes.h"

namespace ovanta {
namespace {

// 1/8 is 12.5% and goes to 12, while 3/8 is 37.5% and goes to 38. Zero decisions give 0 even with
// errors present, and the INT64_MAX case fails if the errors are multiplied by 100 in 64-bit
// integers.
TEST(LogCodes, PercentCodeRoundsHalfToEvenAndNeverLeavesZeroToHundred) {
    struct Case {
        std::int64_t errors, decisions;
        int code;
    };
    for (const Case& c :
         {Case{1, 8, 12}, Case{3, 8, 38}, Case{0, 0, 0}, Case{5, 0, 0}, Case{1, 200, 0}, Case{1, 2, 50},
          Case{9, 8, 100}, Case{-3, 8, 0}, Case{INT64_MAX / 2, INT64_MAX, 50}}) {
        EXPECT_EQ(PercentCode(c.errors, c.decisions), c.code) << c.errors << "/" << c.decisions;
    }
}

TEST(LogCodes, ResultLetterIsTheLabelsSecondCharacterUnlessTheBetIsGone) {
    EXPECT_EQ(ResultLetter(" Win ", false), 'W');
    EXPECT_EQ(ResultLetter(" Surrender ", false), 'S');
    EXPECT_EQ(ResultLetter(" 21 ", false), '2');
    EXPECT_EQ(ResultLetter("sweep", false), 'w');
    EXPECT_EQ(ResultLetter(" Win ", true), 'L');
    EXPECT_EQ(ResultLetter("", false), ' ');
}

// A label's letter must lead back to that same label, so no two labels may share one. Case
// matters: 'n' stands for Insure in the log sheet, while 'N' has no label.
TEST(LogCodes, CorrectPlayLettersTurnBackIntoTheirLabels) {
    for (const char* label : {"Hit", "Stand", "DD", "Split", "Surr.", "Insure", "B.O.", "Pass"}) {
        const auto letter = CorrectPlayLetter(label);
        ASSERT_TRUE(letter) << label;
        EXPECT_EQ(CorrectPlayLabel(*letter), label);
    }
    EXPECT_EQ(CorrectPlayLetter("Stand"), 't');
    EXPECT_FALSE(CorrectPlayLetter("Double"));
    EXPECT_EQ(CorrectPlayLabel('Y'), "");
    EXPECT_EQ(CorrectPlayLabel('N'), "");
}

TEST(LogCodes, OnlyRowsWithAHandKindAndABetAreCountedHands) {
    struct Case {
        std::optional<char> bj;
        std::int64_t bet;
        bool counted;
    };
    for (const Case& c : {Case{'N', 20, true}, Case{'3', 20, true}, Case{'N', 0, false}, Case{'C', 20, false},
                          Case{'X', 20, false}, Case{std::nullopt, 20, false}}) {
        EXPECT_EQ(CountedHandRow(c.bj, c.bet), c.counted) << (c.bj ? *c.bj : '-') << c.bet;
    }
}

// Values between the known ones, such as 55, give an empty result and are not moved to the nearest
// scope.
TEST(LogCodes, OnlyTheFiveScopesAreScopes) {
    EXPECT_EQ(LogScopeFromValue(4), LogScope::All);
    EXPECT_EQ(LogScopeFromValue(100), LogScope::Custom);
    EXPECT_FALSE(LogScopeFromValue(3));
    EXPECT_FALSE(LogScopeFromValue(55));
}

}  // namespace
}  // namespace ovanta
