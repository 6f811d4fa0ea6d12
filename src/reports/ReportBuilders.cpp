/*
 * Writes the statistics, log sheet, shuffle and strategy table reports, supplies layout helpers to
 * the drill builders, and picks the builder for a report type. BuildReport creates the document,
 * records the defaults and passes a matching snapshot to one builder, which calls BeginReport,
 * records its text and tables, and calls FinishReport. Ending the document is shared out by
 * ReportPreviewMode: FinishReport does it for modes other than -1, BuildReport for -1. Snapshots
 * and context are only read; the results go into the document.
 */
#include "reports/ReportBuilders.h"

#include <cstdio>

#include "reports/ReportFrame.h"

namespace ovanta {

// Places the first line at 1140 twips: 1000, then 140 more. The page test fires only when 1000 is
// greater than the page height less 800, that is on a page lower than 1800 twips; with the default
// height of 15840 the limit is 15040.
void StartPosition(ReportDocument& doc) {
    doc.SetCurrentY(1000);
    if (doc.CurrentY() > doc.PageHeight() - 800)
        doc.NewReportPage();
    else
        doc.SetCurrentY(doc.CurrentY() + 140);
}

// The blank paragraph is recorded before the alignment and font change, so it still falls under
// the earlier settings. The new alignment, size 12 and bold stay in force after the return, and
// callers that want something else must set it.
void TitleBlock(ReportDocument& doc, const ReportContext& context, int align) {
    doc.PrintParagraph("");
    doc.SetTextAlign(align);
    doc.SetFontSize(12);
    doc.SetFontBold(true);
    doc.PrintParagraph(context.DateLine);
}

void ReportLogo(ReportDocument& doc, const ReportContext& context) {
    // The logo keeps its 96-dpi size on every device: 15 twips a pixel.
    const int w = context.LogoWidthPixels * 15;
    const int h = context.LogoHeightPixels * 15;
    // A context without a logo size leaves the product at 0, and no picture is recorded.
    if (w <= 0 || h <= 0) return;
    // The logo sits 100 twips inside the bottom right margins, whatever the current vertical
    // position is. On a 12240 page with a right margin of 770, a logo 100 pixels wide is 1500
    // twips, so left is 9870 and right is 11370. The margins are read from the document, so
    // ResetReportDefaults must have run before.
    const int left = doc.PageWidth() - doc.MarginRight() - w - 100;
    const int top = doc.PageHeight() - doc.MarginBottom() - h - 100;
    doc.DrawPicture(left, top, left + w, top + h);
}

// Values from 10 up all become "T", so the ten and the picture cards look alike; 2 to 9 print as
// digits.
std::string CardValueLetter(int value) {
    if (value == 1) return "A";
    if (value >= 10) return "T";
    return std::to_string(value);
}

// Removes spaces only, not tabs, and keeps those between words. The early return is needed because
// a text of blanks has no first position to cut from. For "  A B  " first is 2 and last is 4,
// which gives the three characters "A B".
std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Fifteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3. From 1e15 upwards
// the format changes to exponent form. A negative zero would print as "-0" and is turned into "0".
std::string GeneralNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (text == "-0") text = "0";
    return text;
}

// Sets the name, header, footer and preview flag before the start is recorded. The position comes
// last because StartReport puts it back to the top margin and would undo an earlier StartPosition.
void BeginReport(ReportDocument& doc, const ReportContext& context, const std::string& name,
                 const std::string& title, const std::string& footer) {
    doc.SetReportName(name);
    // In the form SplitHeader reads, the leading bar leaves the left part empty and puts the title
    // in the centre.
    doc.SetPageHeader("|" + title);
    doc.SetPageFooter(footer);
    doc.SetScreenPreview(context.ReportPreviewMode != 0);
    doc.StartReport();
    doc.SetTextAlign(1);
    StartPosition(doc);
}

// In mode -1 the document stays open here, and BuildReport ends it. A builder called directly in
// that mode therefore returns a document with no EndReport in it.
void FinishReport(ReportDocument& doc, const ReportContext& context) {
    if (context.ReportPreviewMode != -1) doc.EndReport();
}

