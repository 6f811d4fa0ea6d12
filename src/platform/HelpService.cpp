/*
 * Picks the page for a help request and shows it in a single window that is made on first use and
 * then reused. Both entry points take the window from OpenWindow, fill it with a page or a note,
 * and present it last.
 */
#include "platform/HelpService.h"

#include <QApplication>
#include <QToolTip>
#include <QUrl>

#include "base/FileLookup.h"
#include "platform/QtPath.h"
#include "platform/SystemServices.h"

namespace ovanta {

HelpService::~HelpService() {
    // The owner widget may have deleted the window already; the QPointer is then null and the
    // delete does nothing.
    delete m_window.data();
}

std::filesystem::path HelpService::PageFor(int contextNumber) const {
    if (contextNumber < 0) return {};
    // Context 3 looks for "3.html" in any letter case.
    return FindFileNoCase(m_helpFolder, std::to_string(contextNumber) + ".html")
        .value_or(std::filesystem::path{});
}

QString HelpService::MissingPagesNote() const {
    return QStringLiteral("<p>The help pages are missing from %1.</p>")
        .arg(QtPath(m_helpFolder).toHtmlEscaped());
}

HelpWindow& HelpService::OpenWindow() {
    // Over a modal dialog the help must belong to that dialog, or the dialog blocks its input.
    QWidget* owner = QApplication::activeModalWidget();
    if (!m_window) {
        m_window = new HelpWindow(owner);
    } else if (m_window->parentWidget() != owner) {
        // Changing the parent hides the window and may move it, so its place is taken before and
        // put back after; the caller's Present shows it again.
        const QRect where = m_window->geometry();
        const bool shown = m_window->isVisible();
        m_window->setParent(owner, Qt::Window);
        if (shown) m_window->setGeometry(where);
    }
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
        window.ShowPage(ContentsPage(),
                        QStringLiteral("There is no help page for topic %1 yet; here are the contents.")
                            .arg(contextNumber));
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
