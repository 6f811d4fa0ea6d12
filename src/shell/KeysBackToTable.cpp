#include "shell/KeysBackToTable.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include "platform/MessageBox.h"

namespace ovanta {

bool KeysBackToTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType() || m_table == nullptr) return false;
    const auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow()) return false;
    // To the window it was opened over, as a window manager hands them, else to the table; once the
    // dialog has gone. A dialog still waiting for an answer keeps them, and a hidden or minimised
    // window (the table during the drills or User Setup) takes none.
    QWidget* over = dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr;
    if (over == nullptr || !over->isVisible()) over = m_table;
    QTimer::singleShot(0, m_table, [over = QPointer<QWidget>(over)] {
        if (over) MessageBox::GiveKeysBack(over);
    });
    return false;
}

}  // namespace ovanta