namespace {

// The statistics reports' page title names the logs they cover, as the windows' scope captions do.
std::string StatisticsTitle(std::int16_t scope) {
    // Scopes without a case, including the context's default of 0, get the session title.
    switch (scope) {
        case 1:
            return "Statistics - Current Trip";
        case 2:
            return "Statistics - Current User";
        case 4:
            return "Statistics - ALL Logs";
        case 100:
            return "Statistics - Custom";
        default:
            return "Session Statistics";
    }
}

}  // namespace

// Sets no font or alignment of its own, so it prints with whatever the caller last set.
void PlayerLine(ReportDocument& doc, const ReportContext& context) {
    doc.PrintParagraph("Player:" + TrimBlanks(context.PlayerName));
}

// Row 0 of Cells is the heading and the rest is the body. They are printed as two tables so that
// the heading can be bold.
void BuildSessionStatsReport(ReportDocument& doc, const SessionStatsSnapshot& s, const ReportContext& c) {
    BeginReport(doc, c, "Statistics", StatisticsTitle(c.LogScope), kFooterBar);
    TitleBlock(doc, c, 1);
    doc.PrintParagraph("");
    doc.SetTextAlign(1);
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.PrintParagraph(s.ViewTitle);
    doc.PrintParagraph("");

    // The first row alone decides the layout for the whole grid. An empty grid counts as 0
    // columns, which keeps front() from being called on nothing and leaves the default formats in
    // place.
    const std::size_t columns = s.Cells.empty() ? 0 : s.Cells.front().size();
    // These nine-column formats serve counts other than 12, 9 and 8. In each pair the heading and
    // body differ in their alignment marks but must keep the same widths, or the columns no longer
    // line up.
    const char* heading = "<1135|^1135|^1135|^1135|^1135|^1135|^1135|^1135|^1135;";
    const char* body = "<1135|>1135|>1135|>1135|>1135|>1135|>1135|>1135|>1135;";
    if (columns == 12) {
        heading = "<850|^850|^850|^850|^850|^850|^850|^850|^850|^850|^850|^950;";
        body = "^850|>850|>850|>850|>850|>850|>850|>850|>850|>850|>850|>950;";
    } else if (columns == 9) {
        heading = "<1750|^1050|^1050|^1050|^1050|^1050|^1050|^1050|^1110;";
        body = "<1750|>1050|>1050|>1050|>1050|>1050|>1050|>1050|>1110;";
    } else if (columns == 8) {
        heading = "<1750|^1050|^1050|^1050|^1050|^1050|^1390|^1390;";
        body = "<1750|>1050|>1050|>1050|>1050|>1050|>1390|>1390;";
    }
    doc.SetFontSize(10);
    doc.SetFontBold(true);
    std::vector<std::vector<std::string>> headingRows;
    if (!s.Cells.empty()) {
        std::vector<std::string> row = s.Cells.front();
        // Works on a copy, as the snapshot is const. The first title gets exactly two leading
        // spaces, however it was padded.
        if (!row.empty()) row.front() = "  " + TrimBlanks(row.front());
        headingRows.push_back(std::move(row));
    }
    doc.PrintTable(MakeReportTable(heading, std::move(headingRows)));
    doc.SetFontSize(10);
    doc.SetFontBold(false);
    doc.SetTableBorder(7);
    std::vector<std::vector<std::string>> rows;
    // Starts at 1 because row 0 is already printed as the heading; with an empty grid the loop
    // does not run.
    for (std::size_t r = 1; r < s.Cells.size(); ++r)
        rows.push_back(s.Cells[r]);
    doc.PrintTable(MakeReportTable(body, std::move(rows)));
    ReportLogo(doc, c);
    FinishReport(doc, c);
}

