#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/TableString.h"

namespace ovanta {

// One recorded step of a report: a setting, a paragraph, a table, a picture or a page break.
struct ReportOp {
    enum class Kind : std::uint8_t {
        ReportName,
        PageHeader,
        PageFooter,
        ScreenPreview,
        StartReport,
        AbortReport,
        NewReportPage,
        EndReport,
        PrintParagraph,
        PrintTable,
        DrawPicture,
        FontName,
        FontSize,
        FontBold,
        FontItalic,
        TextAlign,
        TableBorder,
        CurrentY,
        MarginRight,
        MarginBottom,
    };
    Kind What = Kind::PrintParagraph;
    std::string Text;
    double Number = 0;
    ReportTable Table;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // DrawPicture, twips
};

// A report as its builder wrote it: the settings in force and the list of operations in order,
// measured in twips on the page and points for fonts. The screen, the printer and the HTML writer
// each play the list back; the document itself draws nothing.
class ReportDocument {
  public:
    ReportDocument(int pageWidth = 12240, int pageHeight = 15840)
        : m_pageWidth(pageWidth), m_pageHeight(pageHeight) {}

    // Settings.
    void SetReportName(const std::string& name) { Record(ReportOp::Kind::ReportName, name); }
    void SetPageHeader(const std::string& text);
    void SetPageFooter(const std::string& text);
    void SetScreenPreview(bool on);
    void SetFontName(const std::string& name);
    void SetFontSize(double points);
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetTextAlign(int align);
    void SetTableBorder(int border);
    void SetCurrentY(int twips);
    void SetMarginRight(int twips);
    void SetMarginBottom(int twips);

    // Operations.
    void StartReport();
    void AbortReport();
    void NewReportPage();
    void EndReport();
    void PrintParagraph(const std::string& text);
    void PrintTable(ReportTable table);
    void DrawPicture(int left, int top, int right, int bottom);

    const std::vector<ReportOp>& Ops() const { return m_ops; }
    const std::string& ReportName() const { return m_name; }
    const std::string& PageHeader() const { return m_header; }
    const std::string& PageFooter() const { return m_footer; }
    double HeaderFontSize() const { return m_headerFontSize; }
    void SetHeaderFontSize(double points) { m_headerFontSize = points; }
    bool ScreenPreview() const { return m_screenPreview; }
    bool Started() const { return m_started; }
    bool Ended() const { return m_ended; }
    int PageWidth() const { return m_pageWidth; }
    int PageHeight() const { return m_pageHeight; }
    static constexpr int MarginLeft = 1440;
    static constexpr int MarginTop = 1440;
    int MarginRight() const { return m_marginRight; }
    int MarginBottom() const { return m_marginBottom; }
    int CurrentY() const { return m_currentY; }
    double FontSize() const { return m_fontSize; }
    bool FontBold() const { return m_fontBold; }
    int TextAlign() const { return m_textAlign; }
    int TableBorder() const { return m_tableBorder; }
    const std::string& FontName() const { return m_fontName; }

    // One line per operation ("FontSize 12", "Paragraph Player:Ann", "Table <2000|<2600;a|b;"),
    // for tests and for looking at a report.
    std::vector<std::string> Dump() const;

  private:
    void Record(ReportOp::Kind kind, std::string text = {}, double number = 0);

    std::vector<ReportOp> m_ops;
    std::string m_name, m_header, m_footer, m_fontName = "Arial";
    double m_headerFontSize = 20, m_fontSize = 40;
    bool m_screenPreview = true, m_fontBold = false, m_fontItalic = false;
    bool m_started = false, m_ended = false;
    int m_pageWidth, m_pageHeight;
    int m_marginRight = 770, m_marginBottom = 770;
    int m_currentY = MarginTop;
    int m_textAlign = 0, m_tableBorder = 7;
};

// The settings every build starts from: "Arial" at 40 points, plain, left-aligned, every table line,
// margins of 770 twips on the right and at the bottom.
void ResetReportDefaults(ReportDocument& doc);

// The header and footer syntax: left, centred and right parts split by "|"; missing parts empty.
struct HeaderParts {
    std::string Left, Centre, Right;
};
HeaderParts SplitHeader(const std::string& text);

}  // namespace ovanta
