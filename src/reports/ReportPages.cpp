/*
 * Splits a report into pages and paints them on any QPainter, at 96 dpi coordinates scaled to the
 * device. Build flattens the operations into items, one per paragraph or table row, each carrying
 * its own format. Pages are then made on demand: MakeNextPages lays out a run of items as a
 * QTextDocument through LayOut, decides where the page ends, and the next call starts a new
 * document at the first item left over. Slices, documents, grids and item pages are caches that
 * grow together, so PaintPage and the queries first ask for the pages they need.
 */
#include "reports/ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace ovanta {

namespace {

// 1440 twips and 96 pixels both make an inch, so one pixel is 15 twips.
constexpr double kTwipsPerPixel = 15.0;
constexpr double kBodyTop = 1140 / kTwipsPerPixel;  // where every page's body starts

// Keeps the fraction, so 770 twips are 51.33 pixels here.
double Px(double twips) {
    return twips / kTwipsPerPixel;
}

// Codes 1, 2 and 6 have a meaning of their own and any other value falls back to left, the same
// mapping the HTML writer uses.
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

// Paints the logo in code, at 150 by 56 pixels. 3780 dots per metre is 96 dpi, and the fonts are
// sized in pixels, so the text does not depend on the resolution.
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
        // Save and restore keep each card's shift and turn to itself: the first stands at x 22
        // turned by -12 degrees, the second at x 32 turned by 8.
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

// The smallest unit that is moved between pages: a paragraph, or one row of a table. For a row,
// TableIndex points into m_tables and Row into that table's Rows.
struct ReportPages::Item {
    bool IsRow = false;
    bool PageBreak = false;  // starts a new page
    QTextCharFormat Chars;
    int Align = 0;  // paragraphs
    QString Text;   // paragraphs
    int TableIndex = -1;
    int Row = -1;
};

// Shared by the items of its rows, so a table cut by a page end can be rebuilt in the next
// document with the same format. A row may hold fewer cells than there are columns.
struct ReportPages::Table {
    bool Lines = true;  // the table's border
    QTextTableFormat Format;
    std::vector<Qt::Alignment> Aligns;
    std::vector<std::vector<QString>> Rows;
};

// A page: one page of one laid-out document, painted down to ClipBottom (document pixels).
struct ReportPages::Slice {
    // Indexes m_documents. Several slices name the same document when one item is taller than a
    // page; an infinite ClipBottom means the page is painted to its full height.
    int DocumentIndex = 0;
    int DocumentPage = 0;
    double ClipBottom = std::numeric_limits<double>::infinity();
};

// The lines of a table in a laid-out document: column edges left to right, and each row's top and
// bottom (a row moved on to the next page leaves a gap after the one before it).
struct ReportPages::Grid {
    // Holds one entry more than there are columns, the last being the table's right edge.
    std::vector<double> X;
    std::vector<std::pair<double, double>> Rows;
};

// Where an item landed in a laid-out document.
struct ReportPages::Placed {
    // Measured from the top of the whole document, not of a page: page k of the document begins at
    // k times the page height.
    double Top = 0, Bottom = 0;
};

// The one-pixel image is never painted on; it is the device the layouts measure fonts against,
// which makes line breaks independent of the printer or screen. No page is laid out yet.
ReportPages::ReportPages(const ReportDocument& doc, QImage logo)
    : m_metrics(1, 1, QImage::Format_RGB32), m_logo(std::move(logo)) {
    m_metrics.setDotsPerMeterX(3780);  // 96 dpi
    m_metrics.setDotsPerMeterY(3780);
    Build(doc);
}

// Defined here because the nested types held by the member containers are complete only in this
// file.
ReportPages::~ReportPages() = default;

// Page size, header, footer and margins are read from the document's final state, while font,
// alignment and border are replayed, so each item keeps what was in force when it was recorded. A
// document that was never started yields no items and no pages.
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
    if (m_empty) return;