// Lays out the columns by the widths in the snapshot, not by fixed formats. It writes its own
// title lines in place of TitleBlock and PlayerLine, because the session number shares the
// player's line, and it draws no logo.
void BuildDiyStatsReport(ReportDocument& doc, const DiyStatsSnapshot& s, const ReportContext& c) {
    BeginReport(doc, c, "DIY", "Do It Yourself Statistics", kFooter);
    doc.SetTextAlign(2);
    doc.SetFontSize(12);
    doc.SetFontBold(true);
    doc.PrintParagraph(c.DateLine);
    doc.PrintParagraph("Player:" + TrimBlanks(c.PlayerName) +
                       ", Session:" + std::to_string(s.SessionCounter));
    doc.PrintParagraph("");
    doc.SetTextAlign(1);

    // shown and format grow together, one grid index and one width for each visible column, so
    // picked cells and formats stay in step. Widths 900, 0 and 1200 give the indexes 0 and 2 and
    // the format "^900|^1200;".
    std::vector<std::size_t> shown;
    std::string format;
    for (std::size_t col = 0; col < s.ColumnWidths.size(); ++col) {
        if (s.ColumnWidths[col] <= 0) continue;
        // Tests shown and not col, since the first grid columns may be hidden and the format must
        // not open with a bar.
        if (!shown.empty()) format += '|';
        format += '^' + std::to_string(s.ColumnWidths[col]);
        shown.push_back(col);
    }
    // With no visible column both tables are left out, but the report is still finished below.
    if (!shown.empty()) {
        format += ';';
        // Cells are read from the copy, so the window's current cell never moves.
        auto pick = [&shown](const std::vector<std::string>& row) {
            // A row shorter than the widths is filled up with empty cells, so its cell count
            // equals the number of columns in the format.
            std::vector<std::string> cells;
            for (std::size_t col : shown)
                cells.push_back(col < row.size() ? row[col] : std::string());
            return cells;
        };
        doc.SetFontSize(10);
        doc.SetFontBold(true);
        std::vector<std::vector<std::string>> heading;
        if (!s.Cells.empty()) heading.push_back(pick(s.Cells.front()));
        doc.PrintTable(MakeReportTable(format, std::move(heading)));
        doc.SetFontSize(10);
        doc.SetFontBold(false);
        doc.SetTableBorder(7);
        std::vector<std::vector<std::string>> rows;
        for (std::size_t r = 1; r < s.Cells.size(); ++r)
            rows.push_back(pick(s.Cells[r]));
        doc.PrintTable(MakeReportTable(format, std::move(rows)));
    }
    FinishReport(doc, c);
}

// Prints the log grid in one fixed layout of 14 columns, with no view title above it; the title
// block is followed directly by the table.
void PrintStatsSS(ReportDocument& doc, const LogSheetSnapshot& s, const ReportContext& c) {
    BeginReport(doc, c, "Statistics", StatisticsTitle(c.LogScope), kFooterBar);
    TitleBlock(doc, c, 1);
    doc.PrintParagraph("");
    doc.SetTextAlign(1);
    doc.SetFontSize(10);
    doc.SetFontBold(true);
    // Grid column 3 is never filled and never printed.
    auto pick = [](const std::vector<std::string>& row) {
        // The 14 indexes must match the 14 widths in both formats below. After the gap the printed
        // position is one less than the grid column, so the two 1100 widths belong to grid columns
        // 10 and 11.
        std::vector<std::string> cells;
        for (std::size_t col : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
            cells.push_back(col < row.size() ? row[col] : std::string());
        return cells;
    };
    std::vector<std::vector<std::string>> titles;
    if (!s.Cells.empty()) titles.push_back(pick(s.Cells.front()));
    doc.PrintTable(MakeReportTable("<950|^950|^950|^950|^950|^950|^950|^950|^950|^1100|^1100|^950|^950|^950;",
                                   std::move(titles)));
    doc.SetFontSize(10);
    doc.SetFontBold(false);
    doc.SetTableBorder(7);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 1; r < s.Cells.size(); ++r)
        rows.push_back(pick(s.Cells[r]));
    doc.PrintTable(MakeReportTable("<950|>950|>950|>950|>950|>950|>950|>950|>950|>1100|^1100|^950|^950|^950;",
                                   std::move(rows)));
    ReportLogo(doc, c);
    FinishReport(doc, c);
}

