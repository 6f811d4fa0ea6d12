#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/SystemInput.h"

namespace ovanta::test {

// Leaves windows the way a person does while they are modal: a timer looks at the screen between
// events (inside whatever loop the program runs) and, once a step's window is up, queues that
// step's input through the window system and goes on to the next step.
class ExitDriver {
  public:
    using Find = std::function<QWidget*()>;
    // Only a step that never comes runs into it: generous for a busy two-core machine under ASan.
    static constexpr int kStepMs = 60000;
    // How long the windows left open after a fault may take to close.
    static constexpr int kUnwindMs = 30000;

    // Waits for the window `find` gives to be the visible, active modal window.
    ExitDriver& Await(std::string what, Find find) {
        m_steps.push_back({"wait for " + what, [find] {
                               QWidget* w = find();
                               return w != nullptr && w->isVisible() &&
                                      QApplication::activeModalWidget() == w;
                           }});
        return *this;
    }
    // A click on the button `find` gives, once it is shown and enabled.
    ExitDriver& Click(std::string what, std::function<QWidget*()> find) {
        m_steps.push_back({"click " + what, [find] {
                               QWidget* button = find();
                               if (button == nullptr || !button->isVisible() || !button->isEnabled())
                                   return false;
                               const QPoint at = button->rect().center();
                               SystemInput::MouseMove(*button, at);
                               SystemInput::MousePress(*button, at);
                               SystemInput::MouseRelease(*button, at);
                               return true;
                           }});
        return *this;
    }
    // A key tapped into the active modal window once the keyboard's focus is there.
    ExitDriver& Key(std::string what, Qt::Key key) {
        m_steps.push_back({"key " + what, [key] {
                               QWidget* modal = QApplication::activeModalWidget();
                               if (modal == nullptr ||
                                   QGuiApplication::focusWindow() != modal->windowHandle())
                                   return false;
                               SystemInput::TapKey(key);
                               return true;
                           }});
        return *this;
    }
    // The window system's close request to the active modal window.
    ExitDriver& CloseBox() {
        m_steps.push_back({"close box", [] {
                               QWidget* modal = QApplication::activeModalWidget();
                               if (modal == nullptr) return false;
                               SystemInput::CloseRequest(*modal);
                               return true;
                           }});
        return *this;
    }
    // Waits until `ready` holds; `limitMs` for what takes longer than a window's coming up (a run).
    ExitDriver& Until(std::string what, std::function<bool()> ready, int limitMs = kStepMs) {
        m_steps.push_back({"wait until " + what, std::move(ready), limitMs});
        return *this;
    }
    // Something to note once the steps before it are done.
    ExitDriver& Then(std::string what, std::function<void()> act) {
        m_steps.push_back({std::move(what), [act] {
                               act();
                               return true;
                           }});
        return *this;
    }

    void Start() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Tick(); });
        m_clock.start();
        m_timer.start();
    }
    bool Done() const { return m_next == m_steps.size(); }
    // The step that did not come about, empty when all did.
    const std::string& Fault() const { return m_fault; }

  private:
    struct Step {
        std::string What;
        std::function<bool()> Act;
        int LimitMs = kStepMs;
    };

    void Tick() {
        if (!m_fault.empty()) {
            // Unwinds what is still open so that the test can end and say why.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            // A window that refuses every close keeps the test below it from ever running again:
            // say why here rather than hang until the run's timeout.
            if (m_clock.elapsed() > kUnwindMs)
                qFatal("%s; the window \"%s\" still refuses to close", m_fault.c_str(),
                       qPrintable(modal->objectName()));
            modal->close();
            return;
        }
        if (Done()) {
            m_timer.stop();
            return;
        }
        if (m_steps[m_next].Act()) {
            ++m_next;
            m_clock.restart();
        } else if (m_clock.elapsed() > m_steps[m_next].LimitMs) {
            QWidget* modal = QApplication::activeModalWidget();
            m_fault = "never came to \"" + m_steps[m_next].What +
                      "\" (modal: " + (modal ? modal->objectName().toStdString() : std::string("none")) + ")";
            m_clock.restart();
        }
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::string m_fault;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

template <class Window>
ExitDriver::Find Modal() {
    return [] { return dynamic_cast<Window*>(QApplication::activeModalWidget()); };
}

// The control named `name` in the active modal window: a tool of one of its tool bars, else a child.
inline ExitDriver::Find ModalControl(const char* name) {
    return [name]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return nullptr;
        const QString wanted = QString::fromLatin1(name);
        for (QToolBar* bar : modal->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->objectName() == wanted) return bar->widgetForAction(action);
        return modal->findChild<QWidget*>(wanted);
    };
}

}  // namespace ovanta::test
