#pragma once

#include <QImage>
#include <QTextCharFormat>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "reports/ReportDocument.h"

class QPainter;
class QPagedPaintDevice;

namespace ovanta {

// A report laid out into pages. The body is a list of paragraphs and table rows; each page is
// its own QTextDocument (it wraps and pages, and draws tables of fixed column widths with their
// lines), laid out in 96-dpi pixels (15 twips each) from the first item the page before left over,
// so a page costs what is on it, not the whole report. Pages are made as they are first asked
// for. Each page is painted with the header, the footer and, on the last page only, the logo,
// onto any device at its own resolution.
class ReportPages {
  public:
    ReportPages(const ReportDocument& doc, QImage logo);
    ~ReportPages();

    int PageCount() const;
    // Paints page (from 0) with the painter's origin at the top left of the paper, dpi being the
    // device's resolution.
    void PaintPage(QPainter& painter, int page, double dpiX, double dpiY) const;
    // Every page onto a printer or PDF writer; false when the painter cannot start.
    bool Print(QPagedPaintDevice& device) const;
    // One page into a picture of the given resolution.
    QImage PageImage(int page, double dpi) const;

    // The laid-out documents behind the pages (all pages made), and the text of the whole body.
    int DocumentCount() const;
    const QTextDocument& Document(int index) const;
    QString PlainText() const;
    // The body's items (paragraphs and table rows, in order) and the page each starts on.
    int ItemCount() const;
    int PageOfItem(int item) const;

  private:
    struct Item;
    struct Table;
    struct Slice;
    struct Placed;
    struct Grid;

    void Build(const ReportDocument& doc);
    void MakePagesUntil(int page) const;
    void MakeNextPages() const;
    std::unique_ptr<QTextDocument> LayOut(std::size_t first, std::size_t end, std::vector<Placed>& placed,
                                          std::vector<Grid>& grids) const;
    bool IsLastPage(int page) const;
    // Below the body: the bottom margin and room for the footer.
    double BodyBottomMargin() const { return m_marginBottom + m_headerSize * 96.0 / 72.0; }

    mutable QImage m_metrics;  // a 96-dpi device the text is laid out on
    QImage m_logo;
    bool m_hasLogo = false;
    bool m_empty = true;
    double m_pageWidth = 0, m_pageHeight = 0;  // pixels at 96 dpi
    QString m_header, m_footer, m_fontName;
    double m_headerSize = 20;
    double m_marginRight = 0, m_marginBottom = 0;
    QRectF m_logoRect;
    QTextCharFormat m_lastChars;  // the format in force at the end, for the block a last table leaves

    std::vector<Item> m_items;
    std::vector<Table> m_tables;
    // Made on demand.
    mutable std::vector<std::unique_ptr<QTextDocument>> m_documents;
    mutable std::vector<std::vector<Grid>> m_grids;  // the table lines of each document
    mutable std::vector<Slice> m_slices;
    mutable std::vector<int> m_itemPage;
    mutable std::size_t m_next = 0;  // the first item no page holds yet
    mutable bool m_complete = false;
    mutable std::size_t m_guess = 64;  // items to lay out for a page
};

// Our own small logo, drawn in code.
QImage DrawReportLogo();

}  // namespace ovanta
