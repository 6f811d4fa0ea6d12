/*
 * Turns the snapshots of four drills into report operations. Each builder writes a shared head
 * through DrillHead, then the results through DrillStatistics, then its own closing part, and ends
 * with FinishReport. The helpers in the unnamed namespace make table rows from option groups,
 * timer modes and display values. Settings and text go into the same document in call order, so a
 * font or alignment call has to stay ahead of the text it is meant for.
 */
#include <algorithm>

#include "reports/ReportFrame.h"

namespace ovanta {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The captions of the buttons that are on, in index order, joined with nothing.
std::string Chosen(const ReportOptionGroup& group) {
    // With no option on the text is empty, and the callers' rows then keep their name beside an
    // empty cell. Captions "A" and "C" on with "B" off give "AC".
    std::string text;
    for (const ReportOption& option : group)
        if (option.Value) text += option.Caption;
    return text;
}

// The timer row; with no mode chosen it has its name only.
std::vector<std::string> TimerRow(ReportTimerMode mode, const std::string& autoText) {
    // autoText is used for Auto alone, so callers can build it whatever the mode is. None gives a
    // row of one cell where the other modes give two.
    switch (mode) {
        case ReportTimerMode::Auto:
            return {"Timer Mode", autoText};
        case ReportTimerMode::CountDown:
            return {"Timer Mode", "Count Down"};
        case ReportTimerMode::CountUp:
            return {"Timer Mode", "Count Up"};
        case ReportTimerMode::None:
            break;
    }
    return {"Timer Mode"};
}

// Accuracy arrives as finished text and is passed through; the other four values are numbers and
// go through GeneralNumber, so 12.50 prints as 12.5.
Rows StatisticsRows(const DrillDisplaysSnapshot& d) {
    return {{d.RoundsLabel, GeneralNumber(d.Rounds)},
            {d.SecondsLabel, GeneralNumber(d.Seconds)},
            {d.AccuracyLabel, d.AccuracyText},
            {d.RatingLabel, GeneralNumber(d.Rating)},
            {d.SpeedLabel, GeneralNumber(d.Speed)}};
}

// Title, player line and the parameters table: the part all drill reports share.
void DrillHead(ReportDocument& doc, const ReportContext& c, const std::string& title, Rows parameters) {
    // BeginReport has to come first, because it starts the document and sets the vertical
    // position.
    BeginReport(doc, c, "FLASH", title, kFooter);
    // The alignment 2 and the bold 12-point font set here stay in force for the player line, until
    // the calls further down replace them.
    TitleBlock(doc, c, 2);
    PlayerLine(doc, c);
    doc.PrintParagraph("");
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.SetTextAlign(1);
    doc.PrintParagraph("");
    doc.PrintParagraph("Parameters");
    doc.PrintParagraph("");
    doc.SetFontSize(12);
    doc.SetFontBold(false);
    // Two column formats match the name and value pairs of the rows. The rows were taken by value,
    // so they can be moved into the table.
    doc.PrintTable(MakeReportTable("<2000|<2600;", std::move(parameters)));
}

// Must follow DrillHead: the "Statistics" heading is printed before this method sets an alignment,
// so it relies on the 1 that DrillHead left.
void DrillStatistics(ReportDocument& doc, const DrillDisplaysSnapshot& displays) {
    doc.PrintParagraph("");
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.PrintParagraph("Statistics");
    doc.PrintParagraph("");
    doc.SetTextAlign(1);
    doc.SetFontSize(12);
    doc.SetFontBold(false);
    doc.PrintTable(MakeReportTable("<2000|^1000;", StatisticsRows(displays)));
}

// None gives an empty string, which is why TimerWordRow tests for it first and leaves the second
// cell out altogether.
std::string TimerWord(ReportTimerMode mode) {
    switch (mode) {
        case ReportTimerMode::Auto:
            return "Auto";
        case ReportTimerMode::CountDown:
            return "Count Down";
        case ReportTimerMode::CountUp:
            return "Count Up";
        case ReportTimerMode::None:
            break;
    }
    return {};
}

// For the drills whose Auto row is the bare word; TimerRow serves those that add AutoRounds to it.
std::vector<std::string> TimerWordRow(ReportTimerMode mode) {
    if (mode == ReportTimerMode::None) return {"Timer Mode"};
    return {"Timer Mode", TimerWord(mode)};
}

}  // namespace

// The order of the rows in the braces is the order in the printed table. Slider rows take their
// label from the snapshot too, so their names can differ from build to build.
void BuildCountingDrillReport(ReportDocument& doc, const CountingDrillSnapshot& s, const ReportContext& c) {
    DrillHead(doc, c, "Counting Drills",
              {{"Drill", Chosen(s.Drill)},
               {"Resolution", Chosen(s.Resolution)},
               {"Accuracy", Chosen(s.Accuracy)},
               {"Orientation", Chosen(s.Orientation)},
               {"Placement", Chosen(s.Placement)},
               {"Deal Until", Chosen(s.DealUntil)},
               {"Bias", Chosen(s.Bias)},
               {s.DealSpeed.Label, s.DealSpeed.Text},
               {s.SecondSlider.Label, s.SecondSlider.Text},
               {s.Decks.Label, s.Decks.Text},
               TimerWordRow(s.Timer)});
    DrillStatistics(doc, s.Displays);
    doc.PrintParagraph("");
    ReportLogo(doc, c);
    FinishReport(doc, c);
}

