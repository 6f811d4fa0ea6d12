/*
 * Checks the reports of the counting, discard tray, full-table and flash card drills. Each test
 * fills a snapshot of settings and results, lets a builder record its operations in a
 * ReportDocument, and reads them back. Some compare the text dump, which fixes the order of the
 * operations; others pick out the tables and compare cells. The parameters are in the first table,
 * so its rows are the ones most tests look at.
 */
#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "drills/DrillReportSnapshots.h"
#include "drills/DrillTestHost.h"
#include "drills/FullDrillOptions.h"
#include "drills/frmfull.h"

namespace ovanta {
namespace {

using test::Group;
using test::SampleContext;
using Rows = std::vector<std::vector<std::string>>;

// The tables of a document in order.
std::vector<ReportTable> Tables(const ReportDocument& doc) {
    std::vector<ReportTable> tables;
    for (const ReportOp& op : doc.Ops())
        if (op.What == ReportOp::Kind::PrintTable) tables.push_back(op.Table);
    return tables;
}

TEST(CountingDrillReport, WritesTheWholeDocumentInOrder) {
    ReportDocument doc;
    BuildCountingDrillReport(doc, test::SampleCountingDrill(), SampleContext());
    // In a Table entry the text up to the first semicolon gives the columns, and after it each row
    // ends with a semicolon and parts its cells with a bar. A group contributes just its chosen
    // caption, so Bias, with nothing chosen, leaves an empty cell. The player's name is trimmed on
    // both sides before it follows the label.
    const std::vector<std::string> expected{
        "ReportName FLASH",
        "PageHeader |Counting Drills",
        "PageFooter |Casino Ovanta Blackjack",
        "ScreenPreview on",
        "StartReport",
        "Align 1",
        "CurrentY 1000",
        "CurrentY 1140",
        "Paragraph ",
        "Align 2",
        "FontSize 12",
        "Bold on",
        "Paragraph Monday, December 14, 2026, 1:05 AM",
        "Paragraph Player:Ann Lee",
        "Paragraph ",
        "FontSize 16",
        "Bold on",
        "Align 1",
        "Paragraph ",
        "Paragraph Parameters",
        "Paragraph ",
        "FontSize 12",
        "Bold off",
        "Table <2000|<2600;Drill|Running Count;Resolution|8 Cards \u00B150%;Accuracy|\u00B11;"
        "Orientation|Mixed;Placement|Vertical;Deal Until|End;Bias|;Deal Speed|0.50;Alarm Time|30;"
        "Decks|6;Timer Mode|Count Down;",
        "Paragraph ",
        "FontSize 16",
        "Bold on",
        "Paragraph Statistics",
        "Paragraph ",
        "Align 1",
        "FontSize 12",
        "Bold off",
        "Table <2000|^1000;Rounds:|12;Seconds:|75;Accuracy:|92%;Rating|87.5;Speed|9.6;",
        "Paragraph ",
        "Picture 9870 14070 11370 14970"};
    EXPECT_EQ(doc.Dump(), expected);
}

TEST(CountingDrillReport, ScreenAndPrinterBuildsDifferOnlyInTheirFrame) {
    const auto preview =
        BuildReport(ReportType::ReportCountingDrills, test::SampleCountingDrill(), SampleContext(-1));
    const auto printer =
        BuildReport(ReportType::ReportCountingDrills, test::SampleCountingDrill(), SampleContext(0));
    EXPECT_TRUE(preview.ScreenPreview());
    EXPECT_FALSE(printer.ScreenPreview());
    EXPECT_EQ(preview.HeaderFontSize(), 20);
    EXPECT_EQ(printer.HeaderFontSize(), 18);
    EXPECT_TRUE(preview.Ended());
    EXPECT_TRUE(printer.Ended());
    // Built directly with mode -1, the document in the test above has no closing entry, so for a
    // preview BuildReport has to end it. With that both builds record the same number of
    // operations, and only the settings of the frame differ.
    EXPECT_EQ(preview.Dump().size(), printer.Dump().size());
}

TEST(DrillReports, TimerRowsAndEmptyGroups) {
    struct Case {
        ReportTimerMode mode;
        std::vector<std::string> counting, discard;
    };
    // The discard tray report adds the number of rounds to "Auto", while the counting report
    // prints the bare word. With no timer mode the row keeps its label but has a single cell, not
    // an empty second one.
    const Case cases[] = {
        {ReportTimerMode::Auto, {"Timer Mode", "Auto"}, {"Timer Mode", "Auto 50"}},
        {ReportTimerMode::CountDown, {"Timer Mode", "Count Down"}, {"Timer Mode", "Count Down"}},
        {ReportTimerMode::CountUp, {"Timer Mode", "Count Up"}, {"Timer Mode", "Count Up"}},
        {ReportTimerMode::None, {"Timer Mode"}, {"Timer Mode"}},
    };
    for (const Case& c : cases) {
        auto counting = test::SampleCountingDrill();
        counting.Timer = c.mode;
        ReportDocument a;
        BuildCountingDrillReport(a, counting, SampleContext());
        EXPECT_EQ(Tables(a).front().Rows.back(), c.counting);

        // Everything but the timer fields keeps its default here, so the builder also has to cope
        // with option groups in which nothing was chosen.
        DiscardTrayDrillSnapshot tray;
        tray.Timer = c.mode;
        tray.AutoRounds = "50";
        ReportDocument b;
        BuildDiscardTrayDrillReport(b, tray, SampleContext());
        EXPECT_EQ(Tables(b).front().Rows.back(), c.discard);
    }
}

// The report of the full-table drill as its window hands it over: every row reads the window's
// own controls, so the Accuracy row prints the caption the window shows ("\u00B12"), as the counting
// drill's report does.
TEST(FullTableDrillReport, EightRowsInItsOwnOrderFromTheWindow) {
    testing::TestDrillsHost h;
    frmfull w(h.H);
    w.Drills.at(kFullTwoTables)->setChecked(true);
    w.Accuracy[2]->setChecked(true);
    w.Bias[1]->setChecked(true);
    w.DealUntil[2]->setChecked(true);
    w.Decks->setValue(2);
    w.TimerMode[0]->setChecked(true);
    ReportDocument doc;
    BuildFullTableDrillReport(doc, FullTableDrillReportSnapshot(w), SampleContext());
    EXPECT_EQ(doc.PageHeader(), "|Full Table Drills");
    // The two speed cells are compared with whatever the window shows, so a changed slider default
    // does not break the test. The labels must match exactly, including the leading blank of "
    // Flash Speed".
    const Rows expected{{"Drill", "Two Tables"},
                        {"Accuracy", "\u00B12"},
                        {"Bias", "Negative"},
                        {"Deal Until", "2 Cards"},
                        {" Flash Speed", w.FlashText->text().toStdString()},
                        {"Test Speed", w.TestText->text().toStdString()},
                        {"Decks", "2"},
                        {"Timer Mode", "Auto"}};
    EXPECT_EQ(Tables(doc).front().Rows, expected);
}

// Count choice 2 is the one that prints the number in SetTo, giving "Set to -3". The tests rely on
// the row order: count in row 0, situations in row 1 and timer in row 4.
FlashCardDrillSnapshot SampleFlash() {
    FlashCardDrillSnapshot s;
    s.CountChoice = 2;
    s.SetTo = "-3";
    s.SituationSet = 0;
    s.FirstSlider = {"Speed", "1.5"};
    s.Decks = {"Decks", "6"};
    s.Timer = ReportTimerMode::Auto;
    s.AutoRounds = "50";
    return s;
}

TEST(FlashCardDrillReport, SituationsCell) {
    struct Case {
        int set;
        std::array<bool, 6> checks;
        std::vector<std::string> row;
    };
    // The checks stand for HDD, SDD, SP, H/S, SR and SH/S in that order, and the names of those
    // that are on are joined by commas. Set 2 adds "Mask" at the end, even when no check is on.
    // Set 3 prints its own name and ignores the checks. Sets 0 and 1 with nothing checked would
    // have no text, so the row shrinks to its label, as the second case shows.
    const Case cases[] = {
        {0, {true, false, false, false, true, false}, {"Situations", "HDD,SR"}},
        {0, {false, false, false, false, false, false}, {"Situations"}},
        {3, {true, true, true, true, true, true}, {"Situations", "Illustrious 18"}},
        {2, {false, true, false, false, false, false}, {"Situations", "SDD,Mask"}},
        {2, {false, false, false, false, false, false}, {"Situations", "Mask"}},
        {1, {false, false, true, true, false, true}, {"Situations", "SP,H/S,SH/S"}},
    };
    for (const Case& c : cases) {
        auto s = SampleFlash();
        s.SituationSet = c.set;
        std::copy(c.checks.begin(), c.checks.end(), s.Checks);
        ReportDocument doc;
        BuildFlashCardDrillReport(doc, s, SampleContext());
        const auto tables = Tables(doc);
        EXPECT_EQ(tables.front().Rows[1], c.row) << c.set;
        EXPECT_EQ(tables.front().Rows[0], (std::vector<std::string>{"Count", "Set to -3"}));
        EXPECT_EQ(tables.front().Rows[4], (std::vector<std::string>{"Timer Mode", "Auto 50"}));
    }
}

// A logged situation is a single number: the dealer's card times 169, plus the first player card
// times 13, plus the second, with the ace as 1. The first entry is 1709; dividing by 169 gives 10
// and leaves 19, and dividing that by 13 gives 1 and leaves 6, which prints as "A, 6" against "T".
TEST(FlashCardDrillReport, ErrorListDecodesSituationsAndWrapsAt1000) {
    auto s = SampleFlash();
    // Ace and six against a ten, count -2; then a pair of nines against an ace.
    s.Log = {{static_cast<std::int16_t>(10 * 169 + 1 * 13 + 6), -2},
             {static_cast<std::int16_t>(1 * 169 + 9 * 13 + 9), 4}};
    ReportDocument doc;
    BuildFlashCardDrillReport(doc, s, SampleContext());
    auto tables = Tables(doc);
    // The error list takes the last two of the four tables: table 2 is its heading and table 3 its
    // entries.
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[2].Rows, (Rows{{"Player", "Dealer", "Count"}}));
    EXPECT_EQ(tables[3].Rows, (Rows{{"A, 6", "T", "-2"}, {"9, 9", "A", "4"}}));
    EXPECT_EQ(WriteFormatRow(tables[3].Columns), "^900|^900|^900;");

