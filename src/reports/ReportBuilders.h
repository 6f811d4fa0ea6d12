#pragma once

#include <cstdint>
#include <string>

#include "reports/ReportDocument.h"
#include "shell/ReportRequest.h"

namespace ovanta {

// What every build knows besides the window's snapshot.
struct ReportContext {
    std::string PlayerName;  // as stored: padded with blanks
    std::string DateLine;    // the user's long date, ", " and the 12-hour time
    int PageWidth = 12240;   // twips, for the paper and orientation in force
    int PageHeight = 15840;
    std::int16_t ReportPreviewMode = -1;  // -1 the screen, 0 the printer or an HTML file
    int LogoWidthPixels = 0;              // the logo's size at 96 dpi
    int LogoHeightPixels = 0;
    std::int16_t LogScope = 0;  // the player's CurrentLogScope, which the statistics reports cover
};

// The shared steps of every builder.
void StartPosition(ReportDocument& doc);
void TitleBlock(ReportDocument& doc, const ReportContext& context, int align);
void ReportLogo(ReportDocument& doc, const ReportContext& context);
std::string CardValueLetter(int value);
std::string TrimBlanks(const std::string& text);
// A display's value in general form: no thousands separators, no trailing zeros.
std::string GeneralNumber(double value);

// One builder per report: the snapshot of the requesting window and the context in, the
// operations written into doc.
void BuildSessionStatsReport(ReportDocument& doc, const SessionStatsSnapshot& s, const ReportContext& c);
void BuildDiyStatsReport(ReportDocument& doc, const DiyStatsSnapshot& s, const ReportContext& c);
void BuildCountingDrillReport(ReportDocument& doc, const CountingDrillSnapshot& s, const ReportContext& c);
void BuildFullTableDrillReport(ReportDocument& doc, const FullTableDrillSnapshot& s, const ReportContext& c);
void BuildFlashCardDrillReport(ReportDocument& doc, const FlashCardDrillSnapshot& s, const ReportContext& c);
void BuildDiscardTrayDrillReport(ReportDocument& doc, const DiscardTrayDrillSnapshot& s,
                                 const ReportContext& c);
void PrintStatsSS(ReportDocument& doc, const LogSheetSnapshot& s, const ReportContext& c);
void PrintST1(ReportDocument& doc, const ShuffleStepsSnapshot& s, const ReportContext& c);
void BuildStrategyTableReport(ReportDocument& doc, const StrategyTableSnapshot& s, const ReportContext& c);

// Whether a report type has a builder.
bool HasReportBuilder(ReportType type);

// One whole build: the defaults, the header size (20 on the screen, 18 for the printer), the
// builder of the type when the snapshot is of its kind, and the end of the document. A type
// without a builder, or a snapshot of another kind, gives a document that was never started.
ReportDocument BuildReport(ReportType type, const ReportSnapshot& snapshot, const ReportContext& context);

}  // namespace ovanta
