/*
 * Pins down the text form of report tables and the small helpers shared by the report builders. A
 * table string starts with a format row of alignment signs and widths, and its data rows follow;
 * "|" parts the cells and ";" ends a row. The tests read such strings, write them back, and check
 * the start position, card letters, document defaults, number text and header splitting by
 * expected values.
 */
#include <gtest/gtest.h>

#include "reports/ReportBuilders.h"
#include "reports/TableString.h"

namespace ovanta {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(TableString, ReadsFormatAndRows) {
    struct Case {
        const char* text;
        std::vector<ReportColumn> columns;
        Rows rows;
    };
    const Case cases[] = {
        {"<2000|^2000|>1000;", {{'<', 2000}, {'^', 2000}, {'>', 1000}}, {}},
        {"<2000|<2600;Drill|Quick Count;Bias|None;",
         {{'<', 2000}, {'<', 2600}},
         {{"Drill", "Quick Count"}, {"Bias", "None"}}},
        // A "|" before ";" or at the end adds no cell; the last row may end with the string.
        {"<900;a|b|;c|", {{'<', 900}}, {{"a", "b"}, {"c"}}},
        {"<900;Timer Mode|", {{'<', 900}}, {{"Timer Mode"}}},
        {"<900;a||b;x", {{'<', 900}}, {{"a", "", "b"}, {"x"}}},
        // An unreadable column format counts as a left column of no width.
        {"x12|^abc|>-5;", {{'<', 0}, {'^', 0}, {'>', 0}}, {}},
        {"", {}, {}},
    };
    // The table text is added to each failure message, since all cases share these two checks. In
    // the "a||b" case the empty cell between two bars is kept, unlike a bar at the end of a row.
    for (const Case& c : cases) {
        const ReportTable table = ReadTableString(c.text);
        EXPECT_EQ(table.Columns, c.columns) << c.text;
        EXPECT_EQ(table.Rows, c.rows) << c.text;
    }
}

TEST(TableString, WritesFormatRowsBackExactly) {
    for (const char* format :
         {"<950|^950|^950|^950|^950|^950|^950|^950|^950|^1100|^1100|^950|^950|^950;",
          "^850|>850|>850|>850|>850|>850|>850|>850|>850|>850|>850|>950;", "<2000|^1000;"})
        EXPECT_EQ(WriteFormatRow(ReadFormatRow(format)), format);
    // A row shorter than the format is not padded: "Speed" stays a single cell with no bar after
    // it, although the table has two columns.
    EXPECT_EQ(WriteTableString(MakeReportTable("<2000|^1000;", {{"Rounds:", "12"}, {"Speed"}})),
              "<2000|^1000;Rounds:|12;Speed;");
}

TEST(ReportShared, StartPositionBreaksOnlyOnATinyPage) {
    struct Case {
        int pageHeight;
        int y;
        bool newPage;
    };
    // The limit lies between the last two cases. At a height of 1800 the position is 1140 on the
    // same page; one unit less starts a new page and leaves the position at 1440.
    for (const Case c : {Case{15840, 1140, false}, Case{12240, 1140, false}, Case{1800, 1140, false},
                         Case{1799, 1440, true}}) {
        ReportDocument doc(12240, c.pageHeight);
        StartPosition(doc);
        EXPECT_EQ(doc.CurrentY(), c.y) << c.pageHeight;
        EXPECT_EQ(doc.Dump().back() == "NewReportPage", c.newPage) << c.pageHeight;
    }
}

TEST(ReportShared, CardValueLetter) {
    // Only 1 becomes "A", and both 10 and 13 become "T". Zero and negative values are written as
    // plain numbers.
    const std::pair<int, const char*> cases[] = {{1, "A"},  {2, "2"},  {6, "6"}, {9, "9"},
                                                 {10, "T"}, {13, "T"}, {0, "0"}, {-3, "-3"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CardValueLetter(value), text) << value;
}

TEST(ReportShared, ResetReportDefaultsUndoesAnEarlierBuild) {
    ReportDocument doc;
    // Each setter moves one property away from the default expected below, so a property that the
    // reset leaves out fails its own check. A default added to the reset needs a line in both
    // halves.
    doc.SetFontName("Courier");
    doc.SetFontSize(10);
    doc.SetFontBold(true);
    doc.SetTextAlign(6);
    doc.SetTableBorder(0);
    doc.SetMarginRight(100);
    doc.SetMarginBottom(100);
    ResetReportDefaults(doc);
    EXPECT_EQ(doc.FontName(), "Arial");
    EXPECT_EQ(doc.FontSize(), 40);
    EXPECT_FALSE(doc.FontBold());
    EXPECT_EQ(doc.TextAlign(), 0);
    EXPECT_EQ(doc.TableBorder(), 7);
    EXPECT_EQ(doc.MarginRight(), 770);
    EXPECT_EQ(doc.MarginBottom(), 770);
}

TEST(ReportShared, GeneralNumberAndHeaderParts) {
    EXPECT_EQ(GeneralNumber(12), "12");
    EXPECT_EQ(GeneralNumber(12.5), "12.5");
    // In binary floating point this sum is slightly more than 0.3, so the text must be rounded to
    // fewer digits than a double holds. The next line does the same for negative zero, which must
    // lose its sign.
    EXPECT_EQ(GeneralNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(GeneralNumber(-0.0), "0");
    const HeaderParts a = SplitHeader("|Session Statistics");
    EXPECT_EQ(a.Left, "");
    EXPECT_EQ(a.Centre, "Session Statistics");
    EXPECT_EQ(a.Right, "");
    // A fourth part is dropped, not joined to the right one; parts that are absent, as in the
    // first header, come back empty.
    const HeaderParts b = SplitHeader("L|C|R|extra");
    EXPECT_EQ(b.Right, "R");
}

}  // namespace
}  // namespace ovanta
