#include "platform/HelpService.h"

#include <QToolTip>
#include <QUrl>

#include "base/FileLookup.h"
#include "platform/SystemServices.h"

namespace ovanta {

HelpService::~HelpService() {
    delete m_window.data();
}

std::filesystem::path HelpService::PageFor(int contextNumber) const {
    if (contextNumber < 0) return {};
    return FindFileNoCase(m_helpFolder, std::to_string(contextNumber) + ".html")
        .value_or(std::filesystem::path{});
}

QString HelpService::MissingPagesNote() const {
    return QStringLiteral("<p>The help pages are missing from %1.</p>")
        .arg(QString::fromStdString(m_helpFolder.string()).toHtmlEscaped());
}

HelpWindow& HelpService::OpenWindow() {
    if (!m_window) m_window = new HelpWindow;
    // A balloon still showing would cover the page.
    QToolTip::hideText();
    return *m_window;
}

void HelpService::ShowHelp(int contextNumber) {
    HelpWindow& window = OpenWindow();
    const std::filesystem::path page = PageFor(contextNumber);
    if (!page.empty()) {
        window.ShowPage(page);
    } else if (FileExists(ContentsPage())) {
        const QString contents =
            QUrl::fromLocalFile(QString::fromStdString(ContentsPage().string())).toString();
        window.ShowNote(QStringLiteral("<p>There is no help page for topic %1 yet.</p>"
                                       "<p>See the <a href=\"%2\">contents</a>.</p>")
                            .arg(contextNumber)
                            .arg(contents.toHtmlEscaped()));
    } else {
        window.ShowNote(MissingPagesNote());
    }
    window.Present();
}

void HelpService::ShowContents() {
    HelpWindow& window = OpenWindow();
    if (FileExists(ContentsPage()))
        window.ShowPage(ContentsPage());
    else
        window.ShowNote(MissingPagesNote());
    window.Present();
}

}  // namespace ovanta
