#pragma once

#include <QLineEdit>
#include <functional>

#include "drills/DrillOptions.h"

class QSlider;

namespace ovanta {

// The number box under an option page's bar: it shows the bar's value and takes a typed one. On
// Enter or leaving the box the typed number sets the bar; text that is no number gives way to
// the bar's own value again.
class DrillNumberBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit DrillNumberBox(QWidget* parent = nullptr);

    // The bar the box sets, the unit it reads typed text in, and how the page writes its texts.
    void Follow(QSlider* bar, std::function<DrillBarUnit()> unit, std::function<void()> showTexts);
    // Applies what was typed and not yet applied (Launch reads the bars after this).
    void Commit();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSlider* m_bar = nullptr;
    std::function<DrillBarUnit()> m_unit;
    std::function<void()> m_showTexts;
};

}  // namespace ovanta
