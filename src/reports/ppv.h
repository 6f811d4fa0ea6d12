#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "reports/ReportBuilders.h"
#include "shell/ReportRequest.h"

class QComboBox;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QUrl;

namespace ovanta {

struct Game;
struct Services;
class Clock;
class ReportPages;
class WebPageOpener;

// What the print preview asks of the desktop; tests put their own.
struct PreviewSeams {
    // Sets up the printer (the print dialog); false when the user cancels.
    std::function<bool(QPrinter& printer, QWidget* parent)> ChoosePrinter;
    // The HTML file to create; empty when the user cancels.
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const std::filesystem::path& start)>
        AskHtmlFile;
    // Opens a written report in the browser.
    std::function<bool(const QUrl&)> OpenUrl;
    const Clock* Time = nullptr;
};

// "Print Preview": the report a window asked for, built afresh from that window at every showing,
// orientation change, print and HTML export, shown at six zooms in portrait or landscape.
class ppv : public QDialog {
    Q_OBJECT
  public:
    using Seams = PreviewSeams;

    ppv(Game& game, Services& services, ReportRequest request, QWidget* parent, Seams seams = {});
    ~ppv() override;

    // The commands, as their buttons.
    void SetZoom(int percent);
    void SetOrientation(int orientation);  // 0 portrait, 1 landscape
    void Print();
    void ExportHtml();

    std::int16_t ReportPreviewMode() const { return m_previewMode; }
    int Orientation() const { return m_orientation; }
    int BuildCount() const { return m_builds; }
    // The document of the last build, and its pages laid out for the preview.
    const ReportDocument& Document() const { return *m_document; }
    const ReportPages& Pages() const { return *m_pages; }
    QPrintPreviewWidget* PageView() const { return VSP; }

    // The date line: the user's long date, ", " and the time in 12-hour form.
    static QString DateLine(const Clock& clock);

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void BuildReport();
    ReportDocument BuildFor(std::int16_t mode, int pageWidth, int pageHeight) const;
    void PaintPreview(QPrinter* printer);
    void SetControlsEnabled(bool on);

    Game& m_game;
    Services& m_services;
    ReportRequest m_request;
    Seams m_seams;
    std::unique_ptr<WebPageOpener> m_opener;
    std::unique_ptr<QPrinter> m_previewPrinter;
    std::unique_ptr<ReportDocument> m_document;
    std::unique_ptr<ReportPages> m_pages;
    QImage m_logo;
    std::int16_t m_previewMode = -1;
    int m_orientation = 0;
    int m_builds = 0;
    bool m_loading = true;
    bool m_justShown = false;  // the first activation follows the showing's build
    bool m_hasBuilder = false;

    QPrintPreviewWidget* VSP = nullptr;
    QComboBox* cmbZoom = nullptr;
    QComboBox* cmbOrientation = nullptr;
    QPushButton* cmdHTML = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
};

}  // namespace ovanta
