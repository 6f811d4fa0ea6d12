/*
 * Keeps a report as a list of recorded operations and draws nothing itself. The setters store a
 * value in a member, where it can be read back during the build, and also append an operation, so
 * the list holds settings and output in call order. Dump writes that list as text.
 * ResetReportDefaults gives a document its starting settings, and SplitHeader cuts a header text
 * into its three parts.
 */
#include "reports/ReportDocument.h"

#include <cstdio>

namespace ovanta {

namespace {

// Gives six significant digits without trailing zeros: 12 prints as "12" and 10.5 as "10.5". A
// value of a million or more would change to exponent form.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

// Serves operations that need at most one text and one number. Tables and pictures carry more, so
// PrintTable and DrawPicture fill in their own operation.
void ReportDocument::Record(ReportOp::Kind kind, std::string text, double number) {
    ReportOp op;
    op.What = kind;
    op.Text = std::move(text);
    op.Number = number;
    m_ops.push_back(std::move(op));
}

void ReportDocument::SetPageHeader(const std::string& text) {
    m_header = text;
    Record(ReportOp::Kind::PageHeader, text);
}

void ReportDocument::SetPageFooter(const std::string& text) {
    m_footer = text;
    Record(ReportOp::Kind::PageFooter, text);
}

// On and off are recorded as 1 and 0, as for bold and italic, and Dump tests the number against 0.
void ReportDocument::SetScreenPreview(bool on) {
    m_screenPreview = on;
    Record(ReportOp::Kind::ScreenPreview, {}, on ? 1 : 0);
}

void ReportDocument::SetFontName(const std::string& name) {
    m_fontName = name;
    Record(ReportOp::Kind::FontName, name);
}

void ReportDocument::SetFontSize(double points) {
    m_fontSize = points;
    Record(ReportOp::Kind::FontSize, {}, points);
}

void ReportDocument::SetFontBold(bool on) {
    m_fontBold = on;
    Record(ReportOp::Kind::FontBold, {}, on ? 1 : 0);
}

void ReportDocument::SetFontItalic(bool on) {
    m_fontItalic = on;
    Record(ReportOp::Kind::FontItalic, {}, on ? 1 : 0);
}

void ReportDocument::SetTextAlign(int align) {
    m_textAlign = align;
    Record(ReportOp::Kind::TextAlign, {}, align);
}

void ReportDocument::SetTableBorder(int border) {
    m_tableBorder = border;
    Record(ReportOp::Kind::TableBorder, {}, border);
}

// Takes the position as given; the check against the page height is made in StartPosition.
void ReportDocument::SetCurrentY(int twips) {
    m_currentY = twips;
    Record(ReportOp::Kind::CurrentY, {}, twips);
}

void ReportDocument::SetMarginRight(int twips) {
    m_marginRight = twips;
    Record(ReportOp::Kind::MarginRight, {}, twips);
}

void ReportDocument::SetMarginBottom(int twips) {
    m_marginBottom = twips;
    Record(ReportOp::Kind::MarginBottom, {}, twips);
}

void ReportDocument::StartReport() {
    // Every build writes into a fresh document, so the settings recorded before the start hold.
    m_started = true;
    // Clears the end mark and moves to the top margin, so a position set before the start is lost.
    // Other settings are left alone.
    m_ended = false;
    m_currentY = MarginTop;
    Record(ReportOp::Kind::StartReport);
}

// The list is cleared before the abort is recorded, so AbortReport ends up as its only operation.
// The fonts, margins and header texts in the members keep their values.
void ReportDocument::AbortReport() {
    m_ops.clear();
    m_started = false;
    Record(ReportOp::Kind::AbortReport);
}

// Only the position changes; font, alignment and border carry over to the new page.
void ReportDocument::NewReportPage() {
    m_currentY = MarginTop;
    Record(ReportOp::Kind::NewReportPage);
}

// Each call records an end, so a second call would put a second one in the list. FinishReport and
// BuildReport avoid that by testing the mode in opposite ways.
void ReportDocument::EndReport() {
    m_ended = true;
    Record(ReportOp::Kind::EndReport);
}

// Does not move m_currentY, so the stored position is still the last one set, not the place below
// the text.
void ReportDocument::PrintParagraph(const std::string& text) {
    Record(ReportOp::Kind::PrintParagraph, text);
}

// The table is taken by value and moved into the list, so a caller that passes a temporary pays
// for no copy of the cells.
void ReportDocument::PrintTable(ReportTable table) {
    ReportOp op;
    op.What = ReportOp::Kind::PrintTable;
    op.Table = std::move(table);
    m_ops.push_back(std::move(op));
}

// Takes the four edges, not a width and height; ReportLogo works out right and bottom before the
// call.
void ReportDocument::DrawPicture(int left, int top, int right, int bottom) {
    ReportOp op;
    op.What = ReportOp::Kind::DrawPicture;
    op.Left = left;
    op.Top = top;
    op.Right = right;
    op.Bottom = bottom;
    m_ops.push_back(std::move(op));
}

// Gives one line for each operation, in recorded order, so two builds can be compared as text. A
// kind without a case adds no line.
std::vector<std::string> ReportDocument::Dump() const {
    std::vector<std::string> lines;
    for (const ReportOp& op : m_ops) {
        using K = ReportOp::Kind;
        switch (op.What) {
            case K::ReportName:
                lines.push_back("ReportName " + op.Text);
                break;
            case K::PageHeader:
                lines.push_back("PageHeader " + op.Text);
                break;
            case K::PageFooter:
                lines.push_back("PageFooter " + op.Text);
                break;
            case K::ScreenPreview:
                lines.push_back(op.Number != 0 ? "ScreenPreview on" : "ScreenPreview off");
                break;
            case K::StartReport:
                lines.emplace_back("StartReport");
                break;
            case K::AbortReport:
                lines.emplace_back("AbortReport");
                break;
            case K::NewReportPage:
                lines.emplace_back("NewReportPage");
                break;
            case K::EndReport:
                lines.emplace_back("EndReport");
                break;
            case K::PrintParagraph:
                lines.push_back("Paragraph " + op.Text);
                break;
            case K::PrintTable:
                lines.push_back("Table " + WriteTableString(op.Table));
                break;
            case K::DrawPicture:
                lines.push_back("Picture " + std::to_string(op.Left) + " " + std::to_string(op.Top) + " " +
                                std::to_string(op.Right) + " " + std::to_string(op.Bottom));
                break;
            case K::FontName:
                lines.push_back("FontName " + op.Text);
                break;
            case K::FontSize:
                lines.push_back("FontSize " + Number(op.Number));
                break;
            case K::FontBold:
                lines.push_back(op.Number != 0 ? "Bold on" : "Bold off");
                break;
            case K::FontItalic:
                lines.push_back(op.Number != 0 ? "Italic on" : "Italic off");
                break;
            case K::TextAlign:
                lines.push_back("Align " + Number(op.Number));
                break;
            case K::TableBorder:
                lines.push_back("TableBorder " + Number(op.Number));
                break;
            case K::CurrentY:
                lines.push_back("CurrentY " + Number(op.Number));
                break;
            case K::MarginRight:
                lines.push_back("MarginRight " + Number(op.Number));
                break;
            case K::MarginBottom:
                lines.push_back("MarginBottom " + Number(op.Number));
                break;
        }
    }
    return lines;
}

// Goes through the setters, so the defaults stand in the operation list as well as in the members.
// The size of 40 still applies to the blank paragraph that TitleBlock prints before it sets 12.
// ReportLogo reads the two margins to place the picture.
void ResetReportDefaults(ReportDocument& doc) {
    doc.SetFontName("Arial");
    doc.SetFontSize(40);
    doc.SetFontBold(false);
    doc.SetFontItalic(false);
    doc.SetTextAlign(0);
    doc.SetTableBorder(7);
    doc.SetMarginRight(770);
    doc.SetMarginBottom(770);
}

// Bars separate left, centre and right. "|Tables" gives an empty left and "Tables" in the centre;
// "a|b|c|d" gives a, b and c, and the rest is dropped.
HeaderParts SplitHeader(const std::string& text) {
    HeaderParts parts;
    // The pointers lead into parts, so writing through them fills the result.
    std::string* slots[] = {&parts.Left, &parts.Centre, &parts.Right};
    std::size_t slot = 0;
    for (char c : text) {
        if (c == '|') {
            // Leaves the loop as soon as slot reaches 3, before it could be used as an index past
            // the last pointer.
            if (++slot > 2) break;
            continue;
        }
        *slots[slot] += c;
    }
    return parts;
}

}  // namespace ovanta
