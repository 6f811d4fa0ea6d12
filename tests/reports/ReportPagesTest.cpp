#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextBlock>
#include <algorithm>

#include "ReportFixtures.h"
#include "reports/ReportPages.h"

namespace ovanta {
namespace {

using test::SampleContext;

// A narrow two-column table of n rows, so that the logo's corner stays clear of it.
ReportDocument NarrowReport(int rows) {
    DiyStatsSnapshot s;
    s.ColumnWidths = {1000, 1000};
    s.Cells.push_back({"Trip", "Won"});
    for (int i = 0; i < rows; ++i)
        s.Cells.push_back({"Trip " + std::to_string(i), std::to_string(i * 3)});
    ReportDocument doc(12240, 15840);
    ResetReportDefaults(doc);
    BuildDiyStatsReport(doc, s, SampleContext());
    ReportLogo(doc, SampleContext());
    doc.EndReport();
    return doc;
}

bool HasLogoGreen(const QImage& page, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() < 40 && c.green() > 90 && c.green() < 150 && c.blue() < 90) return true;
        }
    return false;
}

bool HasInk(const QImage& page, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (page.pixelColor(x, y).lightness() < 128) return true;
    return false;
}

TEST(ReportPages, LongTableRunsOverPagesWithBandsOnEachAndTheLogoOnTheLast) {
    const ReportPages pages(NarrowReport(150), DrawReportLogo());
    const int count = pages.PageCount();
    ASSERT_GE(count, 3);
    // At 96 dpi a pixel is 15 twips: the logo stands in the bottom right corner inside the margins.
    const QRect logo((12240 - 770 - 2250 - 100) / 15, (15840 - 770 - 840 - 100) / 15, 150, 56);
    for (int page = 0; page < count; ++page) {
        const QImage image = pages.PageImage(page, 96);
        EXPECT_TRUE(HasInk(image, QRect(96, 20, 12240 / 15 - 150, 50))) << "header on page " << page;
        EXPECT_TRUE(HasInk(image, QRect(96, (15840 - 770) / 15 - 5, 12240 / 15 - 150, 40)))
            << "footer " << page;
        EXPECT_EQ(HasLogoGreen(image, logo), page == count - 1) << "logo on page " << page;
    }
}

// Two installed fonts whose line heights differ, so that the test does not depend on which font
// the system gives for the report's own.
std::vector<QString> FontsOfDifferentMetrics() {
    std::vector<QString> chosen;
    std::vector<double> spacings;
    for (const QString& family : QFontDatabase::families()) {
        QFont font(family);
        font.setPointSizeF(16);
        const double spacing = QFontMetricsF(font).lineSpacing();
        if (std::find(spacings.begin(), spacings.end(), spacing) != spacings.end()) continue;
        chosen.push_back(family);
        spacings.push_back(spacing);
        if (chosen.size() == 2) break;
    }
    return chosen;
}

// No paragraph reaches into the band between the body and the footer, whatever the font and size.
TEST(ReportPages, ParagraphsNeverStraddleAPageBreak) {
    const std::vector<QString> fonts = FontsOfDifferentMetrics();
    ASSERT_EQ(fonts.size(), 2u);
    // At 96 dpi: the body ends 770 twips and the footer's 20 points above the paper's bottom; the
    // footer's band starts a little lower.
    const int bodyBottom = static_cast<int>((15840 - 770) / 15.0 - 20 * 96.0 / 72.0);
    const QRect band(96, bodyBottom + 2, 12240 / 15 - 2 * 96, 14);
    for (const QString& font : fonts) {
        for (double size : {9.0, 11.5, 13.0, 16.0, 19.5}) {
            SCOPED_TRACE(font.toStdString() + " " + std::to_string(size));
            ReportDocument doc;
            ResetReportDefaults(doc);
            doc.StartReport();
            doc.SetFontName(font.toStdString());
            doc.SetFontSize(size);
            for (int i = 0; i < 160; ++i)
                doc.PrintParagraph("Line " + std::to_string(i) + (i % 7 == 3 ? std::string(220, 'w') : ""));
            doc.EndReport();
            const ReportPages pages(doc, {});
            ASSERT_GT(pages.PageCount(), 1);
            for (int page = 0; page < pages.PageCount(); ++page)
                EXPECT_FALSE(HasInk(pages.PageImage(page, 96), band)) << "page " << page;
            for (int item = 1; item < pages.ItemCount(); ++item)
                EXPECT_GE(pages.PageOfItem(item), pages.PageOfItem(item - 1));
        }
    }
}

