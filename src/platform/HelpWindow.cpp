#include "platform/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ovanta {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Casino Ovanta Help"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpPage"));
    // Our pages link only to each other; nothing outside is opened from here.
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(560, 480);
}

void HelpWindow::ShowPage(const std::filesystem::path& page) {
    m_browser->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

void HelpWindow::ShowNote(const QString& html) {
    m_browser->setHtml(html);
}

void HelpWindow::Present() {
    show();
    raise();
    activateWindow();
}

}  // namespace ovanta
