/*
 * Checks how a log row becomes the text cells of the log sheet and how the sheet is cut into pages
 * of 500 hands. Hand supplies one fully filled row, which the tests change field by field. The
 * paging tests need no rows at all, since the plan is worked out from the hand count of each
 * statement and the page start.
 */
#include <gtest/gtest.h>

#include "stats/LogSheet.h"

namespace ovanta {
namespace {

// Money is stored doubled, so 2001 shows as 1000.5 and the bet of 21 as 10.5. Counts are stored
// with 100 added, so 97 shows as -3 and 102 as 2.
LogRow Hand() {
    LogRow r;
    r.logsession = 4;
    r.logbj = 'N';
    r.currentmoney = 2001;
    r.tips = 2;
    r.logmarkers = 0;
    r.logbet = 21;
    r.logcountwhole = 97;
    r.LogCountTrue = 102;
    r.LogErrArray[0] = static_cast<char>(88);
    r.Hands = "T7v9";
    r.logdd = 'N';
    r.logsplit = 'N';
    r.logstat = 'W';
    r.logerrorMade = 'Y';
    return r;
}

// The value 501 is the hand's number in the list, passed in by the caller and not read from the
// row. The stored 'Y' for the error leaves the last cell empty.
TEST(LogSheet, CellsOfAHand) {
    const auto cells = SheetCells(Hand(), "Vegas", 501);
    const std::array<std::string, kSheetColumns> expected{
        "Vegas", "4", "501", "", "1000.5", "1", "0", "10.5", "-3", "2", "88", "T7v9", "", "Win", ""};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(HalfAmountText(-25), "-12.5");
    EXPECT_EQ(HalfAmountText(-6), "-3");
}

// Cells 12, 13 and 14 are the split/double, result and error texts. The hand text is cleared as
// well, so cell 11 shows that a missing value becomes an empty cell.
TEST(LogSheet, SplitDoubleResultAndErrorTexts) {
    struct Case {
        std::optional<char> dd, split, stat, error;
        const char* SplitDD;
        const char* WL;
        const char* Error;
    };
    const Case cases[] = {
        {'H', 'Y', 'L', 'i', "Split/DD", "Lose", "Hit"},
        {'S', 'N', 'P', 'D', "DD", "Push", "DD"},
        {'N', 'Y', 'w', 't', "Split", "Win", "Stand"},   // letters compared without case
        {'N', 'Y', 'S', 'u', "Surr.", "Lose", "Surr."},  // a surrender writes over Split/DD
        {'N', 'N', 'Z', 'N', "", "", ""},                // "N" rows from before the column
        {'n', 'y', std::nullopt, 'n', "Split", "", "Insure"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "", "", ""},  // no values at all
    };
    for (const Case& c : cases) {
        LogRow r = Hand();
        r.logdd = c.dd;
        r.logsplit = c.split;
        r.logstat = c.stat;
        r.logerrorMade = c.error;
        r.Hands.reset();
        const auto cells = SheetCells(r, "", 1);
        EXPECT_EQ(cells[12], c.SplitDD) << c.SplitDD << c.WL;
        EXPECT_EQ(cells[13], c.WL);
        EXPECT_EQ(cells[14], c.Error);
        EXPECT_EQ(cells[11], "");
    }
}

// The range text is built from start + 1 through start + rows, which is why an empty page reads "1
// through 0" or "501 through 500". Next is on only while hands remain past the page, so exactly
// 500 hands leave it off.
TEST(LogSheet, Paging) {
    struct Case {
        std::vector<std::int64_t> Hands;
        std::int64_t Start;
        std::int64_t Rows;
        bool Next;
        bool Back;
        std::string Range;
    };
    const Case cases[] = {
        {{0}, 0, 0, false, false, " (hands 1 through 0)"},
        {{500}, 0, 500, false, false, " (hands 1 through 500)"},
        {{501}, 0, 500, true, false, " (hands 1 through 500)"},
        {{501}, 500, 1, false, true, " (hands 501 through 501)"},
        {{100}, 500, 0, false, true, " (hands 501 through 500)"},  // a scope change on page 2
        {{300, 300}, 0, 500, true, false, " (hands 1 through 500)"},
        {{300, 300}, 500, 100, false, true, " (hands 501 through 600)"},
        {{}, 0, 0, false, false, " (hands 1 through 0)"},
    };
    for (const Case& c : cases) {
        const SheetPagePlan plan = PlanSheetPage(c.Hands, c.Start);
        EXPECT_EQ(plan.Rows, c.Rows) << c.Range;
        EXPECT_EQ(plan.Next, c.Next) << c.Range;
        EXPECT_EQ(plan.Back, c.Back) << c.Range;
        EXPECT_EQ(plan.Range, c.Range);
    }
    // Two statements are numbered as one list: the page reads across them.
    const SheetPagePlan across = PlanSheetPage({300, 300}, 0);
    ASSERT_EQ(across.Reads.size(), 2u);
    EXPECT_EQ(across.Reads[1].Statement, 1u);
    EXPECT_EQ(across.Reads[1].Offset, 0);
    EXPECT_EQ(across.Reads[1].Limit, 200);
    EXPECT_EQ(across.Reads[1].FirstNumber, 301);
    // Page two skips 500 hands: all 300 of the first statement and 200 of the second. That leaves
    // one read, which starts at offset 200 and is numbered from 501.
    const SheetPagePlan second = PlanSheetPage({300, 300}, 500);
    ASSERT_EQ(second.Reads.size(), 1u);
    EXPECT_EQ(second.Reads[0].Offset, 200);
    EXPECT_EQ(second.Reads[0].FirstNumber, 501);

    // Going back stops at 0, so a start of 300 does not become -200.
    EXPECT_EQ(SheetPageBack(300), 0);
    EXPECT_EQ(SheetPageBack(1000), 500);
    EXPECT_EQ(SheetPageNext(500), 1000);
}

TEST(LogSheet, ScopeCaptions) {
    EXPECT_EQ(SheetScopeCaption(0), "Selected: Current Session");
    EXPECT_EQ(SheetScopeCaption(4), "Selected: ALL Logs");
    EXPECT_EQ(SheetScopeCaption(100), "Selected: Custom");
    EXPECT_FALSE(SheetScopeCaption(3));
    EXPECT_FALSE(SheetScopeCaption(7));
}

}  // namespace
}  // namespace ovanta