// Pages are laid out one at a time: every paragraph and row still lands on exactly one page, in
// order, no page is left empty, and the page count does not depend on which page is asked first.
TEST(ReportPages, EachItemLandsOnOnePageInOrder) {
    ReportDocument doc;
    ResetReportDefaults(doc);
    doc.StartReport();
    doc.PrintParagraph("Before");
    ReportTable table;
    table.Columns = {{'<', 1500}, {'>', 1500}};
    for (int i = 0; i < 500; ++i)
        table.Rows.push_back({"Row " + std::to_string(i), i == 250 ? std::string(3000, 'W') : "x"});
    doc.PrintTable(table);
    doc.PrintParagraph("After");
    doc.NewReportPage();
    doc.PrintParagraph("Own page");
    doc.EndReport();

    const ReportPages lastFirst(doc, {});
    lastFirst.PageImage(5, 30);  // asking for a later page first makes the ones before it
    const ReportPages pages(doc, {});
    const int count = pages.PageCount();
    ASSERT_GT(count, 8);
    EXPECT_EQ(lastFirst.PageCount(), count);
    ASSERT_EQ(pages.ItemCount(), 503);
    std::vector<int> itemsOnPage(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < pages.ItemCount(); ++i) {
        const int page = pages.PageOfItem(i);
        ASSERT_GE(page, 0);
        ASSERT_LT(page, count);
        if (i > 0) {
            EXPECT_GE(page, pages.PageOfItem(i - 1)) << "item " << i;
        }
        EXPECT_EQ(lastFirst.PageOfItem(i), page) << "item " << i;
        ++itemsOnPage[static_cast<std::size_t>(page)];
    }
    EXPECT_EQ(itemsOnPage.back(), 1) << "the page break gives the last paragraph a page of its own";
    EXPECT_GT(pages.PageOfItem(252), pages.PageOfItem(250)) << "the tall row pushes the next rows on";
    // Row 250 (item 251) is taller than a page: only its continuation pages start no item.
    for (int page = 0; page < count; ++page)
        if (itemsOnPage[static_cast<std::size_t>(page)] == 0) {
            EXPECT_GT(page, pages.PageOfItem(251));
            EXPECT_LT(page, pages.PageOfItem(252));
        }
    EXPECT_TRUE(pages.PlainText().contains(QStringLiteral("Row 499")));
}

TEST(ReportPages, BadInputGivesSoundPages) {
    // A grid of its heading row only, and one with huge cells and the notation's marks.
    SessionStatsSnapshot headingOnly{"Summary", {{"Hand", "Won"}}};
    const auto a = BuildReport(ReportType::ReportSessionStats, headingOnly, SampleContext());
    EXPECT_EQ(ReportPages(a, DrawReportLogo()).PageCount(), 1);

    LogSheetSnapshot huge;
    huge.Cells = {std::vector<std::string>(15, "Title"), std::vector<std::string>(15, std::string(2000, 'W')),
                  std::vector<std::string>(15, "|;<script>")};
    const auto b = BuildReport(ReportType::ReportLogSpreadSheet, huge, SampleContext());
    const ReportPages pages(b, DrawReportLogo());
    EXPECT_GE(pages.PageCount(), 1);
    EXPECT_FALSE(pages.PageImage(pages.PageCount() - 1, 50).isNull());
    EXPECT_TRUE(pages.PlainText().contains(QStringLiteral("|;<script>")));

    // A report that was never started has no pages.
    EXPECT_EQ(ReportPages(ReportDocument(), {}).PageCount(), 0);
}

}  // namespace
}  // namespace ovanta
