#include "reports/ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

namespace ovanta {

namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr double kBodyTop = 1140 / kTwipsPerPixel;  // where every page's body starts

double Px(double twips) {
    return twips / kTwipsPerPixel;
}

Qt::Alignment ParagraphAlign(int align) {
    switch (align) {
        case 1:
            return Qt::AlignRight;
        case 2:
        case 6:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

Qt::Alignment ColumnAlign(char align) {
    if (align == '^') return Qt::AlignHCenter;
    if (align == '>') return Qt::AlignRight;
    return Qt::AlignLeft;
}

}  // namespace

QImage DrawReportLogo() {
    QImage logo(150, 56, QImage::Format_ARGB32_Premultiplied);
    logo.setDotsPerMeterX(3780);
    logo.setDotsPerMeterY(3780);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 40), 2));
    p.setBrush(QColor(0, 120, 60));
    p.drawRoundedRect(QRectF(1, 1, 148, 54), 8, 8);
    // Two fanned cards.
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(22 + i * 10, 30);
        p.rotate(-12 + i * 20);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-11, -16, 22, 32), 3, 3);
        p.setPen(i == 0 ? Qt::black : Qt::red);
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(-11, -16, 22, 32), Qt::AlignCenter,
                   i == 0 ? QStringLiteral("A") : QStringLiteral("K"));
        p.restore();
    }
    p.setPen(QColor(250, 220, 90));
    QFont title(QStringLiteral("Serif"));
    title.setPixelSize(17);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(50, 6, 96, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Casino"));
    p.drawText(QRectF(50, 26, 96, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ovanta"));
    return logo;
}

ReportPages::ReportPages(const ReportDocument& doc, QImage logo)
    : m_metrics(1, 1, QImage::Format_RGB32), m_logo(std::move(logo)) {
    m_metrics.setDotsPerMeterX(3780);  // 96 dpi
    m_metrics.setDotsPerMeterY(3780);
    m_text.documentLayout()->setPaintDevice(&m_metrics);
    Build(doc);
}

ReportPages::~ReportPages() = default;

void ReportPages::Build(const ReportDocument& doc) {
    m_pageWidth = Px(doc.PageWidth());
    m_pageHeight = Px(doc.PageHeight());
    m_header = QString::fromStdString(doc.PageHeader());
    m_footer = QString::fromStdString(doc.PageFooter());
    m_fontName = QString::fromStdString(doc.FontName());
    m_headerSize = doc.HeaderFontSize();
    m_marginRight = Px(doc.MarginRight());
    m_marginBottom = Px(doc.MarginBottom());
    m_empty = !doc.Started();

    m_text.setPageSize(QSizeF(m_pageWidth, m_pageHeight));
    QTextOption option = m_text.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text.setDefaultTextOption(option);
    QTextFrameFormat root = m_text.rootFrame()->frameFormat();
    root.setLeftMargin(Px(ReportDocument::MarginLeft));
    root.setRightMargin(m_marginRight);
    root.setTopMargin(kBodyTop);
    // Room for the footer below the bottom margin's line.
    root.setBottomMargin(m_marginBottom + m_headerSize * 96.0 / 72.0);
    m_text.rootFrame()->setFrameFormat(root);
    if (m_empty) return;

    QTextCursor cursor(&m_text);
    // One edit block: the layout runs once at the end, not after every cell of a long table.
    cursor.beginEditBlock();
    QTextCharFormat chars;
    int align = 0, border = 7;
    bool freshBlock = true;  // the document's first block, or the one after a table, is still unused
    bool pageBreak = false;
    auto setFont = [&](auto apply) {
        QFont f = chars.font();
        apply(f);
        chars.setFont(f, QTextCharFormat::FontPropertiesAll);
    };
    chars.setFont(QFont(m_fontName, 40));

    for (const ReportOp& op : doc.Ops()) {
        using K = ReportOp::Kind;
        switch (op.What) {
            case K::FontName:
                setFont([&](QFont& f) { f.setFamily(QString::fromStdString(op.Text)); });
                break;
            case K::FontSize:
                if (op.Number > 0) setFont([&](QFont& f) { f.setPointSizeF(op.Number); });
                break;
            case K::FontBold:
                setFont([&](QFont& f) { f.setBold(op.Number != 0); });
                break;
            case K::FontItalic:
                setFont([&](QFont& f) { f.setItalic(op.Number != 0); });
                break;
            case K::TextAlign:
                align = static_cast<int>(op.Number);
                break;
            case K::TableBorder:
                border = static_cast<int>(op.Number);
                break;
            case K::NewReportPage:
                pageBreak = true;
                break;
            case K::PrintParagraph: {
                QTextBlockFormat block;
                block.setAlignment(ParagraphAlign(align));
                if (pageBreak) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                pageBreak = false;
                if (freshBlock) {
                    cursor.setBlockFormat(block);
                    cursor.setBlockCharFormat(chars);
                } else {
                    cursor.insertBlock(block, chars);
                }
                freshBlock = false;
                cursor.insertText(QString::fromStdString(op.Text), chars);
                break;
            }
            case K::PrintTable: {
                const ReportTable& t = op.Table;
                if (t.Columns.empty() || t.Rows.empty()) break;  // nothing to draw
                QTextTableFormat format;
                QList<QTextLength> widths;
                for (const ReportColumn& column : t.Columns)
                    widths.append(QTextLength(QTextLength::FixedLength, Px(column.Width)));
                format.setColumnWidthConstraints(widths);
                format.setAlignment(Qt::AlignHCenter);  // tables stand centred between the margins
                format.setCellPadding(2);
                format.setCellSpacing(0);
                format.setBorderCollapse(true);
                format.setBorder(border != 0 ? 1 : 0);
                format.setBorderBrush(Qt::black);
                format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                format.setMargin(0);
                if (pageBreak) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                pageBreak = false;
                if (!freshBlock) cursor.insertBlock(QTextBlockFormat(), chars);
                const int columns = static_cast<int>(t.Columns.size());
                QTextTable* table = cursor.insertTable(static_cast<int>(t.Rows.size()), columns, format);
                for (int r = 0; r < static_cast<int>(t.Rows.size()); ++r) {
                    const auto& row = t.Rows[static_cast<std::size_t>(r)];
                    for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
                        QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
                        QTextBlockFormat block;
                        block.setAlignment(ColumnAlign(t.Columns[static_cast<std::size_t>(c)].Align));
                        cell.setBlockFormat(block);
                        cell.insertText(QString::fromStdString(row[static_cast<std::size_t>(c)]), chars);
                    }
                }
                cursor.movePosition(QTextCursor::End);
                cursor.setBlockCharFormat(chars);
                freshBlock = true;
                break;
            }
            case K::DrawPicture:
                m_hasLogo = !m_logo.isNull();
                m_logoRect = QRectF(Px(op.Left), Px(op.Top), Px(op.Right - op.Left), Px(op.Bottom - op.Top));
                break;
            default:
                break;
        }
    }
    // The block a last table leaves behind takes no room of its own.
    if (freshBlock) {
        QTextCharFormat tiny = chars;
        tiny.setFontPointSize(1);
        cursor.setBlockCharFormat(tiny);
    }
    cursor.endEditBlock();
}

int ReportPages::PageCount() const {
    return m_empty ? 0 : m_text.pageCount();
}

void ReportPages::PaintPage(QPainter& painter, int page, double dpiX, double dpiY) const {
    painter.save();
    painter.scale(dpiX / 96.0, dpiY / 96.0);
    painter.fillRect(QRectF(0, 0, m_pageWidth, m_pageHeight), Qt::white);

    // Header and footer in the document's font at the header size.
    // Pixels, not points: the painter is already scaled from 96 dpi to the device.
    QFont band(m_fontName);
    band.setPixelSize(static_cast<int>(m_headerSize * 96.0 / 72.0 + 0.5));
    band.setBold(true);
    painter.setFont(band);
    painter.setPen(Qt::black);
    const double left = Px(ReportDocument::MarginLeft);
    const double width = m_pageWidth - left - m_marginRight;
    const double bandHeight = m_headerSize * 96.0 / 72.0 * 1.4;
    auto drawBand = [&](const QString& text, double top) {
        const HeaderParts parts = SplitHeader(text.toStdString());
        const QRectF box(left, top, width, bandHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(parts.Left));
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(parts.Centre));
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(parts.Right));
    };
    drawBand(m_header, std::max(0.0, kBodyTop - bandHeight - 8));
    drawBand(m_footer, m_pageHeight - m_marginBottom - bandHeight * 0.2);

    painter.save();
    const QRectF clip(0, page * m_pageHeight, m_pageWidth, m_pageHeight);
    painter.translate(0, -clip.top());
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_text.documentLayout()->draw(&painter, context);
    painter.restore();

    if (m_hasLogo && page == PageCount() - 1) painter.drawImage(m_logoRect, m_logo);
    painter.restore();
}

bool ReportPages::Print(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int pages = PageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) return false;
        PaintPage(painter, page, device.logicalDpiX(), device.logicalDpiY());
    }
    return painter.end();
}

QImage ReportPages::PageImage(int page, double dpi) const {
    const QSize size(static_cast<int>(m_pageWidth * dpi / 96.0), static_cast<int>(m_pageHeight * dpi / 96.0));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintPage(painter, page, dpi, dpi);
    return image;
}

}  // namespace ovanta
