/*
 * Runs the print preview dialog: it builds a report document from the requesting window's
 * snapshot, lays it out into pages and paints these into Qt's preview widget. Showing,
 * reactivation and a change of orientation go through BuildReport, which replaces the stored
 * document and pages. Print and ExportHtml build a document of their own through BuildFor and
 * leave the preview's one alone. The combo boxes and the public commands share one path, since a
 * command moves its combo and the combo's signal calls the command back. m_loading holds off
 * builds until the constructor is done.
 */
#include "reports/ppv.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "base/Clock.h"
#include "game/Game.h"
#include "platform/QtPath.h"
#include "platform/WebPageOpener.h"
#include "reports/ReportHtml.h"
#include "reports/ReportPages.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

// Percentages in the order of the combo's entries: the combo's index is used directly as an index
// here.
const int kZooms[] = {35, 50, 75, 100, 150, 200};

QLabel* Strip(const QString& text, const QString& name) {
    auto* strip = new QLabel(text);
    strip->setObjectName(name);
    strip->setFixedHeight(20);
    strip->setAutoFillBackground(true);
    return strip;
}

// The page in twips for a printer's paper and orientation.
QSize PageTwips(const QPrinter& printer) {
    const QRectF points = printer.pageLayout().fullRect(QPageLayout::Point);
    // A point is 20 twips, so Letter paper of 612 x 792 points gives 12240 x 15840. Adding 0.5
    // rounds to the nearest twip instead of cutting.
    return {static_cast<int>(points.width() * 20 + 0.5), static_cast<int>(points.height() * 20 + 0.5)};
}

}  // namespace

QString ppv::DateLine(const Clock& clock) {
    const LocalTime t = clock.LocalNow();
    const QDate date(t.Year, t.Month, t.Day);
    const QTime time(t.Hour, t.Minute);
    // A default-made QLocale follows the application's default locale, so the date's wording
    // varies with it while the time's pattern below is fixed.
    const QLocale locale;
    return locale.toString(date, QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(time, QStringLiteral("h:mm AP"));
}

ppv::ppv(Game& game, Services& services, ReportRequest request, QWidget* parent, Seams seams)
    : QDialog(parent),
      m_game(game),
      m_services(services),
      m_request(std::move(request)),
      m_seams(std::move(seams)),
      m_opener(std::make_unique<WebPageOpener>(services.Notices, services.DataFolder)),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::ScreenResolution)),
      m_document(std::make_unique<ReportDocument>()),
      m_logo(DrawReportLogo()) {
    setObjectName(QStringLiteral("ppv"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(684, 508);
    // The clock is filled in here because BuildFor dereferences it without a check.
    if (!m_seams.Time) m_seams.Time = &SystemClock();
    if (m_seams.OpenUrl) m_opener->SetUrlHandler(m_seams.OpenUrl);
    m_hasBuilder = HasReportBuilder(m_request.Type);
    // Pages of the still empty document, so that Pages() and PaintPreview have an object to work
    // on before the first build.
    m_pages = std::make_unique<ReportPages>(*m_document, m_logo);

    // With the full page set, the painter's origin is the corner of the paper and not of the
    // printable area, which is what PaintPage expects.
    m_previewPrinter->setFullPage(true);
    // The spread sheet is wide: it opens in landscape; every other report in portrait.
    m_orientation = m_request.Type == ReportType::ReportLogSpreadSheet ? 1 : 0;
    m_previewPrinter->setPageOrientation(m_orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);

    VSP = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    VSP->setObjectName(QStringLiteral("VSP"));
    VSP->setViewMode(QPrintPreviewWidget::AllPagesView);  // pages are reached by scrolling
    connect(VSP, &QPrintPreviewWidget::paintRequested, this, &ppv::PaintPreview);

    cmbOrientation = new QComboBox;
    cmbOrientation->setObjectName(QStringLiteral("cmbOrientation"));
    cmbOrientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    cmbZoom = new QComboBox;
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    for (int z : kZooms)
        cmbZoom->addItem(QString::number(z));
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdHTML = button("cmdHTML", QStringLiteral("&HTML"));
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"));
    cmdExit = button("cmdExit", QStringLiteral("E&xit"));

    auto* orientationLabel = new QLabel(QStringLiteral("&Orientation:"));
    orientationLabel->setBuddy(cmbOrientation);
    auto* zoomLabel = new QLabel(QStringLiteral("&Zoom:"));
    zoomLabel->setBuddy(cmbZoom);

    auto* controls = new QVBoxLayout;
    controls->addWidget(Strip(QStringLiteral("     Controls"), QStringLiteral("WebBar(4)")));
    controls->addWidget(orientationLabel);
    controls->addWidget(cmbOrientation);
    controls->addWidget(zoomLabel);
    controls->addWidget(cmbZoom);
    controls->addSpacing(12);
    controls->addWidget(cmdHTML);
    controls->addWidget(cmdPrint);
    controls->addStretch(1);
    controls->addWidget(cmdExit);

    auto* view = new QVBoxLayout;
    view->addWidget(Strip(QStringLiteral("     Print Preview Window"), QStringLiteral("WebBar(0)")));
    view->addWidget(VSP, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(view, 1);
    auto* side = new QWidget;
    side->setFixedWidth(130);
    side->setLayout(controls);
    layout->addWidget(side);

    StyleForm(*this, m_services.Look, m_game.Player());

    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) SetZoom(kZooms[i]);
    });
    connect(cmbOrientation, &QComboBox::currentIndexChanged, this, [this](int i) { SetOrientation(i); });
    connect(cmdPrint, &QPushButton::clicked, this, &ppv::Print);
    connect(cmdHTML, &QPushButton::clicked, this, &ppv::ExportHtml);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    // The signals are connected by now, so this reaches SetZoom and sets the view. The next line
    // does the same for a landscape start, where SetOrientation stops before building because
    // m_loading is still true; for portrait the index is 0 already and no signal comes.
    cmbZoom->setCurrentIndex(1);  // 50
    cmbOrientation->setCurrentIndex(m_orientation);
    m_loading = false;
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares some of them.
ppv::~ppv() = default;

void ppv::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_justShown = true;
    BuildReport();
}