    QTextCharFormat chars;
    int align = 0, border = 7;
    bool pageBreak = false;
    // Takes the font out, changes one property and writes every property back, so the format
    // states even the ones that are off, such as bold after it is cleared.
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
                // QFont accepts only sizes above zero; for other values the previous size stays.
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
                // Only remembered here and handed to the next item. Several breaks in a row
                // therefore count as one, and a break with nothing after it adds no page.
                pageBreak = true;
                break;
            case K::PrintParagraph: {
                Item item;
                item.PageBreak = pageBreak;
                item.Chars = chars;
                item.Align = align;
                item.Text = QString::fromStdString(op.Text);
                m_items.push_back(std::move(item));
                pageBreak = false;
                break;
            }
            case K::PrintTable: {
                const ReportTable& t = op.Table;
                // Leaves pageBreak set, so a break recorded before an empty table still reaches
                // the next item.
                if (t.Columns.empty() || t.Rows.empty()) break;  // nothing to draw
                Table table;
                QList<QTextLength> widths;
                for (const ReportColumn& column : t.Columns) {
                    widths.append(QTextLength(QTextLength::FixedLength, Px(column.Width)));
                    table.Aligns.push_back(ColumnAlign(column.Align));
                }
                QTextTableFormat& format = table.Format;
                format.setColumnWidthConstraints(widths);
                format.setAlignment(Qt::AlignHCenter);  // tables stand centred between the margins
                format.setCellSpacing(0);
                // The lines are drawn over the laid-out table (QTextDocument's collapsed borders
                // cost more than the rest of a page's layout and painting together); the half
                // pixel of padding more keeps each cell where a one-pixel border puts it.
                format.setBorder(0);
                format.setCellPadding(2.5);
                format.setMargin(0);
                // Any border value other than 0 means the full set of lines.
                table.Lines = border != 0;
                const std::size_t columns = t.Columns.size();
                table.Rows.reserve(t.Rows.size());
                for (const auto& row : t.Rows) {
                    std::vector<QString> cells;
                    cells.reserve(columns);
                    // Cells beyond the last column are dropped here; LayOut leaves the missing
                    // cells of a short row empty.
                    for (std::size_t c = 0; c < columns && c < row.size(); ++c)
                        cells.push_back(QString::fromStdString(row[c]));
                    table.Rows.push_back(std::move(cells));
                }
                // Taken before the push, so it is the index this table is about to get.
                const int index = static_cast<int>(m_tables.size());
                m_tables.push_back(std::move(table));
                for (int r = 0; r < static_cast<int>(t.Rows.size()); ++r) {
                    Item item;
                    item.IsRow = true;
                    // Only the first row takes the break; otherwise each row would start a page.
                    item.PageBreak = pageBreak && r == 0;
                    item.Chars = chars;
                    item.TableIndex = index;
                    item.Row = r;
                    m_items.push_back(std::move(item));
                }
                pageBreak = false;
                break;
            }
            case K::DrawPicture:
                // One picture is kept for the whole report: a later DrawPicture replaces the
                // rectangle of an earlier one. QRectF wants width and height, hence the
                // differences.
                m_hasLogo = !m_logo.isNull();
                m_logoRect = QRectF(Px(op.Left), Px(op.Top), Px(op.Right - op.Left), Px(op.Bottom - op.Top));
                break;
            default:
                break;
        }
    }
    // LayOut falls back on this format when it has no items to take one from.
    m_lastChars = chars;
}