    // The list stops at 1000 rows however long the log is. All 1200 entries are alike, so this
    // fixes the number of rows and not which entries are kept.
    s.Log.assign(1200, {static_cast<std::int16_t>(5 * 169 + 10 * 13 + 2), 0});
    ReportDocument full;
    BuildFlashCardDrillReport(full, s, SampleContext());
    EXPECT_EQ(Tables(full)[3].Rows.size(), 1000u);

    // An empty log still prints the entries table, just without rows, so index 3 stays valid.
    s.Log.clear();
    ReportDocument empty;
    BuildFlashCardDrillReport(empty, s, SampleContext());
    EXPECT_TRUE(Tables(empty)[3].Rows.empty());
    // No logo on this report.
    for (const ReportOp& op : empty.Ops())
        EXPECT_NE(op.What, ReportOp::Kind::DrawPicture);
}

TEST(DiscardTrayDrillReport, ParameterCellsFromChosenButtons) {
    DiscardTrayDrillSnapshot s;
    // The number after the captions is a zero-based index, so 3 selects "Aces Dealt Norm".
    s.Drill = Group({"Decks Left", "Half Decks Left", "Aces Left Norm", "Aces Dealt Norm", "Ace Play Delta",
                     "Ace Bet Delta", "Ace Insure Delta", "Ace Insure Delta", "Quarter Decks Left"},
                    3);
    s.ShowAces = Group({"Dealt", "Remaining"}, 1);
    s.Resolution = Group({"Full Deck", "Half Deck", "Quarter"}, 1);
    s.Accuracy = Group({"Exact", "\u00B11", "\u00B12"}, 1);
    s.Timer = ReportTimerMode::CountUp;
    s.Displays.Rounds = 1;
    ReportDocument doc;
    BuildDiscardTrayDrillReport(doc, s, SampleContext());
    EXPECT_EQ(doc.PageHeader(), "|Discard Tray Drills");
    const Rows expected{{"Drill", "Aces Dealt Norm"},
                        {"Show Aces", "Remaining"},
                        {"Resolution", "Half Deck"},
                        {"Accuracy", "\u00B11"},
                        {"Timer Mode", "Count Up"}};
    const auto tables = Tables(doc);
    EXPECT_EQ(tables[0].Rows, expected);
    // No accuracy text was set in this snapshot, and the cell still reads "0%" and not blank.
    EXPECT_EQ(tables[1].Rows[2], (std::vector<std::string>{"Accuracy:", "0%"}));
    EXPECT_EQ(doc.Ops().back().What, ReportOp::Kind::DrawPicture);
}

TEST(DrillReports, BlankNameGivesThePlayerLabelAlone) {
    auto c = SampleContext();
    // A name of blanks trims to nothing, and the label must then stand without a trailing blank,
    // since the whole entry is compared.
    c.PlayerName = std::string(30, ' ');
    ReportDocument doc;
    BuildCountingDrillReport(doc, test::SampleCountingDrill(), c);
    const auto dump = doc.Dump();
    EXPECT_NE(std::find(dump.begin(), dump.end(), "Paragraph Player:"), dump.end());
}

}  // namespace
}  // namespace ovanta
