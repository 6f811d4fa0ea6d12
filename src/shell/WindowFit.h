#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollArea;
class QWidget;

namespace ovanta {

// Every dialog of the program opens on its screen at a size that shows its content: as it is
// shown it grows to its layout's minimum and shrinks to the screen's free area, and it is moved
// back onto the screen. The table window and its backdrop keep the sizes their formats give them.
class WindowFit : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What WindowFit does to one dialog as it is shown.
void FitToScreen(QWidget& window);
// The free area of the window's screen less a frame's room: the largest a window may be.
QSize ScreenRoom(const QWidget& window);
// Places a window that was never shown: sized as it will show, centred on `centre` and with its
// frame, title bar included, whole in the screen's free area. Placed before the window exists on
// the screen, the place is the frame's, wherever the window manager draws it, and a dialog keeps it
// when it is shown again. A window shown before keeps its place.
void PlaceBeforeShow(QWidget& window, QPoint centre);
// The centre of the screen's free area of `window`.
QPoint FreeAreaCentre(const QWidget& window);
// A frameless scroll area around `content` that asks for the content's whole size: the window
// shows it all where the screen has room and scrolls it where the screen is smaller.
QScrollArea* ScrollWhereNoRoom(QWidget* content, QWidget* parent);
// The same for a column of controls that keeps its width: it scrolls down only, where the screen is
// too short for it.
QScrollArea* ScrollDownWhereNoRoom(QWidget* content, QWidget* parent);
// A window that opens maximised: its size is the screen's free area, also where no window
// manager honours the state.
void SizeMaximised(QWidget& window);

}  // namespace ovanta