// Lays out the items from first up to, but not including, end as a new document that the caller
// owns. Entry k of placed belongs to item first + k, and grids gets one entry for each table that
// has lines. The object itself is not changed, so a layout can be thrown away and tried again with
// more items.
std::unique_ptr<QTextDocument> ReportPages::LayOut(std::size_t first, std::size_t end,
                                                   std::vector<Placed>& placed,
                                                   std::vector<Grid>& grids) const {
    auto text = std::make_unique<QTextDocument>();
    // Ties point sizes to 96 dpi, the scale in which the page size and margins below are given.
    text->documentLayout()->setPaintDevice(&m_metrics);
    text->setPageSize(QSizeF(m_pageWidth, m_pageHeight));
    QTextOption option = text->defaultTextOption();
    // A word wider than its line or cell is broken instead of running out of it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setDefaultTextOption(option);
    QTextFrameFormat root = text->rootFrame()->frameFormat();
    root.setLeftMargin(Px(ReportDocument::MarginLeft));
    root.setRightMargin(m_marginRight);
    root.setTopMargin(kBodyTop);
    root.setBottomMargin(BodyBottomMargin());
    text->rootFrame()->setFrameFormat(root);

    // Where each item went: a paragraph's block, or a row of a table in this document.
    struct Where {
        int Block = -1;
        QTextTable* Table = nullptr;
        int Row = 0;
    };
    std::vector<Where> where(end - first);
    struct Lined {
        QTextTable* Table;
        std::size_t FirstRow;  // index into placed
        int Rows;
    };
    std::vector<Lined> lined;
    QTextCursor cursor(text.get());
    // One edit block: the layout runs once at the end, not after every cell of a long table.
    cursor.beginEditBlock();
    bool freshBlock = true;  // the document's first block, or the one after a table, is still unused
    QTextCharFormat chars = m_lastChars;
    for (std::size_t i = first; i < end;) {
        const Item& item = m_items[i];
        chars = item.Chars;
        if (!item.IsRow) {
            QTextBlockFormat block;
            block.setAlignment(ParagraphAlign(item.Align));
            // A new QTextDocument already has one empty block, and so does the spot after a table.
            // Inserting another there would show as a blank line.
            if (freshBlock) {
                cursor.setBlockFormat(block);
                cursor.setBlockCharFormat(chars);
            } else {
                cursor.insertBlock(block, chars);
            }
            freshBlock = false;
            cursor.insertText(item.Text, chars);
            where[i - first].Block = cursor.block().blockNumber();
            ++i;
            continue;
        }
        // The rows of one table that this document holds.
        std::size_t last = i;
        // Adjacent tables differ in TableIndex and so stay separate. When first falls in the
        // middle of a table, its remaining rows become a table of their own in this document.
        while (last + 1 < end && m_items[last + 1].IsRow && m_items[last + 1].TableIndex == item.TableIndex)
            ++last;
        const Table& t = m_tables[static_cast<std::size_t>(item.TableIndex)];
        const int rows = static_cast<int>(last - i + 1);
        const int columns = static_cast<int>(t.Aligns.size());
        if (!freshBlock) cursor.insertBlock(QTextBlockFormat(), chars);
        QTextTable* table = cursor.insertTable(rows, columns, t.Format);
        // Here r counts rows within this document's table, while the item's Row counts in the full
        // table: if the document starts at row 30, r = 0 shows row 30.
        for (int r = 0; r < rows; ++r) {
            const auto& cells =
                t.Rows[static_cast<std::size_t>(m_items[i + static_cast<std::size_t>(r)].Row)];
            for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c) {
                QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
                QTextBlockFormat block;
                block.setAlignment(t.Aligns[static_cast<std::size_t>(c)]);
                cell.setBlockFormat(block);
                cell.insertText(cells[static_cast<std::size_t>(c)], chars);
            }
            where[i - first + static_cast<std::size_t>(r)] = {-1, table, r};
        }
        // FirstRow is relative to first, like the entries of placed.
        if (t.Lines) lined.push_back({table, i - first, rows});
        // Steps out of the table into the block behind it, where the next item continues.
        cursor.movePosition(QTextCursor::End);
        cursor.setBlockCharFormat(chars);
        freshBlock = true;
        i = last + 1;
    }
    // The block a last table leaves behind takes no room of its own.
    if (freshBlock) {
        // At the font in force, perhaps 40 points, this empty block could spill on to another page
        // and raise the page count that MakeNextPages reads.
        QTextCharFormat tiny = chars;
        tiny.setFontPointSize(1);
        cursor.setBlockCharFormat(tiny);
    }
    // Has to come before the measuring below, since the layout takes in the changes when the block
    // ends.
    cursor.endEditBlock();

    QAbstractTextDocumentLayout* layout = text->documentLayout();
    placed.assign(end - first, {});
    for (std::size_t k = 0; k < where.size(); ++k) {
        Placed& p = placed[k];
        if (where[k].Table == nullptr) {
            const QRectF r = layout->blockBoundingRect(text->findBlockByNumber(where[k].Block));
            p = {r.top(), r.bottom()};
            continue;
        }
        // A row spans from its first cell's top to its tallest cell's bottom, lines included.
        const double edge = where[k].Table->format().cellPadding();
        // Start values that any cell replaces; Build keeps no table without columns, so at least
        // one cell is measured.
        p.Top = std::numeric_limits<double>::infinity();
        p.Bottom = -std::numeric_limits<double>::infinity();
        for (int c = 0; c < where[k].Table->columns(); ++c) {
            const QTextTableCell cell = where[k].Table->cellAt(where[k].Row, c);
            // A cell whose text has line breaks holds several blocks, so its top comes from the
            // first and its bottom from the last. With 2.5 padding, cells from 100 to 118 and 100
            // to 136 give a row from 97.5 to 138.5.
            const QRectF top = layout->blockBoundingRect(cell.firstCursorPosition().block());
            const QRectF bottom = layout->blockBoundingRect(cell.lastCursorPosition().block());
            p.Top = std::min(p.Top, top.top() - edge);
            p.Bottom = std::max(p.Bottom, bottom.bottom() + edge);
        }
    }
    grids.clear();
    for (const Lined& l : lined) {
        Grid grid;
        const double padding = l.Table->format().cellPadding();
        for (int c = 0; c < l.Table->columns(); ++c)
            grid.X.push_back(
                layout->blockBoundingRect(l.Table->cellAt(0, c).firstCursorPosition().block()).left() -
                padding);
        // The left edges come from the first row's cells; the right edge has no cell after it and
        // is taken from the table's frame.
        grid.X.push_back(layout->frameBoundingRect(l.Table).right());
        for (int r = 0; r < l.Rows; ++r) {
            const Placed& row = placed[l.FirstRow + static_cast<std::size_t>(r)];
            grid.Rows.emplace_back(row.Top, row.Bottom);
        }
        grids.push_back(std::move(grid));
    }
    return text;
}