bool ppv::event(QEvent* event) {
    // Coming back to the window (after a message, say) builds the report again.
    if (event->type() == QEvent::WindowActivate && !m_loading && m_builds > 0) {
        if (!m_justShown) BuildReport();
        m_justShown = false;
    }
    return QDialog::event(event);
}

// Returns a new document and stores nothing, so print and export can call it without disturbing
// the preview. The callers pass mode -1 for the preview and 0 for a printer or HTML file; the page
// size is in twips.
ReportDocument ppv::BuildFor(std::int16_t mode, int pageWidth, int pageHeight) const {
    ReportContext context;
    context.PlayerName = m_game.Player().PlayerName.Raw();
    context.LogScope = m_game.Player().CurrentLogScope;
    context.DateLine = DateLine(*m_seams.Time).toStdString();
    context.PageWidth = pageWidth;
    context.PageHeight = pageHeight;
    context.ReportPreviewMode = mode;
    context.LogoWidthPixels = m_logo.width();
    context.LogoHeightPixels = m_logo.height();
    // Every build asks the window afresh.
    const ReportSnapshot snapshot = m_request.Snapshot ? m_request.Snapshot() : ReportSnapshot{};
    // The namespace is spelled out because the member BuildReport would otherwise hide the free
    // function.
    return ovanta::BuildReport(m_request.Type, snapshot, context);
}

void ppv::BuildReport() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetControlsEnabled(false);
    const QSize page = PageTwips(*m_previewPrinter);
    m_document = std::make_unique<ReportDocument>(BuildFor(-1, page.width(), page.height()));
    m_pages = std::make_unique<ReportPages>(*m_document, m_logo);
    ++m_builds;
    // This emits paintRequested, and PaintPreview then reads m_pages, so the new document and
    // pages must be in place before it.
    VSP->updatePreview();
    SetControlsEnabled(true);
    QApplication::restoreOverrideCursor();
}

void ppv::PaintPreview(QPrinter* printer) {
    // Checked before the painter begins, so nothing is started on the printer when there are no
    // pages.
    if (m_pages->PageCount() == 0) return;
    QPainter painter;
    if (!painter.begin(printer)) return;
    for (int page = 0; page < m_pages->PageCount(); ++page) {
        // A new sheet is asked for between pages and not after the last one, which would add a
        // blank sheet.
        if (page > 0) printer->newPage();
        m_pages->PaintPage(painter, page, printer->logicalDpiX(), printer->logicalDpiY());
    }
}

