/*
 * Pushes one wait cursor onto Qt's override stack and pops it exactly once, or does neither
 * without an application.
 */
#include "strategies/WaitCursor.h"

#include <QApplication>

namespace ovanta {

WaitCursor::WaitCursor() {
    if (QApplication::instance() == nullptr) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_on = true;
}

void WaitCursor::Release() {
    if (!m_on) return;
    m_on = false;
    QApplication::restoreOverrideCursor();
}

}  // namespace ovanta