// Lays out a guessed number of items from m_next, looks for the first one that does not belong on
// the first page, and records the pages before it. Each call adds at least one slice and, when
// there are items, uses up at least one, so callers can loop until m_complete. It is const because
// the page lists are a cache filled on demand.
void ReportPages::MakeNextPages() const {
    const std::size_t first = m_next;
    const std::size_t count = m_items.size();
    // A page break ends the run of items that can share pages.
    std::size_t runEnd = first + 1;
    // The break flag of the first item itself is not looked at: it starts a new document, and so a
    // new page, anyway.
    while (runEnd < count && !m_items[runEnd].PageBreak)
        ++runEnd;
    // A started report without items still gets one blank page, which carries the header and
    // footer.
    if (count == 0) runEnd = 0;
    // At least one item, or a report with items would make no progress.
    std::size_t want = std::max<std::size_t>(m_guess, 1);
    for (;;) {
        const std::size_t end = std::min(runEnd, first + want);
        std::vector<Placed> placed;
        std::vector<Grid> grids;
        std::unique_ptr<QTextDocument> text = LayOut(first, end, placed, grids);
        // Both are taken before anything is pushed, so they are the indices the new document and
        // its first page will have.
        const int index = static_cast<int>(m_documents.size());
        const int pageBase = static_cast<int>(m_slices.size());
        // The first item that starts below the document's first page begins the next page, and so
        // does one that ends below the first page's body: how a font's line heights round decides
        // whether the layout itself moved it on.
        const double bodyBottom = m_pageHeight - BodyBottomMargin();
        std::size_t next = end;
        bool endsBelowBody = false;
        // Starts after the first item, which stays on this page however tall it is; that
        // guarantees next is greater than first.
        for (std::size_t i = first + 1; i < end; ++i) {
            const Placed& p = placed[i - first];
            // Tested before the bottom edge, because an item on a later page also ends below the
            // first body. The order tells an item the layout has moved on from one that straddles
            // the page end.
            if (p.Top >= m_pageHeight) {
                next = i;
                break;
            }
            if (p.Bottom > bodyBottom) {
                next = i;
                endsBelowBody = true;
                break;
            }
        }
        if (endsBelowBody) {
            // The straddling item is in this document too, so the page is cut at its top; the next
            // call lays it out again, whole, as its first item.
            m_slices.push_back({index, 0, placed[next - first].Top});
            for (std::size_t i = first; i < next; ++i)
                m_itemPage.push_back(pageBase);
            // A quarter more than this page held, plus 4, so a similar page shows its end in a
            // single layout: 40 items give a guess of 54.
            m_guess = next - first + (next - first) / 4 + 4;
            m_documents.push_back(std::move(text));
            m_grids.push_back(std::move(grids));
            m_next = next;
            m_complete = next >= count;
            return;
        }
        // Everything laid out so far fits and the run has more items. Nothing has been recorded
        // yet, so this layout is dropped and one twice as long is tried.
        if (next == end && end < runEnd) {
            want *= 2;  // the first page is not full yet
            continue;
        }
        const int pages = std::max(text->pageCount(), 1);
        if (next == end && pages > 1 && end - 1 > first) {
            // Only the last item can run past the first page here: it starts the next page whole.
            m_slices.push_back({index, 0, placed[end - 1 - first].Top + 1});
            next = end - 1;
        } else if (next == end) {
            // The run's end on this document's pages (an item taller than a page runs over several).
            for (int page = 0; page < pages; ++page)
                m_slices.push_back({index, page});
        } else {
            // With a page height of 1056, a next item at 2200 starts on document page 2, so pages
            // 0 and 1 are taken whole.
            const int lastPage = static_cast<int>(placed[next - first].Top / m_pageHeight);
            const std::size_t before = next - 1;
            // True when the previous item reaches into the body of that page. In the example above
            // the limit is 2 * 1056 + 76 = 2188.
            const bool runsOver = placed[before - first].Bottom > lastPage * m_pageHeight + kBodyTop;
            if (runsOver && before > first && placed[before - first].Top < m_pageHeight) {
                // The item before it would be split over the page break: it starts the next page
                // whole, as a paragraph at the bottom margin moves on.
                m_slices.push_back({index, 0, placed[before - first].Top + 1});
                next = before;
            } else {
                // Pages up to the one the next item starts on; that one only down to where it
                // starts when the item before it, taller than a page, runs onto it.
                for (int page = 0; page < lastPage; ++page)
                    m_slices.push_back({index, page});
                if (runsOver) m_slices.push_back({index, lastPage, placed[next - first].Top});
            }
            m_guess = next - first + (next - first) / 4 + 4;
        }
        for (std::size_t i = first; i < next; ++i) {
            // An item counts for the page it starts on. The cap below keeps the result within the
            // slices recorded so far.
            const int page = static_cast<int>(std::max(0.0, placed[i - first].Top) / m_pageHeight);
            m_itemPage.push_back(std::min(pageBase + page, static_cast<int>(m_slices.size()) - 1));
        }
        m_documents.push_back(std::move(text));
        m_grids.push_back(std::move(grids));
        m_next = next;
        m_complete = next >= count;
        return;
    }
}

