/*
 * Feeds key, mouse, wheel, close and window-state events into Qt where its platform plugins do, so
 * they take the route of real input through the application. Key and Mouse find the target window
 * and queue one event each; taps, holds, clicks and drags are built from them. Queued events are
 * handled once an event loop runs, which is what Settle is for: Tap and Click end with a release
 * still in the queue, so call Settle before checking their effect. Input that finds no platform
 * window is dropped silently.
 */
#include "support/SystemInput.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace ovanta::test::SystemInput {
namespace {

using Async = QWindowSystemInterface::AsynchronousDelivery;

// Where the keyboard's events go: the focused window, else the active one.
QWindow* KeyWindow() {
    // The window is looked up for each event, so a release goes to another window than its press
    // when the focus moved in between.
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    if (QWidget* active = QApplication::activeWindow()) return active->windowHandle();
    return nullptr;
}

void Key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
         bool repeat = false) {
    QWindow* window = KeyWindow();
    if (window == nullptr) return;
    QWindowSystemInterface::handleKeyEvent<Async>(window, type, key, modifiers, text, repeat);
}

void Mouse(QWidget& widget, QPoint point, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type) {
    QWidget* top = widget.window();
    QWindow* window = top->windowHandle();
    // A top-level widget has no window handle until its native window is created, so show the
    // widget first.
    if (window == nullptr) return;
    // The platform event addresses the whole window and Qt finds the child under the point itself.
    // For a button at (20, 30) in its window, point (5, 5) becomes local (25, 35).
    const QPointF local = widget.mapTo(top, point);
    const QPointF global = widget.mapToGlobal(point);
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, state, button, type);
}

}  // namespace

Stroke StrokeOf(QChar character) {
    Stroke stroke;
    const char16_t c = character.unicode();
    stroke.Text = QString(character);
    if (character.isLetter()) {
        // Qt numbers the letter keys by their capitals: 'h' becomes 'H', 7 past 'A', so Key_H. 'H'
        // gives the same key and differs only in its text and the Shift modifier.
        stroke.Key = static_cast<Qt::Key>(Qt::Key_A + (character.toUpper().unicode() - u'A'));
        if (character.isUpper()) stroke.Modifiers = Qt::ShiftModifier;
    } else if (character.isDigit()) {
        stroke.Key = static_cast<Qt::Key>(Qt::Key_0 + (c - u'0'));
    } else if (c == u'\r' || c == u'\n') {
        stroke.Key = Qt::Key_Return;
        // Both line-end characters type the text that the Enter key sends.
        stroke.Text = QStringLiteral("\r");
    } else if (c == 0x1b) {
        stroke.Key = Qt::Key_Escape;
    } else if (c == u'?') {
        stroke.Key = Qt::Key_Question;
        stroke.Modifiers = Qt::ShiftModifier;
    } else if (c == u'+') {
        stroke.Key = Qt::Key_Plus;
        stroke.Modifiers = Qt::ShiftModifier;
    } else {
        // Other printable characters carry their own code as the key, as Qt's do.
        stroke.Key = static_cast<Qt::Key>(c);
    }
    return stroke;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    Key(QEvent::KeyPress, key, modifiers, text);
}

void Release(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    Key(QEvent::KeyRelease, key, modifiers, text);
}

void TapKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    Press(key, modifiers, text);
    Release(key, modifiers, text);
}

void Tap(QChar character) {
    const Stroke s = StrokeOf(character);
    TapKey(s.Key, s.Modifiers, s.Text);
}

void Hold(QChar character, int holdMs) {
    const Stroke s = StrokeOf(character);
    Press(s.Key, s.Modifiers, s.Text);
    // The event loop runs here with the key still down, so the press is handled, and timers it
    // starts can fire, before the release is queued.
    Settle(holdMs);
    Release(s.Key, s.Modifiers, s.Text);
}

void HoldRepeating(QChar character, int repeats, int gapMs) {
    const Stroke s = StrokeOf(character);
    Press(s.Key, s.Modifiers, s.Text);
    for (int i = 0; i < repeats; ++i) {
        Settle(gapMs);
        // With 3 repeats the window gets a press, three marked release and press pairs, then one
        // unmarked release. Only that last one means that the key went up, so handlers must tell
        // them apart by isAutoRepeat().
        Key(QEvent::KeyRelease, s.Key, s.Modifiers, s.Text, true);
        Key(QEvent::KeyPress, s.Key, s.Modifiers, s.Text, true);
    }
    Settle(gapMs);
    Release(s.Key, s.Modifiers, s.Text);
}

