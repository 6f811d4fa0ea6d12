/*
 * Checks the statistics, log sheet, shuffle and strategy reports, the choice of a builder by
 * report type, and the HTML writer. Each report test fills a snapshot, runs a builder into a
 * ReportDocument and compares the recorded tables or the text dump. The grid reports print two
 * tables, a heading and then the body, so tables[0] is the heading and tables[1] holds the
 * remaining rows. The HTML tests take such a finished document one step further, to the text of a
 * page.
 */
#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "reports/ReportHtml.h"

namespace ovanta {
namespace {

using test::SampleContext;
using Rows = std::vector<std::vector<std::string>>;

std::vector<ReportTable> BuilderTables(const ReportDocument& doc) {
    std::vector<ReportTable> tables;
    for (const ReportOp& op : doc.Ops())
        if (op.What == ReportOp::Kind::PrintTable) tables.push_back(op.Table);
    return tables;
}

// Each cell names its own place, such as "r1c2", so a cell printed in the wrong row or column
// shows up in the comparison.
ReportGrid Grid(int rows, int columns) {
    ReportGrid grid(rows, std::vector<std::string>(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid[r][c] = "r" + std::to_string(r) + "c" + std::to_string(c);
    return grid;
}

TEST(SessionStatsReport, LayoutByColumnCount) {
    struct Case {
        int columns;
        const char* heading;
        const char* body;
    };
    // Grids of 12, 9 and 8 columns have layouts of their own. Another count, here 5, falls back to
    // nine columns of equal width. Heading and body must agree in their widths or the columns
    // would not line up; only the alignment marks differ.
    const Case cases[] = {
        {12, "<850|^850|^850|^850|^850|^850|^850|^850|^850|^850|^850|^950;",
         "^850|>850|>850|>850|>850|>850|>850|>850|>850|>850|>850|>950;"},
        {9, "<1750|^1050|^1050|^1050|^1050|^1050|^1050|^1050|^1110;",
         "<1750|>1050|>1050|>1050|>1050|>1050|>1050|>1050|>1110;"},
        {8, "<1750|^1050|^1050|^1050|^1050|^1050|^1390|^1390;",
         "<1750|>1050|>1050|>1050|>1050|>1050|>1390|>1390;"},
        {5, "<1135|^1135|^1135|^1135|^1135|^1135|^1135|^1135|^1135;",
         "<1135|>1135|>1135|>1135|>1135|>1135|>1135|>1135|>1135;"},
    };
    for (const Case& c : cases) {
        SessionStatsSnapshot s{"First Two Cards: Win %", Grid(3, c.columns)};
        s.Cells[0][0] = "  Hand  ";
        ReportDocument doc;
        BuildSessionStatsReport(doc, s, SampleContext());
        const auto tables = BuilderTables(doc);
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(WriteFormatRow(tables[0].Columns), c.heading);
        EXPECT_EQ(WriteFormatRow(tables[1].Columns), c.body);
        EXPECT_EQ(tables[0].Rows.front().front(), "  Hand");  // trimmed, after two blanks
        EXPECT_EQ(tables[0].Rows.front().back(), s.Cells[0].back());
        // Rows are passed on unpadded: in the last case they keep five cells under nine column
        // definitions.
        EXPECT_EQ(tables[1].Rows, (Rows{s.Cells[1], s.Cells[2]}));
    }
}

TEST(SessionStatsReport, TitleFontsAndLogo) {
    SessionStatsSnapshot s{"Summary", Grid(1, 8)};
    ReportDocument doc;
    BuildSessionStatsReport(doc, s, SampleContext(0));
    const auto dump = doc.Dump();
    // These entries must follow the date directly, so no player line may come between the date and
    // the title as it does in the drill reports.
    const std::vector<std::string> tail{"Paragraph ",        "Align 1",    "FontSize 16", "Bold on",
                                        "Paragraph Summary", "Paragraph ", "FontSize 10", "Bold on"};
    const auto at = std::find(dump.begin(), dump.end(), "Paragraph Monday, December 14, 2026, 1:05 AM");
    ASSERT_NE(at, dump.end());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), at + 1));
    // Heading only: the body table has no rows; the printer build ends the document itself.
    EXPECT_TRUE(BuilderTables(doc)[1].Rows.empty());
    // A search backwards from position 0 can match only at the very start, so this tests for the
    // prefix and leaves the coordinates open.
    EXPECT_EQ(dump[dump.size() - 2].rfind("Picture", 0), 0u);
    EXPECT_EQ(dump.back(), "EndReport");
}

TEST(DiyStatsReport, HiddenColumnsAreLeftOut) {
    DiyStatsSnapshot s;
    // A width of 0 hides a column. Column 1 must vanish from the definitions, the heading and the
    // body alike, or the later cells would shift under the wrong headings.
    s.ColumnWidths = {1200, 0, 900, 900};
    s.Cells = {{"Trip", "Hidden", "Hands", "Won"}, {"Vegas", "x", "120", "$40"}, {"Reno", "y", "80", "-$15"}};
    s.SessionCounter = 0;
    ReportDocument doc;
    BuildDiyStatsReport(doc, s, SampleContext());
    const auto tables = BuilderTables(doc);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(WriteFormatRow(tables[0].Columns), "^1200|^900|^900;");
    EXPECT_EQ(tables[0].Rows, (Rows{{"Trip", "Hands", "Won"}}));
    EXPECT_EQ(tables[1].Rows, (Rows{{"Vegas", "120", "$40"}, {"Reno", "80", "-$15"}}));
    const auto dump = doc.Dump();
    EXPECT_NE(std::find(dump.begin(), dump.end(), "Paragraph Player:Ann Lee, Session:0"), dump.end());
    EXPECT_EQ(doc.PageFooter(), "|Casino Ovanta Blackjack");

    // With every column hidden no table is printed at all, not even an empty one.
    s.ColumnWidths = {0, 0, 0, 0};
    ReportDocument none;
    BuildDiyStatsReport(none, s, SampleContext());
    EXPECT_TRUE(BuilderTables(none).empty());
}

TEST(LogSheetReport, FourteenColumnsWithoutColumnThree) {
    // Column 3 of the snapshot is skipped, so 15 cells become 14 and each later cell moves one to
    // the left: printed cell 3 is "$1,000" from source cell 4, and "never" must not appear.
    LogSheetSnapshot s;
    s.Cells = {
        {"Trip", "Session", "Hand", "", "Bankroll", "Tip", "Markers", "Bet", "RC", "TC", "Correct%", "Hand",
         "Split/DD", "W/L", "Error"},
        {"Vegas", "2", "17", "never", "$1,000", "0", "0", "10", "3", "1", "100", "A,8", "DD", "Win", ""},
        {"Reno|Tahoe;", "3"}};  // a short row and a cell holding the notation's marks
    ReportDocument doc;
    PrintStatsSS(doc, s, SampleContext());
    const auto tables = BuilderTables(doc);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(WriteFormatRow(tables[0].Columns),
              "<950|^950|^950|^950|^950|^950|^950|^950|^950|^1100|^1100|^950|^950|^950;");
    EXPECT_EQ(WriteFormatRow(tables[1].Columns),
              "<950|>950|>950|>950|>950|>950|>950|>950|>950|>1100|^1100|^950|^950|^950;");
    EXPECT_EQ(tables[0].Rows[0],
              (std::vector<std::string>{"Trip", "Session", "Hand", "Bankroll", "Tip", "Markers", "Bet", "RC",
                                        "TC", "Correct%", "Hand", "Split/DD", "W/L", "Error"}));
    EXPECT_EQ(tables[1].Rows[0][3], "$1,000");
    // The row with two cells is filled up to the full 14.
    EXPECT_EQ(tables[1].Rows[1].size(), 14u);
    // Cells travel as separate strings and are not parsed as column notation, so a bar or
    // semicolon inside one does not split it.
    EXPECT_EQ(tables[1].Rows[1][0], "Reno|Tahoe;");
    EXPECT_EQ(doc.PageHeader(), "|Session Statistics");
}

TEST(ShuffleReport, NameAndStepLines) {
    // The name is 17 characters and 33 blanks, a field of 50, and is trimmed on both sides. The
    // step lines are printed as they stand, so "START " keeps its blank.
    ShuffleStepsSnapshot s{"  Two-pass riffle" + std::string(33, ' '),
                           {"START ", "RIFFLE pile 1 with pile 2"}};
    ReportDocument doc;
    PrintST1(doc, s, SampleContext());
    const auto dump = doc.Dump();
    const std::vector<std::string> expected{"Paragraph ",
                                            "FontSize 16",
                                            "Bold on",
                                            "Paragraph Shuffle: Two-pass riffle",
                                            "Align 1",
                                            "FontSize 12",
                                            "Bold on",
                                            "Paragraph Monday, December 14, 2026, 1:05 AM",
                                            "Paragraph ",
                                            "Paragraph ",
                                            "FontSize 10",
                                            "Bold on",
                                            "Align 6",
                                            "Paragraph START ",
                                            "Paragraph RIFFLE pile 1 with pile 2",
                                            "FontSize 10",
                                            "Bold on",
                                            "Picture 9870 14070 11370 14970"};
    // Only the end of the dump is compared. The size has to be asserted first, because stepping
    // back further than the dump is long would leave the vector.
    ASSERT_GE(dump.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), dump.end() - expected.size()));
    EXPECT_EQ(doc.PageFooter(), "|Casino Ovanta Blackjack|");

    ReportDocument blank;
    // A blank name leaves the label with its trailing blank, and a shuffle without steps is
    // accepted.
    PrintST1(blank, {std::string(50, ' '), {}}, SampleContext());
    const auto b = blank.Dump();
    EXPECT_NE(std::find(b.begin(), b.end(), "Paragraph Shuffle: "), b.end());
}