// Pages count from 0, so this stops once the list holds more than page entries, or earlier when
// the items run out.
void ReportPages::MakePagesUntil(int page) const {
    while (!m_empty && !m_complete && static_cast<int>(m_slices.size()) <= page)
        MakeNextPages();
}

// Lays out the whole report the first time; later calls only read the cache.
int ReportPages::PageCount() const {
    if (m_empty) return 0;
    MakePagesUntil(std::numeric_limits<int>::max());
    return static_cast<int>(m_slices.size());
}

bool ReportPages::IsLastPage(int page) const {
    MakePagesUntil(page);
    // Pages still to make always hold an item, so only a complete list has a last page.
    return m_complete && page == static_cast<int>(m_slices.size()) - 1;
}

int ReportPages::DocumentCount() const {
    PageCount();
    return static_cast<int>(m_documents.size());
}

// The reference points into this object and lives no longer than it does. An index out of range
// throws std::out_of_range.
const QTextDocument& ReportPages::Document(int index) const {
    PageCount();
    return *m_documents.at(static_cast<std::size_t>(index));
}

// Each table row counts as one item. Needs no layout.
int ReportPages::ItemCount() const {
    return static_cast<int>(m_items.size());
}

int ReportPages::PageOfItem(int item) const {
    PageCount();
    return m_itemPage.at(static_cast<std::size_t>(item));
}

// Reads the items, not the layout: each paragraph and each table cell ends with a line break, and
// the header and footer are left out.
QString ReportPages::PlainText() const {
    QString all;
    for (const Item& item : m_items) {
        if (!item.IsRow) {
            all += item.Text + QLatin1Char('\n');
            continue;
        }
        for (const QString& cell :
             m_tables[static_cast<std::size_t>(item.TableIndex)].Rows[static_cast<std::size_t>(item.Row)])
            all += cell + QLatin1Char('\n');
    }
    return all;
}

