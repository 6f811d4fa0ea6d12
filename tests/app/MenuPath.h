#pragma once

#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "support/SystemInput.h"

namespace ovanta::test {

// Clicks the entries of `path` in turn as each menu shows: `menu`'s entry path[0], then in the
// submenu it opens path[1], and so on, as a person's mouse does. Start it, then open `menu`.
inline void ClickMenuPath(QWidget& owner, QMenu* menu, QStringList path) {
    auto* poll = new QTimer(&owner);
    poll->setInterval(30);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, menu, path]() mutable {
        if (menu == nullptr || !menu->isVisible() || path.isEmpty()) return;
        for (QAction* action : menu->actions()) {
            if (action->text().remove(QLatin1Char('&')) != path.front()) continue;
            SystemInput::Click(*menu, menu->actionGeometry(action).center());
            path.pop_front();
            menu = action->menu();
            if (path.isEmpty()) {
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
    });
    poll->start();
}

}  // namespace ovanta::test