// Prints the shuffle's name above the date and has no player line, so it does not use TitleBlock.
void PrintST1(ReportDocument& doc, const ShuffleStepsSnapshot& s, const ReportContext& c) {
    BeginReport(doc, c, "Statistics", "Shuffle Description", kFooterBar);
    doc.PrintParagraph("");
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.PrintParagraph("Shuffle: " + TrimBlanks(s.Name));
    doc.SetTextAlign(1);
    doc.SetFontSize(12);
    doc.SetFontBold(true);
    doc.PrintParagraph(c.DateLine);
    doc.PrintParagraph("");
    doc.PrintParagraph("");
    doc.SetFontSize(10);
    doc.SetFontBold(true);
    // Alignment 6 is for the step lines and is not set back, which does no harm here because no
    // text follows and the logo is placed by coordinates.
    doc.SetTextAlign(6);
    // Lines are printed as stored and in order; an empty list leaves a report with the title lines
    // only.
    for (const std::string& line : s.Lines)
        doc.PrintParagraph(line);
    doc.SetFontSize(10);
    doc.SetFontBold(true);
    ReportLogo(doc, c);
    FinishReport(doc, c);
}

// Prints one of six tables. Cells that have no text are shown by colour in the snapshot, and the
// colour is turned into a word here.
void BuildStrategyTableReport(ReportDocument& doc, const StrategyTableSnapshot& s, const ReportContext& c) {
    static const char* const kTitles[] = {"Hard Hit/Stand",   "Soft Hit/Stand", "Hard Double Down",
                                          "Soft Double Down", "Split",          "Surrender"};
    // ModifyTableShown counts from 1 and wins over Tab when it is positive: 3 gives k = 2, "Hard
    // Double Down". At 0 or below, Tab is used as it is.
    const int k = s.ModifyTableShown > 0 ? s.ModifyTableShown - 1 : s.Tab;
    // Guards the title array. With an unknown k the title is empty and colours give no words, but
    // cells with their own text still print.
    const bool known = k >= 0 && k <= 5;
    // The meaning of a colour depends on the table. Red has a word in the two hit/stand tables and
    // in surrender, green in tables 0 to 4; other pairs, such as green in table 5, give an empty
    // cell.
    auto word = [k](StrategyTableSnapshot::Colour colour) -> std::string {
        using C = StrategyTableSnapshot::Colour;
        if (colour == C::Red && (k == 0 || k == 1)) return "Stand";
        if (colour == C::Red && k == 5) return "Surr.";
        if (colour != C::Green) return {};
        if (k == 0 || k == 1) return "Hit";
        if (k == 2 || k == 3) return "Double";
        if (k == 4) return "Split";
        return {};
    };

    BeginReport(doc, c, "Statistics", "Tables", kFooter);
    doc.SetTextAlign(2);
    doc.SetFontSize(12);
    doc.SetFontBold(true);
    doc.PrintParagraph(c.DateLine);
    PlayerLine(doc, c);
    doc.PrintParagraph("");
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.SetTextAlign(1);
    doc.PrintParagraph(known ? kTitles[k] : "");
    doc.PrintParagraph("");
    doc.SetFontSize(12);
    doc.SetFontBold(true);
    doc.SetTextAlign(1);
    doc.PrintParagraph("");
    const char* format = "<800|^800|^800|^800|^800|^800|^800|^800|^800|^800|^800;";
    doc.SetFontSize(10);
    doc.SetFontBold(true);
    doc.PrintTable(MakeReportTable(format, {{"", "2", "3", "4", "5", "6", "7", "8", "9", "X", "A"}}));
    doc.SetFontSize(10);
    doc.SetFontBold(false);
    doc.SetTableBorder(7);
    std::vector<std::vector<std::string>> rows;
    // Row 0 of the grid is skipped because the heading above is a fixed row.
    for (std::size_t r = 1; r < s.Cells.size(); ++r) {
        const auto& cells = s.Cells[r];
        // A row without a label in its first cell is left out, even if its other cells hold
        // something.
        if (cells.empty() || cells.front().Text.empty()) continue;
        std::vector<std::string> row{cells.front().Text};
        // Writes ten cells after the label whatever the grid's width, to match the 11 columns of
        // the format; missing ones become empty.
        for (std::size_t col = 1; col <= 10; ++col) {
            if (col >= cells.size()) {
                row.emplace_back();
                continue;
            }
            // Text in the cell wins over its colour. An empty green cell in table 4 prints
            // "Split".
            row.push_back(cells[col].Text.empty() ? word(cells[col].Background) : cells[col].Text);
        }
        rows.push_back(std::move(row));
    }
    doc.PrintTable(MakeReportTable(format, std::move(rows)));
    doc.PrintParagraph("");
    for (const std::string& line : s.Footnotes)
        doc.PrintParagraph(line);
    ReportLogo(doc, c);
    FinishReport(doc, c);
}

