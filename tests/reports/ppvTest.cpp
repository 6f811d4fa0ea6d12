#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include "ReportSamples.h"
#include "base/Clock.h"
#include "base/ImmediateWaits.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "reports/ReportPages.h"
#include "reports/ReportTools.h"
#include "reports/ppv.h"
#include "shell/Services.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace ovanta {
namespace {

// Where a person finds the reports to look at; empty when the variable is not set.
QString OutputFile(const std::string& name) {
    const QString folder = qEnvironmentVariable("OVANTA_TEST_OUTPUT");
    if (folder.isEmpty()) return {};
    // Creates missing parent folders too, so the caller can save straight away. The returned path
    // has no extension unless the name brings one.
    QDir().mkpath(folder + QStringLiteral("/reports"));
    return folder + QStringLiteral("/reports/") + QString::fromStdString(name);
}

class PrintPreview : public ::testing::Test {
  protected:
    PrintPreview() : services(game, test::TestServiceChoices(data.Path())) {
        // Has to come before any window opens: message boxes are then answered without a user and
        // kept in the list that Messages reads.
        services.Messages.InstallTestAnswers();
        game.Player().PlayerName.Assign("Ann Lee");
        // A fixed wall time, handed to each window through its seams, keeps the output independent
        // of when the test runs.
        clock.SetWall(std::chrono::system_clock::from_time_t(1797210000));
    }