void Type(const QString& text, int gapMs) {
    for (const QChar c : text) {
        Tap(c);
        Settle(gapMs);
    }
}

void MousePress(QWidget& widget, QPoint point, Qt::MouseButton button) {
    // Qt expects the buttons held after the event: a press includes its own button, a release no
    // longer does.
    Mouse(widget, point, button, button, QEvent::MouseButtonPress);
}

void MouseMove(QWidget& widget, QPoint point, Qt::MouseButtons held) {
    Mouse(widget, point, held, Qt::NoButton, QEvent::MouseMove);
}

void MouseRelease(QWidget& widget, QPoint point, Qt::MouseButton button) {
    Mouse(widget, point, Qt::NoButton, button, QEvent::MouseButtonRelease);
}

void Click(QWidget& widget, QPoint point, Qt::MouseButton button) {
    // The pointer arrives first and the move is handled, so hover and enter handling is done
    // before the press.
    MouseMove(widget, point);
    Settle(10);
    MousePress(widget, point, button);
    Settle(40);
    MouseRelease(widget, point, button);
}

// The pixel delta stays empty and only the angle delta is filled, so widgets scroll as for a
// notched wheel: -2 notches give -240.
void Wheel(QWidget& widget, QPoint point, int notches) {
    QWidget* top = widget.window();
    QWindow* window = top->windowHandle();
    if (window == nullptr) return;
    const QPointF local = widget.mapTo(top, point);
    const QPointF global = widget.mapToGlobal(point);
    // Queued like the other input: the wheel has no delivery choice of its own.
    QWindowSystemInterface::handleWheelEvent(window, local, global, QPoint(), QPoint(0, 120 * notches));
}

QWidget* ClickOnScreen(QPoint global, Qt::MouseButton button) {
    const auto covers = [global](QWidget* w) {
        if (!w->isVisible() || w->windowHandle() == nullptr || !w->frameGeometry().contains(global))
            return false;
        const QPoint local = w->mapFromGlobal(global);
        // An empty mask means an unshaped window, which covers its whole rectangle; a shaped one
        // takes the click only inside its mask.
        return w->mask().isEmpty() || w->mask().contains(local);
    };
    QWidget* target = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((w->windowFlags() & Qt::WindowStaysOnTopHint) && covers(w)) target = w;
    if (target == nullptr) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && covers(modal)) target = modal;
    }
    if (target == nullptr)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (covers(w)) target = w;
    if (target == nullptr) return nullptr;
    // childAt() gives null where no child lies under the point; the click then goes to the window
    // itself.
    QWidget* inner = target->childAt(target->mapFromGlobal(global));
    Click(inner != nullptr ? *inner : *target, (inner != nullptr ? inner : target)->mapFromGlobal(global),
          button);
    return target;
}

void Drag(QWidget& widget, QPoint from, QPoint to, int steps, int stepMs) {
    MouseMove(widget, from);
    Settle(10);
    MousePress(widget, from, Qt::LeftButton);
    Settle(stepMs);
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start, so rounding doesn't add up. From x = 0 to 100
        // in 4 steps the moves go to 25, 50, 75 and 100, the last exactly at `to`. With no steps
        // the loop is skipped and the release alone carries the new position.
        const QPoint at = from + (to - from) * i / steps;
        MouseMove(widget, at, Qt::LeftButton);
        Settle(stepMs);
    }
    MouseRelease(widget, to, Qt::LeftButton);
}

// The request passes through the widget's closeEvent, which may refuse it, unlike destroying the
// widget.
void CloseRequest(QWidget& widget) {
    if (QWindow* window = widget.window()->windowHandle())
        QWindowSystemInterface::handleCloseEvent<Async>(window);
}

void WindowStateChange(QWidget& widget, Qt::WindowStates states) {
    if (QWindow* window = widget.window()->windowHandle())
        QWindowSystemInterface::handleWindowStateChanged(window, states);
}

// The body runs at least once, so Settle(0) still delivers what is queued. If a handler opens a
// loop of its own, such as a modal box, Settle returns only after that loop ends, however small
// `ms` is.
void Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::sendPostedEvents();
    } while (clock.elapsed() < ms);
    // One more pass for events that the last handlers queued.
    QApplication::processEvents();
}

}  // namespace ovanta::test::SystemInput