// Must agree with the switch in BuildReport: a type added in one place has to be added in the
// other. The last return covers values outside the enum.
bool HasReportBuilder(ReportType type) {
    switch (type) {
        case ReportType::ReportSessionStats:
        case ReportType::ReportDiyStats:
        case ReportType::ReportFlashCardDrills:
        case ReportType::ReportCountingDrills:
        case ReportType::ReportDiscardTrayDrills:
        case ReportType::ReportFullTableDrills:
        case ReportType::ReportLogSpreadSheet:
        case ReportType::ReportStrategyTables:
        case ReportType::ReportShuffleSteps:
            return true;
        case ReportType::ReportShuffleVideo:
            return false;
    }
    return false;
}

namespace {

// Snapshot is deduced from the builder's signature, so a builder can only receive its own kind.
// When the variant holds another kind, get_if gives null, the builder is not called and the
// document stays unstarted.
template <typename Snapshot>
bool Run(ReportDocument& doc, const ReportSnapshot& snapshot, const ReportContext& context,
         void (*builder)(ReportDocument&, const Snapshot&, const ReportContext&)) {
    const Snapshot* s = std::get_if<Snapshot>(&snapshot);
    if (s == nullptr) return false;
    builder(doc, *s, context);
    return true;
}

}  // namespace

// The page size goes in at construction because StartPosition and ReportLogo measure from it.
ReportDocument BuildReport(ReportType type, const ReportSnapshot& snapshot, const ReportContext& context) {
    ReportDocument doc(context.PageWidth, context.PageHeight);
    // Has to come before the builder, which relies on these margins, and before any setting the
    // builder makes, which it would overwrite.
    ResetReportDefaults(doc);
    doc.SetHeaderFontSize(context.ReportPreviewMode != 0 ? 20 : 18);
    switch (type) {
        case ReportType::ReportSessionStats:
            Run(doc, snapshot, context, &BuildSessionStatsReport);
            break;
        case ReportType::ReportDiyStats:
            Run(doc, snapshot, context, &BuildDiyStatsReport);
            break;
        case ReportType::ReportFlashCardDrills:
            Run(doc, snapshot, context, &BuildFlashCardDrillReport);
            break;
        case ReportType::ReportCountingDrills:
            Run(doc, snapshot, context, &BuildCountingDrillReport);
            break;
        case ReportType::ReportDiscardTrayDrills:
            Run(doc, snapshot, context, &BuildDiscardTrayDrillReport);
            break;
        case ReportType::ReportFullTableDrills:
            Run(doc, snapshot, context, &BuildFullTableDrillReport);
            break;
        case ReportType::ReportLogSpreadSheet:
            Run(doc, snapshot, context, &PrintStatsSS);
            break;
        case ReportType::ReportStrategyTables:
            Run(doc, snapshot, context, &BuildStrategyTableReport);
            break;
        case ReportType::ReportShuffleSteps:
            Run(doc, snapshot, context, &PrintST1);
            break;
        case ReportType::ReportShuffleVideo:
            break;
    }
    // The preview ends the document itself; a printer build was ended by its builder.
    if (doc.Started() && context.ReportPreviewMode == -1) doc.EndReport();
    // A document that was not started still carries the settings recorded by ResetReportDefaults.
    return doc;
}

}  // namespace ovanta
