/*
 * Builds fixed sample data for the report tests. Small helpers fill a statistics grid, a hand log,
 * a drill log and a strategy table by arithmetic on row and column numbers, so each run gets the
 * same cells. AllReportSamples joins their results with snapshots written out by hand into one
 * list of name, report type and snapshot. A test can take an entry from that list, or call a
 * helper with its own size when it needs a shorter or longer report. Some texts hold angle
 * brackets or an ampersand, which HTML output has to escape.
 */
#pragma once

#include <string>
#include <vector>

#include "ReportFixtures.h"

namespace ovanta::test {

// One sample request per report, with the name its outputs are saved under.
struct ReportSample {
    std::string Name;
    ReportType Type;
    ReportSnapshot Snapshot;
};

// Row 0 holds the headings, so the result has one row more than the rows argument. Odd rows are
// labelled Hard and even rows Soft: row 1 gives "Hard 5" and row 2 gives "Soft 14".
inline ReportGrid StatsGridOf(int columns, int rows) {
    ReportGrid grid(1);
    for (int c = 0; c < columns; ++c)
        grid[0].push_back(c == 0 ? "Hand" : "Col " + std::to_string(c));
    for (int r = 1; r <= rows; ++r) {
        std::vector<std::string> row{r % 2 ? "Hard " + std::to_string(r + 4)
                                           : "Soft " + std::to_string(r + 12)};
        // Wrapping at 200 and then taking off 40 mixes negative and three-digit figures. Row 1,
        // column 1 gives 48 - 40, so "8.5"; row 5, column 2 gives 207 % 200 - 40, so "-33.5".
        for (int c = 1; c < columns; ++c)
            row.push_back(std::to_string((r * 37 + c * 11) % 200 - 40) + ".5");
        grid.push_back(std::move(row));
    }
    return grid;
}

// Every row has the same 15 cells as the heading row, in the same order. The fourth is blank in
// both, so a cell added to one list must be added to the other.
inline LogSheetSnapshot LogSheetOf(int hands) {
    LogSheetSnapshot s;
    s.Cells.push_back({"Trip", "Session", "Hand", "", "Bankroll", "Tip", "Markers", "Bet", "RC", "TC",
                       "Correct%", "Hand", "Split/DD", "W/L", "Error"});
    static const char* const results[] = {"Win", "Lose", "Push"};
    // Different remainders make the columns vary independently. Hand 1 bets 20 and loses, hand 3
    // bets 40 and wins, and hand 13 is the first with an error text. The session number stays 1 up
    // to hand 99.
    for (int h = 1; h <= hands; ++h)
        s.Cells.push_back({"Vegas <May>", std::to_string(1 + h / 100), std::to_string(h), "",
                           std::to_string(1000 + h * 5), "0", "0", std::to_string(10 + h % 4 * 10),
                           std::to_string(h % 9 - 4), std::to_string(h % 5 - 2), "100", "A,7",
                           h % 11 == 0 ? "DD" : "", results[h % 3], h % 13 == 0 ? "Hit" : ""});
    return s;
}

// The misses argument must be at least 1, because the first log entry is replaced after the loop
// and front() needs an element to be there.
inline FlashCardDrillSnapshot FlashOf(int misses) {
    FlashCardDrillSnapshot s;
    s.CountChoice = 1;
    s.SituationSet = 0;
    s.Checks[0] = s.Checks[4] = true;
    s.FirstSlider = {"Speed", "1.5"};
    s.Decks = {"Decks", "6"};
    s.Timer = ReportTimerMode::Auto;
    s.AutoRounds = "50";
    s.Displays.Rounds = 48;
    s.Displays.Seconds = 130;
    s.Displays.AccuracyText = "88%";
    s.Displays.Rating = 72;
    s.Displays.Speed = 22.1;
    // The first number of an entry packs three small values as base 13 digits, here 1 to 10, 1 to
    // 9 and 2 to 8. For i = 0 that is 169 + 13 + 2 = 184, and the largest possible, 1815, fits in
    // 16 bits.
    for (int i = 0; i < misses; ++i)
        s.Log.push_back({static_cast<std::int16_t>((i % 10 + 1) * 169 + (i % 9 + 1) * 13 + (i % 7 + 2)),
                         static_cast<std::int16_t>(i % 11 - 5)});
    // Fixes the first entry at 1690 + 13 + 6 = 1709 with -2, whatever the loop put there.
    s.Log.front() = {static_cast<std::int16_t>(10 * 169 + 1 * 13 + 6), -2};
    return s;
}

inline StrategyTableSnapshot StrategyOf(int tab) {
    using C = StrategyTableSnapshot::Colour;
    StrategyTableSnapshot s;
    s.Tab = tab;
    // Row 0 and column 0 are kept for headings, which leaves a 10 by 10 body. The loops start at 1
    // and row 0 keeps its default cells.
    s.Cells.resize(11, std::vector<StrategyTableSnapshot::Cell>(11));
    static const char* const hard[] = {"8", "9", "10", "11", "12", "13", "14", "15", "16", "17"};
    static const char* const pairs[] = {"2,2", "3,3", "4,4", "5,5", "6,6", "7,7", "8,8", "9,9", "T,T", "A,A"};
    for (int r = 1; r <= 10; ++r) {
        s.Cells[r][0].Text = tab == 4 ? pairs[r - 1] : hard[r - 1];
        for (int c = 1; c <= 10; ++c) {
            auto& cell = s.Cells[r][c];
            // A body cell gets either a number or a colour. Row 3, column 4 sums to 7 and shows 12
            // % 9 - 4 = -1; row 1, column 2 sums to 3 and is red; row 1, column 1 is green.
            if ((r + c) % 7 == 0)
                cell.Text = std::to_string((r * c) % 9 - 4);
            else
                cell.Background = (r + c) % 3 == 0 ? C::Red : C::Green;
        }
    }
    s.Footnotes = {"* Stand on the index or higher", "R = resplit allowed"};
    return s;
}

inline std::vector<ReportSample> AllReportSamples() {
    DiyStatsSnapshot diy;
    // One width per cell of a row. The third is 0, matching the column headed Hidden.
    diy.ColumnWidths = {1600, 900, 0, 900, 1100};
    diy.Cells = {{"Casino", "Hands", "Hidden", "Won", "Win Rate"}};
    for (int i = 0; i < 12; ++i)
        diy.Cells.push_back({"Casino & Co " + std::to_string(i), std::to_string(100 + i * 7), "x",
                             "$" + std::to_string(i * 15 - 40), std::to_string(i - 3) + ".2%"});
    diy.SessionCounter = 7;

    FullTableDrillSnapshot full;
    full.Drill = Group({"Aces Left", "Aces Dealt", "Running Count", "Ace Insure Delta", "Ten Side Count",
                        "Other SC Dealt", "Over/Under Count", "Two Tables"},
                       2);
    full.Accuracy = Group({"Exact", "1", "2"}, 0);
    full.Bias = Group({"None", "Negative", "Positive"}, 0);
    full.DealUntil = Group({"End", "1 Card", "2 Cards"}, 0);
    full.FlashSpeed = {" Flash Speed", "1.5"};
    full.SecondSlider = {"Test Speed", "2.0"};
    full.Decks = {"Decks", "2"};
    full.Timer = ReportTimerMode::Auto;

    DiscardTrayDrillSnapshot tray;
    tray.Drill = Group({"Decks Left", "Half Decks Left", "Aces Left Norm", "Aces Dealt Norm"}, 1);
    tray.ShowAces = Group({"Dealt", "Remaining"}, 0);
    tray.Resolution = Group({"Full Deck", "Half Deck", "Quarter"}, 1);
    // The escape takes exactly four hex digits, so the last 1 or 2 is ordinary text after the
    // plus-minus sign.
    tray.Accuracy = Group({"Exact", "\u00B11", "\u00B12"}, 1);
    tray.Timer = ReportTimerMode::Auto;
    tray.AutoRounds = "50";

    ShuffleStepsSnapshot shuffle{"Two-pass riffle <house>" + std::string(27, ' '),
                                 {"START ", "GRAB 1 deck from pile 1", "RIFFLE pile 1 with pile 2",
                                  "STRIP pile 3 in 4 pieces", "MOVE pile 2 to pile 1"}};

    // Tests pick entries by position, for example index 8 for the shuffle description, so a new
    // sample belongs at the end.
    return {
        {"session-stats-8", ReportType::ReportSessionStats,
         SessionStatsSnapshot{"Summary", StatsGridOf(8, 14)}},
        {"session-stats-9", ReportType::ReportSessionStats,
         SessionStatsSnapshot{"Hard Hands", StatsGridOf(9, 18)}},
        {"session-stats-12", ReportType::ReportSessionStats,
         SessionStatsSnapshot{"First Two Cards: Win %", StatsGridOf(12, 40)}},
        {"diy-stats", ReportType::ReportDiyStats, diy},
        {"counting-drills", ReportType::ReportCountingDrills, SampleCountingDrill()},
        {"full-table-drills", ReportType::ReportFullTableDrills, full},
        {"flash-card-drills", ReportType::ReportFlashCardDrills, FlashOf(25)},
        {"discard-tray-drills", ReportType::ReportDiscardTrayDrills, tray},
        {"shuffle-description", ReportType::ReportShuffleSteps, shuffle},
        {"log-spread-sheet", ReportType::ReportLogSpreadSheet, LogSheetOf(40)},
        {"strategy-table-hard", ReportType::ReportStrategyTables, StrategyOf(0)},
        {"strategy-table-split", ReportType::ReportStrategyTables, StrategyOf(4)},
    };
}

}  // namespace ovanta::test
