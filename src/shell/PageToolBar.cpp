/*
 * Builds the shared widgets of paged editors: a bar of text tools, a bold title panel and a start
 * page with picture, banner and buttons. Tools and buttons do no work of their own; a click passes
 * a name or command to the caller's callback. The widgets hang together through Qt's parent links,
 * so deleting the owner deletes what was built for it.
 */
#include "shell/PageToolBar.h"

#include "shell/ConfiguratorPictures.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace ovanta {

QToolBar* BuildPageToolBar(QWidget* owner, std::span<const PageTool> tools,
                           const std::function<void(const QString& name)>& flip) {
    auto* bar = new QToolBar(QStringLiteral("SBar"), owner);
    bar->setObjectName(QStringLiteral("SBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const PageTool& tool : tools) {
        QAction* action = bar->addAction(QString::fromLatin1(tool.caption));
        action->setObjectName(QString::fromLatin1(tool.name));
        action->setToolTip(QString::fromLatin1(tool.tip));
        action->setCheckable(true);
        // A caption such as "&Bets" yields Alt+B; without an ampersand the shortcut stays empty.
        action->setShortcut(QKeySequence::mnemonic(action->text()));
        const QString name = QString::fromLatin1(tool.name);
        // The lambda holds copies of the name and of flip, so neither the tools nor the caller's
        // function object need to outlive this call. With the bar as context, the connection ends
        // when the bar does.
        QObject::connect(action, &QAction::triggered, bar, [action, name, flip] {
            // Qt has already toggled a checkable action when triggered arrives. Toggling it back
            // leaves the mark as it was before the click, and setChecked does not raise triggered
            // again.
            action->setChecked(!action->isChecked());
            flip(name);
        });
    }
    return bar;
}

QLabel* BuildPageTitle(QWidget* owner, const QString& objectName) {
    auto* title = new QLabel(owner);
    title->setObjectName(objectName);
    title->setFrameShape(QFrame::Panel);
    QFont font = title->font();
    font.setBold(true);
    // Relative to the inherited size: 10 points become 13.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    return title;
}

QWidget* BuildConfiguratorStartPage(QWidget* owner, const QString& banner, const QString& bannerName,
                                    const std::function<void(const QString& command)>& command,
                                    QLabel** bannerOut) {
    auto* page = new QWidget(owner);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(banner, page);
    label->setObjectName(bannerName);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 2);
    font.setBold(true);
    label->setFont(font);
    auto* picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(ConfiguratorStartPicture(160, 120));
    picture->setAlignment(Qt::AlignCenter);
    // This stretch and the last one share the spare height and keep the content in the middle; the
    // two in the row do the same sideways.
    layout->addStretch();
    layout->addWidget(picture);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const struct {
        const char* name;
        const char* caption;
        const char* command;
    } buttons[] = {{"cmdDo(0)", "New strategy", "new"},
                   {"cmdDo(2)", "Open a strategy", "open"},
                   {"cmdDo(3)", "Ask the helper", "Wizard"}};
    for (const auto& b : buttons) {
        // One word serves twice: it selects the button's picture and is what the click hands to
        // the callback.
        const QString name = QString::fromLatin1(b.command);
        auto* button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(QString::fromLatin1(b.caption));
        button->setToolTip(QString::fromLatin1(b.caption));
        button->setIcon(QIcon(ConfiguratorButtonPicture(name, 64)));
        button->setIconSize(QSize(64, 64));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(150, 100);
        QObject::connect(button, &QToolButton::clicked, page, [command, name] { command(name); });
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    // The label still belongs to the page; the caller may change it but not delete it.
    if (bannerOut != nullptr) *bannerOut = label;
    return page;
}

}  // namespace ovanta