StrategyTableSnapshot StrategyGrid() {
    using C = StrategyTableSnapshot::Colour;
    StrategyTableSnapshot s;
    // The heading row holds eleven empty cells, yet the report prints 2 to 9, X and A there, so
    // the builder supplies those labels itself.
    s.Cells.resize(3);
    s.Cells[0].resize(11);
    // A cell with text prints that text; one without prints the word for its colour, and Other has
    // no word.
    s.Cells[1] = {{"12"},         {"", C::Green}, {"", C::Green}, {"2"},          {"", C::Red},  {"", C::Red},
                  {"", C::Other}, {"", C::Green}, {"", C::Green}, {"", C::Green}, {"", C::Green}};
    s.Cells[2] = {{""}, {"x"}};  // a row without a label is left out
    s.Footnotes = {"* index numbers", "R = resplit"};
    return s;
}

TEST(StrategyTableReport, ColourWordsByTable) {
    struct Case {
        int tab;
        std::int16_t modify;
        const char* title;
        const char* green;
        const char* red;
    };
    // Tabs 0 to 5 choose the title and the words for green and red; where a table has no word for
    // a colour, the cell stays empty. ModifyTableShown 6 takes precedence over tab 0. Tab 6
    // matches no table, so title and words are empty but the grid is still printed.
    const Case cases[] = {
        {0, 0, "Hard Hit/Stand", "Hit", "Stand"},
        {1, 0, "Soft Hit/Stand", "Hit", "Stand"},
        {2, 0, "Hard Double Down", "Double", ""},
        {3, 0, "Soft Double Down", "Double", ""},
        {4, 0, "Split", "Split", ""},
        {5, 0, "Surrender", "", "Surr."},
        {0, 6, "Surrender", "", "Surr."},  // opened from Modify BuilderTables on the surrender table
        {6, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        auto s = StrategyGrid();
        s.Tab = c.tab;
        s.ModifyTableShown = c.modify;
        ReportDocument doc;
        BuildStrategyTableReport(doc, s, SampleContext());
        const auto dump = doc.Dump();
        EXPECT_NE(std::find(dump.begin(), dump.end(), std::string("Paragraph ") + c.title), dump.end())
            << c.tab;
        const auto tables = BuilderTables(doc);
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[0].Rows, (Rows{{"", "2", "3", "4", "5", "6", "7", "8", "9", "X", "A"}}));
        EXPECT_EQ(tables[1].Rows,
                  (Rows{{"12", c.green, c.green, "2", c.red, c.red, "", c.green, c.green, c.green, c.green}}))
            << c.tab;
        EXPECT_EQ(dump[dump.size() - 2], "Paragraph R = resplit");
    }
}