void BuildFullTableDrillReport(ReportDocument& doc, const FullTableDrillSnapshot& s, const ReportContext& c) {
    DrillHead(doc, c, "Full Table Drills",
              {{"Drill", Chosen(s.Drill)},
               {"Accuracy", Chosen(s.Accuracy)},
               {"Bias", Chosen(s.Bias)},
               {"Deal Until", Chosen(s.DealUntil)},
               {s.FlashSpeed.Label, s.FlashSpeed.Text},
               {s.SecondSlider.Label, s.SecondSlider.Text},
               {s.Decks.Label, s.Decks.Text},
               TimerWordRow(s.Timer)});
    DrillStatistics(doc, s.Displays);
    doc.PrintParagraph("");
    ReportLogo(doc, c);
    FinishReport(doc, c);
}

// The Count and Situations rows are put together by hand before the head is written, since either
// may end up with a name and no value. The error log closes this report in place of the logo.
void BuildFlashCardDrillReport(ReportDocument& doc, const FlashCardDrillSnapshot& s, const ReportContext& c) {
    static const char* const kCount[] = {"Zero", "Random", "Set to ", "Index Test"};
    std::vector<std::string> count{"Count"};
    // A choice outside 0 to 3 leaves the row with its name only, and the test also guards the
    // array index. Choice 2 alone adds a value: SetTo "5" gives "Set to 5".
    if (s.CountChoice >= 0 && s.CountChoice <= 3)
        count.push_back(kCount[s.CountChoice] + (s.CountChoice == 2 ? s.SetTo : std::string()));

    std::vector<std::string> situations{"Situations"};
    // Set 3 is a fixed list, so the check marks are not looked at.
    if (s.SituationSet == 3) {
        situations.emplace_back("Illustrious 18");
    } else {
        static const char* const kWords[] = {"HDD,", "SDD,", "SP,", "H/S,", "SR,", "SH/S,"};
        std::string words;
        // Each word brings its own comma. Checks 0 and 2 give "HDD,SP,", which loses its last
        // comma below, while set 2 needs that comma and makes "HDD,SP,Mask".
        for (int i = 0; i < 6; ++i)
            if (s.Checks[i]) words += kWords[i];
        if (s.SituationSet == 2)
            words += "Mask";
        else if (!words.empty())
            words.pop_back();  // the last comma
        if (!words.empty()) situations.push_back(words);
    }

    DrillHead(doc, c, "Flash Card Drills",
              {count,
               situations,
               {s.FirstSlider.Label, s.FirstSlider.Text},
               {s.Decks.Label, s.Decks.Text},
               TimerRow(s.Timer, "Auto " + s.AutoRounds)});
    DrillStatistics(doc, s.Displays);
    doc.PrintParagraph("");
    doc.PrintParagraph("");
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.PrintParagraph("Error List");
    doc.PrintParagraph("");
    doc.SetTextAlign(1);
    doc.SetFontSize(12);
    doc.SetFontBold(true);
    // The heading is a table of its own so that it can be bold above plain rows; both tables need
    // the same widths to line up.
    doc.PrintTable(MakeReportTable("^900|^900|^900;", {{"Player", "Dealer", "Count"}}));
    doc.SetFontSize(12);
    doc.SetFontBold(false);
    // The log has positions 1 to 1000.
    const std::size_t used = std::min<std::size_t>(s.Log.size(), 1000);
    Rows errors;
    errors.reserve(used);
    for (std::size_t slot = 0; slot < used; ++slot) {
        // The code holds three base-13 digits: up * 169 + first * 13 + second. For 1319, up is 7,
        // the rest is 136, first is 10 and second is 6, so the row shows "T, 6" against "7".
        const int code = s.Log[slot].Situation;
        const int up = code / 169;
        const int first = (code - up * 169) / 13;
        const int second = code - up * 169 - first * 13;
        errors.push_back({CardValueLetter(first) + ", " + CardValueLetter(second), CardValueLetter(up),
                          std::to_string(s.Log[slot].ShownCount)});
    }
    // An empty log still prints this table, with no rows under the heading.
    doc.PrintTable(MakeReportTable("^900|^900|^900;", std::move(errors)));
    doc.PrintParagraph("");
    FinishReport(doc, c);
}

// Uses TimerRow, so Auto shows AutoRounds as in the flash card report, but it closes with the logo
// like the counting and full table reports.
void BuildDiscardTrayDrillReport(ReportDocument& doc, const DiscardTrayDrillSnapshot& s,
                                 const ReportContext& c) {
    DrillHead(doc, c, "Discard Tray Drills",
              {{"Drill", Chosen(s.Drill)},
               {"Show Aces", Chosen(s.ShowAces)},
               {"Resolution", Chosen(s.Resolution)},
               {"Accuracy", Chosen(s.Accuracy)},
               TimerRow(s.Timer, "Auto " + s.AutoRounds)});
    DrillStatistics(doc, s.Displays);
    doc.PrintParagraph("");
    ReportLogo(doc, c);
    FinishReport(doc, c);
}

}  // namespace ovanta
