#include "shell/PageToolBar.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QToolBar>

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

}  // namespace ovanta