void ppv::SetControlsEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmbZoom, cmbOrientation, cmdExit})
        w->setEnabled(on);
    // A report without a builder has nothing to print or save.
    cmdPrint->setEnabled(on && m_hasBuilder);
    cmdHTML->setEnabled(on && m_hasBuilder);
}

void ppv::SetZoom(int percent) {
    const int index = cmbZoom->findText(QString::number(percent));
    // A call from code with a listed zoom only moves the combo; its signal calls again with the
    // index matching, and that call sets the view. A percentage not in the list, say 120, finds no
    // index and goes straight to the view as 1.2, leaving the combo as it was.
    if (index >= 0 && cmbZoom->currentIndex() != index) {
        cmbZoom->setCurrentIndex(index);  // comes back here
        return;
    }
    VSP->setZoomMode(QPrintPreviewWidget::CustomZoom);
    VSP->setZoomFactor(percent / 100.0);
}

void ppv::SetOrientation(int orientation) {
    // Also catches the -1 a combo box reports when nothing is selected.
    if (orientation < 0 || orientation > 1) return;
    if (cmbOrientation->currentIndex() != orientation) {
        cmbOrientation->setCurrentIndex(orientation);  // comes back here
        return;
    }
    m_orientation = orientation;
    const auto o = orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Must come before BuildReport, which reads the page size back from this printer.
    m_previewPrinter->setPageOrientation(o);
    if (m_loading) return;
    VSP->setOrientation(o);
    BuildReport();
}

void ppv::Print() {
    if (!m_hasBuilder) return;
    // A printer of its own at high resolution; the preview's printer works at screen resolution
    // and keeps its settings whatever is chosen in the dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageOrientation(m_orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const bool chosen = m_seams.ChoosePrinter ? m_seams.ChoosePrinter(printer, this) : [&] {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!chosen) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetControlsEnabled(false);
    m_previewMode = 0;
    // Read after the dialog, because the user may have changed paper or orientation there. The
    // report is then laid out for that paper, not for the preview's.
    const QSize page = PageTwips(printer);
    const ReportDocument doc = BuildFor(0, page.width(), page.height());
    printer.setDocName(QString::fromStdString(doc.ReportName()));
    const bool printed = ReportPages(doc, m_logo).Print(printer);
    m_previewMode = -1;
    SetControlsEnabled(true);
    QApplication::restoreOverrideCursor();
    // Shown only after the cursor and the controls are restored, so the message does not appear
    // under the wait cursor.
    if (!printed) m_services.Notices.ShowMessage(QStringLiteral("The report could not be printed."), this);
}

void ppv::ExportHtml() {
    if (!m_hasBuilder) return;
    const std::optional<std::filesystem::path> file = m_seams.AskHtmlFile
                                                          ? m_seams.AskHtmlFile(this, m_services.DataFolder)
                                                          : [&]() -> std::optional<std::filesystem::path> {
        QFileDialog dialog(this, QStringLiteral("Create New HTML File"), QtPath(m_services.DataFolder),
                           QStringLiteral("*.htm"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("htm"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    }();
    // No file and an empty path both count as a cancel, and this comes before the build, so a
    // cancel costs no snapshot.
    if (!file || file->empty()) {
        m_services.Notices.ShowMessage(QStringLiteral("Canceled"), this);
        return;
    }
    // Only the file, for this one build: no paper.
    m_previewMode = 0;
    // There is no printer for HTML, so the page size comes from the preview's paper and
    // orientation.
    const QSize page = PageTwips(*m_previewPrinter);
    const ReportDocument doc = BuildFor(0, page.width(), page.height());
    m_previewMode = -1;
    // The logo is encoded in memory and its PNG bytes are handed to the HTML writer together with
    // the document.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    m_logo.save(&buffer, "PNG");
    const std::string html =
        WriteReportHtml(doc, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));

    // QSaveFile writes a temporary file and renames it, so a failed write leaves no half page.
    QSaveFile out(QtPath(*file));
    // The chain stops at the first failure, so commit, which puts the file in place, runs only
    // when every byte was accepted.
    const bool written =
        out.open(QIODevice::WriteOnly) &&
        out.write(html.data(), static_cast<qint64>(html.size())) == static_cast<qint64>(html.size()) &&
        out.commit();
    if (!written) {
        m_services.Notices.ShowMessage(QStringLiteral("The HTML file could not be written."), this);
        return;
    }
    // Reached only after a successful commit, so the opener gets the path of a complete file.
    m_opener->OpenWrittenReport(*file);
}

}  // namespace ovanta
