/*
 * Checks how typed bet cells become codes and how whole betting tables are validated. A code packs
 * hands and units as (hands - 1) * 1000 + units, so a plain number is a one-hand bet. A round may
 * hold at most fifty units, whether typed in one cell or spread over hands. The row checks report
 * the first failure, and an empty message means nothing is wrong.
 */
#include <gtest/gtest.h>

#include "betting/BetChecks.h"
#include "betting/BetCodes.h"

namespace ovanta {
namespace {

TEST(BetCodes, SplitXReadsTypedCells) {
    // "2x5" is (2 - 1) * 1000 + 5 = 1005. Text that cannot be read gives 0, as do more than seven
    // hands; a total over fifty gives -1, as 6 * 9 = 54 does.
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"2x5", 1005},
        {"2X5", 1005},
        {"7x7", 6007},
        {"5", 5},
        {" 3 ", 3},
        {"2.5", 2},  // halves to
                     // even
        {"8x2", 0},
        {"6x9", -1},
        {"51", -1},
        {"99999", -1},
        {"abc0", 0},
        {"x", 0},
        {"0x5", 0},
        {"2x0", 0},
        {"-3", 0},
        {"2x-1", 0},
        {"-2x3", 0},
        {"0", 0},
        {"", 0},
        {"2x", 0},
        {"1x50", 50},
        {"99999x1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitX(c.text), c.code) << c.text;
}

TEST(BetCodes, ShowXAndTotalsOfCodes) {
    EXPECT_EQ(ShowX(1003), "2x3");
    EXPECT_EQ(ShowX(2005), "3x5");
    EXPECT_EQ(ShowX(5), "5");
    EXPECT_EQ(ShowX(0), "0");
    // 2005 is three hands of five units, so 15; zero and negative codes total 0.
    EXPECT_EQ(BetTotal(2005), 15);
    EXPECT_EQ(BetTotal(0), 0);
    EXPECT_EQ(BetTotal(-7), 0);
    for (const int code : {1, 50, 1005, 6007})
        EXPECT_EQ(SplitX(ShowX(code)), code);
}

TEST(BetChecks, TypedCellsOfTheGrids) {
    EXPECT_EQ(CheckStandardCell("abc", 1, 7).Message, "Invalid numeric");
    EXPECT_EQ(CheckStandardCell("", 2, 7).Message, "Invalid numeric");
    EXPECT_EQ(CheckStandardCell("40000", 1, 7).Message, "Invalid numeric");  // outside 16 bits
    EXPECT_EQ(CheckStandardCell("8", 2, 7).Message, "Cannot play more than seven hands");
    EXPECT_EQ(CheckStandardCell("4", 2, 3).Message, "Cannot play more than three hands");
    EXPECT_EQ(CheckStandardCell("3", 2, 3).Value, 3);
    EXPECT_EQ(CheckStandardCell("8", 1, 7).Value, 8);  // units are not limited by the hands' rule
    EXPECT_EQ(CheckStandardCell("2.5", 1, 7).Value, 2);
    // SplitX gives 0 for 8x2 and -1 for 6x9, and the two cases get different messages here.
    EXPECT_EQ(CheckAdvancedCell("8x2").Message, "Invalid input");
    EXPECT_EQ(CheckAdvancedCell("6x9").Message, "Total bet in a round cannot exceed 50 units");
    EXPECT_EQ(CheckAdvancedCell("2x5").Code, 1005);
}

TEST(BetChecks, StandardRowsFirstFailureWins) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Each pair is units, then hands. The reported row counts from 1, and 0 means no failure: 17 *
    // 3 = 51 is too much, 25 * 2 = 50 just passes. In the last case row 1 (10 * 6 = 60) is
    // reported before the zero units in row 2.
    const struct {
        Rows rows;
        int row;
        const char* message;
    } cases[] = {
        {{{"1", "1"}, {"2", "1"}}, 0, ""},
        {{{"1", "1"}, {"x", "1"}}, 2, "Non-numeric cell."},
        {{{"1", ""}}, 1, "Non-numeric cell."},
        {{{"0", "1"}}, 1, "Must bet at least one unit without using an advanced strategy."},
        {{{"1", "0"}}, 1, "Must play at least one hand without using an advanced strategy."},
        {{{"1", "1"}, {"17", "3"}}, 2, "Cannot bet more than 50 units in one round."},
        {{{"25", "2"}}, 0, ""},
        {{{"10", "6"}, {"0", "1"}}, 1, "Cannot bet more than 50 units in one round."},
    };
    for (const auto& c : cases) {
        const TableCheck check = CheckStandardRows(c.rows);
        EXPECT_EQ(check.Row, c.row) << c.message;
        EXPECT_EQ(check.Message, c.message);
    }
}

TEST(BetChecks, BackCountingRules) {
    // Positions: 0 Off, 1 Shuffle, 2 Hand #, 3 RC, 4 TC.
    const struct {
        int s, t, start, stop;
        const char* message;
    } cases[] = {
        {0, 3, 0, -2, "If Start Play is set to OFF then Stop Play must be set to OFF."},
        {2, 0, 5, 0, "If Stop Play is set to OFF then Start Play must be set to OFF."},
        {1, 1, 0, 0, "Start Play and Stop Play cannot both be set to SHUFFLE."},
        {3, 4, 2, 0, "Start Play and Stop Play cannot bet set to different Count methods (RC vs. TC.)"},
        {4, 3, 2, 0, "Start Play and Stop Play cannot bet set to different Count methods (RC vs. TC.)"},
        {3, 3, 2, 2, "Stop Play must be set to a lower RC than Start Play."},
        {4, 4, 1, 3, "Stop Play must be set to a lower TC than Start Play."},
        {2, 2, 10, 10, "Start Play must be set to a lower Hand Number than Stop Play."},
        {1, 3, 0, -2, ""},
        {0, 0, 0, 0, ""},
        {4, 4, 2, 0, ""},
        {2, 2, 3, 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckWonging(c.s, c.t, c.start, c.stop), c.message) << c.s << " " << c.t;
}

TEST(BetChecks, AdvancedCellsBelowOneUnit) {
    std::vector<AdvancedRowText> rows{{1, true, {"1", "2x2"}}, {1, false, {"1", "0"}}};
    const auto found = FindCellBelowOneUnit(rows);
    ASSERT_TRUE(found);
    // Row and Column count from 0 here, unlike the Row of the table check, so this is the "0" in
    // the second row.
    EXPECT_EQ(found->Row, 1);
    EXPECT_EQ(found->Column, 1);
    rows[1].Texts[1] = "3";
    EXPECT_FALSE(FindCellBelowOneUnit(rows));
}

}  // namespace
}  // namespace ovanta
