#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
class QWindow;

namespace ovanta::test {

// A person's input as the window system delivers it: every key press and release, every mouse
// press, move and release is queued for the event loop as a separate platform event, the way
// xcb hands them over. A tap's release may therefore be handled while the program is still inside
// the press's waits, which a direct sendEvent never shows.
//
// Keys go to the focused window (the active modal, when one is up), as a keyboard's do; mouse
// events to the top-level window of `widget` at `point` in that widget's coordinates.
namespace SystemInput {

// The key and text a character types ('h', 'G', '?', '+', '1', Enter as '\r', Esc as '\x1b').
struct Stroke {
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};
Stroke StrokeOf(QChar character);

// Press and release queued back to back, as a fast typist's tap arrives.
void Tap(QChar character);
void TapKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
// Press, hold for `holdMs` of event processing, release.
void Hold(QChar character, int holdMs);
// Press, then `repeats` of the keyboard's auto-repeat (a release and a press, both marked as
// repeats, `gapMs` apart, as xcb delivers them), then the release.
void HoldRepeating(QChar character, int repeats, int gapMs = 35);
// Each character tapped with `gapMs` of event processing between taps.
void Type(const QString& text, int gapMs = 60);
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

void MousePress(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void MouseMove(QWidget& widget, QPoint point, Qt::MouseButtons held = Qt::NoButton);
void MouseRelease(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
// Move there, press and release, with a person's few milliseconds between.
void Click(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
// A click at a point of the screen, delivered to the window a window system shows there: a window
// kept on top (where its shape covers the point) before the active modal, before the others.
// Returns the window that took it.
QWidget* ClickOnScreen(QPoint global, Qt::MouseButton button = Qt::LeftButton);
// Turns of the mouse wheel over `widget` at `point`: `notches` positive away from the user (up),
// negative towards, 120 eighths of a degree each, as a wheel mouse reports them.
void Wheel(QWidget& widget, QPoint point, int notches);
// Press at `from`, move in `steps` steps with `stepMs` between them, release at `to`.
void Drag(QWidget& widget, QPoint from, QPoint to, int steps = 8, int stepMs = 15);

// The window system's request to close the top-level window of `widget` (its close box, Alt+F4).
void CloseRequest(QWidget& widget);
// The window manager's new state for the top-level window of `widget`, as it reports a person's
// minimise from the title bar (Qt::WindowMinimized kept with the state it had) or the restore
// from the task bar (the state it had again).
void WindowStateChange(QWidget& widget, Qt::WindowStates states);

// Lets the event loop deliver what is queued and run for at least `ms`.
void Settle(int ms = 0);

}  // namespace SystemInput
}  // namespace ovanta::test
