#pragma once

#include <QImage>
#include <QTextDocument>
#include <memory>

#include "reports/ReportDocument.h"

class QPainter;
class QPagedPaintDevice;

namespace ovanta {

// A report laid out into pages: the document's paragraphs and tables become a QTextDocument (it
// wraps and pages, and draws tables of fixed column widths with their lines), laid out in 96-dpi
// pixels (15 twips each). Each page is painted with the header, the footer and, on the last page
// only, the logo, onto any device at its own resolution.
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

    const QTextDocument& Text() const { return m_text; }

  private:
    void Build(const ReportDocument& doc);

    QImage m_metrics;  // a 96-dpi device the text is laid out on
    QTextDocument m_text;
    QImage m_logo;
    bool m_hasLogo = false;
    bool m_empty = true;
    double m_pageWidth = 0, m_pageHeight = 0;  // pixels at 96 dpi
    QString m_header, m_footer, m_fontName;
    double m_headerSize = 20;
    double m_marginRight = 0, m_marginBottom = 0;
    QRectF m_logoRect;
};

// Our own small logo, drawn in code.
QImage DrawReportLogo();

}  // namespace ovanta