// Everything is drawn in 96 dpi pixels and scaled to the device, by 6.25 at 600 dpi. The header
// and footer do not depend on the page number, so a page outside the report shows just those.
void ReportPages::PaintPage(QPainter& painter, int page, double dpiX, double dpiY) const {
    painter.save();
    painter.scale(dpiX / 96.0, dpiY / 96.0);
    painter.fillRect(QRectF(0, 0, m_pageWidth, m_pageHeight), Qt::white);

    // Header and footer in the document's font at the header size.
    // Pixels, not points: the painter is already scaled from 96 dpi to the device.
    QFont band(m_fontName);
    // Rounded to the nearest whole pixel: 20 points are 26.67 and become 27.
    band.setPixelSize(static_cast<int>(m_headerSize * 96.0 / 72.0 + 0.5));
    band.setBold(true);
    painter.setFont(band);
    painter.setPen(Qt::black);
    const double left = Px(ReportDocument::MarginLeft);
    const double width = m_pageWidth - left - m_marginRight;
    const double bandHeight = m_headerSize * 96.0 / 72.0 * 1.4;
    // The three parts share one box and differ only in alignment, so an empty part does not shift
    // the others.
    auto drawBand = [&](const QString& text, double top) {
        const HeaderParts parts = SplitHeader(text.toStdString());
        const QRectF box(left, top, width, bandHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(parts.Left));
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(parts.Centre));
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(parts.Right));
    };
    // At 20 points the band is 37.33 high and starts at 76 - 37.33 - 8 = 30.67. A very large
    // header size stops at the top of the page.
    drawBand(m_header, std::max(0.0, kBodyTop - bandHeight - 8));
    drawBand(m_footer, m_pageHeight - m_marginBottom - bandHeight * 0.2);

    MakePagesUntil(page);
    if (page >= 0 && page < static_cast<int>(m_slices.size())) {
        const Slice& slice = m_slices[static_cast<std::size_t>(page)];
        const QTextDocument& text = *m_documents[static_cast<std::size_t>(slice.DocumentIndex)];
        painter.save();
        const double top = slice.DocumentPage * m_pageHeight;
        // A slice of page 2 cut at 2200, with pages 1056 high, starts at 2112 and is 88 high. An
        // infinite ClipBottom leaves the full page height.
        const QRectF clip(0, top, m_pageWidth, std::min(m_pageHeight, slice.ClipBottom - top));
        // Moves the document page to the top of the painted page. The clip is set after this, so
        // it is given in document coordinates like the grids.
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        // The default palette is the application's, whose text colour may be light under a dark
        // theme.
        context.palette.setColor(QPalette::Text, Qt::black);
        text.documentLayout()->draw(&painter, context);
        // Table lines, within the page's body (a row taller than a page runs over several).
        const double bodyBottom = top + m_pageHeight - text.rootFrame()->frameFormat().bottomMargin();
        // One pixel more above and below, so that lines lying on the edge of the body are not cut
        // off.
        const QRectF body(0, top + kBodyTop - 1, m_pageWidth, bodyBottom - top - kBodyTop + 2);
        painter.setClipRect(body, Qt::IntersectClip);
        for (const Grid& grid : m_grids[static_cast<std::size_t>(slice.DocumentIndex)]) {
            const double gridLeft = grid.X.front(), gridWidth = grid.X.back() - grid.X.front();
            for (const auto& [rowTop, rowBottom] : grid.Rows) {
                // The grids cover all pages of the document, so rows outside this slice are
                // skipped.
                if (rowBottom < clip.top() || rowTop > clip.bottom()) continue;
                // Each line is one pixel thick and centred on its edge; the extra pixel of length
                // closes the corners.
                painter.fillRect(QRectF(gridLeft - 0.5, rowTop - 0.5, gridWidth + 1, 1), Qt::black);
                painter.fillRect(QRectF(gridLeft - 0.5, rowBottom - 0.5, gridWidth + 1, 1), Qt::black);
                for (double x : grid.X)
                    painter.fillRect(QRectF(x - 0.5, rowTop - 0.5, 1, rowBottom - rowTop + 1), Qt::black);
            }
        }
        // Drops the shift and the clip, as the logo's rectangle is measured from the top of the
        // page.
        painter.restore();
    }

    if (m_hasLogo && IsLastPage(page)) painter.drawImage(m_logoRect, m_logo);
    painter.restore();
}

// Returns false when the device cannot be opened, a new page fails or the painter cannot finish.
// On an early return the painter's destructor ends the painting.
bool ReportPages::Print(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int pages = PageCount();
    for (int page = 0; page < pages; ++page) {
        // The device opens with its first page ready, so a new one is needed only between pages.
        if (page > 0 && !device.newPage()) return false;
        PaintPage(painter, page, device.logicalDpiX(), device.logicalDpiY());
    }
    return painter.end();
}

// At 96 dpi a page of 12240 by 15840 twips gives 816 by 1056 pixels, at 192 dpi twice that each
// way; fractions are dropped. The same dpi goes to PaintPage, so the content fills the image.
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
