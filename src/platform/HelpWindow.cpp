/*
 * Builds the help window from a notice line, a text browser and two buttons, and switches between
 * real pages and short notes. The browser's source drives the rest: Contents is resolved against
 * it, and a change of it hides the notice.
 */
#include "platform/HelpWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/QtPath.h"

namespace ovanta {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Casino Ovanta Help"));
    // Closing just hides the window, so its page and size are there the next time.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("HelpNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setContentsMargins(8, 6, 8, 6);
    m_notice->setStyleSheet(QStringLiteral("background: #fff8d0; color: #402000;"));
    m_notice->hide();
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpPage"));
    // Our pages link only to each other; nothing outside is opened from here.
    m_browser->setOpenExternalLinks(false);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    // The shortcut letter is L because Contents already uses C.
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(contents, &QPushButton::clicked, this, [this] {
        // The pages sit in one folder, so the contents is beside whatever page is shown.
        const QUrl source = m_browser->source();
        // "/help/3.html" resolves to "/help/index.html". Before a local page has been loaded the
        // button does nothing.
        if (source.isLocalFile()) m_browser->setSource(source.resolved(QUrl(QStringLiteral("index.html"))));
    });
    // A link followed leaves the page the notice was about.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { m_notice->hide(); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 4, 6, 6);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_notice);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);
    resize(560, 480);
}

void HelpWindow::ShowPage(const std::filesystem::path& page, const QString& notice) {
    const QUrl url = QUrl::fromLocalFile(QtPath(page));
    // Reloading reads the file again, which also brings a page back after a note took its place.
    if (m_browser->source() == url) m_browser->reload();
    m_browser->setSource(url);
    // Set after the source, because the sourceChanged handler hides the notice.
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

void HelpWindow::ShowNote(const QString& html) {
    m_notice->hide();
    m_browser->setHtml(html);
}

void HelpWindow::Present() {
    show();
    raise();
    activateWindow();
}

}  // namespace ovanta
