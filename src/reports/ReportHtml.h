#pragma once

#include <string>
#include <string_view>

#include "reports/ReportDocument.h"

namespace ovanta {

// The HTML page of a report: the header, the paragraphs and tables in their fonts and
// alignments, the logo embedded as a PNG data address where the report draws it, and the footer.
// Every text is escaped: names and captions may come from users or from the online service.
std::string WriteReportHtml(const ReportDocument& doc, std::string_view logoPng);

std::string EscapeHtml(std::string_view text);
std::string Base64(std::string_view bytes);

}  // namespace ovanta
