#include "shell/NamePrompt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "shell/NewPlayer.h"

namespace ovanta {
namespace {

class PromptClearer : public QObject {
  public:
    explicit PromptClearer(QLineEdit& box) : QObject(&box), m_box(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_box && event->type() == QEvent::KeyPress &&
            m_box.text() == QLatin1String(kTypeNameHere)) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Only a printable character: arrows, Tab and Enter leave the prompt as it is.
            if (!typed.isEmpty() && typed.at(0).isPrint()) m_box.clear();
        }
        return false;
    }

  private:
    QLineEdit& m_box;
};

}  // namespace

void ClearPromptOnTyping(QLineEdit& box) {
    box.installEventFilter(new PromptClearer(box));
}

}  // namespace ovanta