    // A preview over a sample, printing into pdf and saving HTML as htm (empty: cancel).
    std::unique_ptr<ppv> Open(ReportType type, ReportSnapshot snapshot, QString pdf = {},
                              std::filesystem::path htm = {}) {
        ppv::Seams seams;
        seams.Time = &clock;
        // An empty path plays the user cancelling the dialog. Otherwise the printer is switched to
        // PDF output, so no real printer is needed. The path is captured by value because the
        // window calls this after Open has returned.
        seams.ChoosePrinter = [this, pdf](QPrinter& printer, QWidget*) {
            ++printDialogs;
            if (pdf.isEmpty()) return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        // No value means the user cancelled. Any other path is returned unchecked, which lets a
        // test name a folder that does not exist.
        seams.AskHtmlFile = [htm](QWidget*,
                                  const std::filesystem::path&) -> std::optional<std::filesystem::path> {
            if (htm.empty()) return std::nullopt;
            return htm;
        };
        seams.OpenUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        // The window gets a function, not the data, and may ask again for each build. It always
        // receives the same snapshot, while modesSeen records the preview mode at the time of
        // asking.
        ReportRequest request{type, [this, snapshot] {
                                  ++snapshots;
                                  if (window) modesSeen.push_back(window->ReportPreviewMode());
                                  return snapshot;
                              }};
        auto w = std::make_unique<ppv>(game, services, request, nullptr, std::move(seams));
        window = w.get();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    // Texts of all boxes shown since the fixture was built, oldest first. Nothing clears them
    // between two windows of one test.
    std::vector<QString> Messages() const {
        std::vector<QString> texts;
        for (const auto& box : services.Messages.ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // The services are constructed from this folder's path, so it must be declared before them.
    ovanta::testing::TempFolder data;
    Game game;
    Services services;
    ManualClock clock;
    ppv* window = nullptr;
    int printDialogs = 0;
    int snapshots = 0;
    std::vector<std::int16_t> modesSeen;
    std::vector<QUrl> opened;
};

// The preview widget does not offer its scroll area directly, so it is looked up among the
// children. The result is null when there is none, which the caller has to check.
QGraphicsView* PageScroller(ppv& w) {
    return w.PageView()->findChild<QGraphicsView*>();
}

TEST_F(PrintPreview, ZoomCentresOrScrollsThePage) {
    auto w = Open(ReportType::ReportSessionStats, SessionStatsSnapshot{"Summary", test::StatsGridOf(8, 14)});
    EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cmbZoom"))->currentText(), QStringLiteral("50"));
    test::SaveScreenshot(*w, QStringLiteral("reports/ppv"));
    QGraphicsView* view = PageScroller(*w);
    ASSERT_NE(view, nullptr);
    w->SetZoom(35);
    // The scroll bars get their new ranges when pending layout events run, so they are read only
    // after this.
    QApplication::processEvents();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    w->SetZoom(200);
    QApplication::processEvents();
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
}

TEST_F(PrintPreview, OrientationChangeRebuildsForTheNewPage) {
    // Index 8 is the shuffle description in the sample list. Both this and the type passed beside
    // it must change if that order does.
    auto w = Open(ReportType::ReportShuffleSteps, test::AllReportSamples()[8].Snapshot);
    const int builds = w->BuildCount();
    EXPECT_EQ(w->Orientation(), 0);
    EXPECT_LT(w->Document().PageWidth(), w->Document().PageHeight());
    // Changing the index sends the same signal as a choice by the user. The build count need only
    // grow, so more than one rebuild is allowed.
    w->findChild<QComboBox*>(QStringLiteral("cmbOrientation"))->setCurrentIndex(1);
    EXPECT_GT(w->BuildCount(), builds);
    EXPECT_GT(w->Document().PageWidth(), w->Document().PageHeight());
    test::SaveScreenshot(*w, QStringLiteral("reports/ppv-landscape"));
}

TEST_F(PrintPreview, SpreadSheetOpensInLandscape) {
    auto w = Open(ReportType::ReportLogSpreadSheet, test::LogSheetOf(3));
    EXPECT_EQ(w->Orientation(), 1);
    EXPECT_GT(w->Document().PageWidth(), w->Document().PageHeight());
}

TEST_F(PrintPreview, PrintWritesAPdfAndGoesBackToThePreviewMode) {
    const std::filesystem::path pdf = data.Path() / "report.pdf";
    auto w = Open(ReportType::ReportCountingDrills, test::SampleCountingDrill(),
                  QString::fromStdString(pdf.string()));
    // Forgets the builds made for the screen while opening, so that only those caused by the
    // button remain.
    modesSeen.clear();
    w->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    EXPECT_EQ(modesSeen, (std::vector<std::int16_t>{0}));  // the print build asked the window afresh
    // Mode 0 holds only while printing; -1 is the screen preview, and the window must be back in
    // it afterwards.
    EXPECT_EQ(w->ReportPreviewMode(), -1);
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->isEnabled());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PrintPreview, APrinterThatCannotStartIsReported) {
    // The dialog is accepted here, but the PDF's folder is never created, so the failure comes
    // when printing starts.
    const QString nowhere = QString::fromStdString((data.Path() / "no-such-folder" / "x.pdf").string());
    auto w = Open(ReportType::ReportCountingDrills, test::SampleCountingDrill(), nowhere);
    w->Print();
    EXPECT_EQ(Messages(), (std::vector<QString>{QStringLiteral("The report could not be printed.")}));
    EXPECT_EQ(w->ReportPreviewMode(), -1);
}

TEST_F(PrintPreview, HtmlWritesTheEscapedFileAndOpensIt) {
    const std::filesystem::path htm = data.Path() / "out" / "report.htm";
    std::filesystem::create_directories(htm.parent_path());
    LogSheetSnapshot s = test::LogSheetOf(2);
    // Row 0 holds the headings, so this is the first cell of the first hand.
    s.Cells[1][0] = "<script>alert(1)</script>";
    auto w = Open(ReportType::ReportLogSpreadSheet, s, {}, htm);
    w->findChild<QPushButton*>(QStringLiteral("cmdHTML"))->click();
    EXPECT_EQ(printDialogs, 0);  // no paper
    QFile file(QString::fromStdString(htm.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // The picture is embedded in the page as base64 data, so the HTML file needs no image file
    // next to it.
    EXPECT_TRUE(html.contains("data:image/png;base64,"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(QString::fromStdString(htm.string())));
    EXPECT_EQ(w->ReportPreviewMode(), -1);
}

TEST_F(PrintPreview, CancelledOrUnwritableHtmlOpensNothing) {
    auto w = Open(ReportType::ReportShuffleSteps, test::AllReportSamples()[8].Snapshot);
    // Open was given no HTML path, so the file question answers with a cancel.
    w->ExportHtml();
    EXPECT_EQ(Messages(), (std::vector<QString>{QStringLiteral("Canceled")}));

    const std::filesystem::path bad = data.Path() / "missing" / "r.htm";
    auto u = Open(ReportType::ReportShuffleSteps, test::AllReportSamples()[8].Snapshot, {}, bad);
    u->ExportHtml();
    // The list still holds "Canceled" from the first window, so only the last text belongs to this
    // one.
    EXPECT_EQ(Messages().back(), QStringLiteral("The HTML file could not be written."));
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_TRUE(opened.empty());
}

TEST_F(PrintPreview, TypeWithoutBuilderOpensEmpty) {
    auto w = Open(ReportType::ReportShuffleVideo, ReportSnapshot{}, QStringLiteral("x.pdf"));
    EXPECT_EQ(w->Pages().PageCount(), 0);
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->isEnabled());
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdHTML"))->isEnabled());
    w->Print();
    w->ExportHtml();
    EXPECT_EQ(printDialogs, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(PrintPreview, RegisteredOpenerFillsTheServices) {
    // A std::function tests false while empty, so this proves that the registration below is what
    // fills it.
    EXPECT_FALSE(services.Reports);
    RegisterReportTools(game, services);
    EXPECT_TRUE(services.Reports);
}

// Every report as a PDF, an HTML page and a picture of its first page, for a person to look at.
TEST_F(PrintPreview, EveryReportPrintsAndSaves) {
    std::vector<test::ReportSample> samples = test::AllReportSamples();
    for (const test::ReportSample& sample : samples) {
        // Without the output folder both files go to the temporary folder and the picture is
        // skipped; the checks are the same either way.
        const QString base = OutputFile(sample.Name);
        const QString pdf = base.isEmpty()
                                ? QString::fromStdString((data.Path() / (sample.Name + ".pdf")).string())
                                : base + QStringLiteral(".pdf");
        const std::filesystem::path htm =
            base.isEmpty() ? data.Path() / (sample.Name + ".htm")
                           : std::filesystem::path((base + QStringLiteral(".htm")).toStdString());
        auto w = Open(sample.Type, sample.Snapshot, pdf, htm);
        // Ends the whole test at the first report without pages, since printing it would prove
        // nothing. The sample's name tells which one it was.
        ASSERT_GE(w->Pages().PageCount(), 1) << sample.Name;
        w->Print();
        w->ExportHtml();
        EXPECT_TRUE(QFile::exists(pdf)) << sample.Name;
        EXPECT_TRUE(std::filesystem::exists(htm)) << sample.Name;
        if (!base.isEmpty()) w->Pages().PageImage(0, 100).save(base + QStringLiteral(".png"));
    }
    // Covers all the samples at once: a failed print or export would have left a message box.
    EXPECT_TRUE(Messages().empty());

    // The last pages of a spread sheet and of an answer log that run over several pages.
    struct Last {
        const char* name;
        ReportType type;
        ReportSnapshot snapshot;
    };
    for (const Last& last :
         {Last{"log-spread-sheet-last", ReportType::ReportLogSpreadSheet, test::LogSheetOf(90)},
          Last{"flash-card-drills-last", ReportType::ReportFlashCardDrills, test::FlashOf(150)}}) {
        // Laid out as the printer gets them: the preview widget would paint every page again.
        ReportContext context = test::SampleContext(0);
        // Swapping width and height gives the landscape page that the spread sheet also opens with
        // in the preview.
        if (last.type == ReportType::ReportLogSpreadSheet) std::swap(context.PageWidth, context.PageHeight);
        const ReportPages pages(BuildReport(last.type, last.snapshot, context), DrawReportLogo());
        // Guards the purpose of these two cases: if the sample fitted on one page, the picture
        // below would not show a last page of several. Pages count from 0, hence the minus 1.
        EXPECT_GT(pages.PageCount(), 1) << last.name;
        const QString base = OutputFile(last.name);
        if (!base.isEmpty()) pages.PageImage(pages.PageCount() - 1, 100).save(base + QStringLiteral(".png"));
    }
}

}  // namespace
}  // namespace ovanta