// BuildReport reports a failure through a document that was never started, so callers can test
// Started(). This covers both a type without a builder and a snapshot of the wrong kind for the
// type. A default snapshot of the right kind still gives a complete report.
TEST(BuildReport, TypeWithoutBuilderOrWithAnotherSnapshotStaysEmpty) {
    const auto none = BuildReport(ReportType::ReportShuffleVideo, ShuffleStepsSnapshot{}, SampleContext());
    EXPECT_FALSE(none.Started());
    EXPECT_FALSE(HasReportBuilder(ReportType::ReportShuffleVideo));
    const auto mismatch = BuildReport(ReportType::ReportDiyStats, ShuffleStepsSnapshot{}, SampleContext());
    EXPECT_FALSE(mismatch.Started());
    const auto ok = BuildReport(ReportType::ReportShuffleSteps, ShuffleStepsSnapshot{}, SampleContext());
    EXPECT_TRUE(ok.Started());
    EXPECT_TRUE(ok.Ended());
}

TEST(ReportHtml, EscapesEveryTextAndEmbedsTheLogo) {
    LogSheetSnapshot s;
    s.Cells = {std::vector<std::string>(15, "<b>"), std::vector<std::string>(15, std::string(10000, 'x'))};
    s.Cells[1][0] = "<script>alert('x')</script>|;&";
    ReportDocument doc;
    auto c = SampleContext();
    c.PlayerName = "\"Ann\" <i>";
    PrintStatsSS(doc, s, c);
    // The logo is five arbitrary bytes and no real picture: the writer only encodes what it is
    // given.
    const std::string html = WriteReportHtml(doc, "PNG\x01\x02");
    // These two searches cover the whole page, so the writer's own markup may not use a script or
    // b tag either; bold has to be expressed in another way.
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;|;&amp;"), std::string::npos);
    EXPECT_NE(html.find("data:image/png;base64," + Base64("PNG\x01\x02")), std::string::npos);
    EXPECT_NE(html.find("Session Statistics"), std::string::npos);
    // A long cell must come out in one unbroken run, neither cut nor split.
    EXPECT_NE(html.find(std::string(10000, 'x')), std::string::npos);
}

// Three bytes become four characters, and a shorter last group is filled up with equals signs. The
// byte for "f" has the bits 01100110: the first six are 25, or Z, and the last two with four zeros
// added are 32, or g, followed by two signs.
TEST(ReportHtml, Base64) {
    EXPECT_EQ(Base64(""), "");
    EXPECT_EQ(Base64("f"), "Zg==");
    EXPECT_EQ(Base64("fo"), "Zm8=");
    EXPECT_EQ(Base64("foo"), "Zm9v");
    EXPECT_EQ(Base64("foobar"), "Zm9vYmFy");
}

}  // namespace
}  // namespace ovanta
