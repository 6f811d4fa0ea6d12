/*
 * Pushes the wait cursor and pops it with a zero timer; without an application nothing happens.
 */
#include "betting/BusyCursor.h"

#include <QApplication>
#include <QTimer>

namespace ovanta {

void ShowBusyUntilIdle() {
    if (QApplication::instance() == nullptr) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, qApp, [] { QApplication::restoreOverrideCursor(); });
}

}  // namespace ovanta
