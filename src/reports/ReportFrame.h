#pragma once

#include <string>

#include "reports/ReportBuilders.h"

namespace ovanta {

// The builders' shared frame: the document's name, header, footer and start, and its end.
inline const std::string kFooterBar = "|Casino Ovanta Blackjack|";
inline const std::string kFooter = "|Casino Ovanta Blackjack";

void BeginReport(ReportDocument& doc, const ReportContext& context, const std::string& name,
                 const std::string& title, const std::string& footer);
void FinishReport(ReportDocument& doc, const ReportContext& context);
void PlayerLine(ReportDocument& doc, const ReportContext& context);

}  // namespace ovanta
