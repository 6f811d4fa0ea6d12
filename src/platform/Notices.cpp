#include "platform/Notices.h"

namespace ovanta {

void Notices::ShowMessage(const QString& text, QWidget* parent) {
    // Elapsed time, not the time of day: a box closed just before midnight suppresses no longer.
    if (text == m_messageText && m_messageClosedAt &&
        m_clock.SteadyNow() - *m_messageClosedAt < kRepeatWindow)
        return;
    m_messageText = text;
    if (m_boxOpen) return;
    m_boxOpen = true;
    if (m_sounds != nullptr) m_sounds->PlayNoticeSound();
    m_boxes.NoticeBox(text, parent);
    m_boxOpen = false;
    m_messageClosedAt = m_clock.SteadyNow();
}

}  // namespace ovanta
