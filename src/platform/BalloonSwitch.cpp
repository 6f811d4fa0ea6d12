/*
 * Switching off also hides a tip already on screen, because the filter stops only later requests;
 * other events take the normal path.
 */
#include "platform/BalloonSwitch.h"

#include <QEvent>
#include <QToolTip>

namespace ovanta {

void BalloonSwitch::SetOn(bool on) {
    m_on = on;
    if (!on) QToolTip::hideText();
}

bool BalloonSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (!m_on && event->type() == QEvent::ToolTip) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace ovanta
