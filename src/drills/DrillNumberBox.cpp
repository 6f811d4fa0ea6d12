#include "drills/DrillNumberBox.h"

#include <QKeyEvent>
#include <QSlider>

namespace ovanta {

DrillNumberBox::DrillNumberBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    connect(this, &QLineEdit::editingFinished, this, &DrillNumberBox::Commit);
}

void DrillNumberBox::Follow(QSlider* bar, std::function<DrillBarUnit()> unit,
                            std::function<void()> showTexts) {
    m_bar = bar;
    m_unit = std::move(unit);
    m_showTexts = std::move(showTexts);
}

void DrillNumberBox::Commit() {
    if (!m_bar || !isModified()) return;
    setModified(false);
    const std::optional<int> value = TypedBarValue(
        text().toStdString(), m_unit ? m_unit() : DrillBarUnit::Whole, m_bar->minimum(), m_bar->maximum());
    if (value) m_bar->setValue(*value);
    // The box shows the bar's value in its own format, also where the typed text was rounded.
    if (m_showTexts) m_showTexts();
}

void DrillNumberBox::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // Enter sets the bar only: it does not also press the page's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

}  // namespace ovanta
