#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

#include "betting/FRMSIMBET.h"
#include "support/WidgetClicks.h"

namespace ovanta::test {

// Picks the configurator tree's node whose key is `key`.
inline void SelectStrategyNode(QWidget& window, const QString& key) {
    auto& tree = *Child<QTreeWidget>(window, "SST");
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            tree.setCurrentItem(*it);
            return;
        }
    ADD_FAILURE() << "no node " << key.toStdString();
}

// The configurator about to open attaches `key`, or is left with Exit when `key` is empty.
inline void AttachInConfigurator(const QString& key) {
    QTimer::singleShot(0, [key] {
        auto* window = qobject_cast<FRMSIMBET*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        if (key.isEmpty()) {
            Click(*window, "cmdExit2");
            return;
        }
        SelectStrategyNode(*window, key);
        Click(*window, "cmdAttach");
    });
}

}  // namespace ovanta::test
