#include "shell/PageToolBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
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
        action->setShortcut(QKeySequence::mnemonic(action->text()));
        const QString name = QString::fromLatin1(tool.name);
        QObject::connect(action, &QAction::triggered, bar, [action, name, flip] {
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
    layout->addStretch();
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        const char* command;
    } buttons[] = {{"cmdDo(0)", "New strategy", "new"},
                   {"cmdDo(2)", "Open a strategy", "open"},
                   {"cmdDo(3)", "Ask the helper", "Wizard"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), page);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setMinimumSize(150, 80);
        const QString name = QString::fromLatin1(b.command);
        QObject::connect(button, &QPushButton::clicked, page, [command, name] { command(name); });
        row->addWidget(button);
    }
    layout->addLayout(row);
    layout->addStretch();
    if (bannerOut != nullptr) *bannerOut = label;
    return page;
}

}  // namespace ovanta
