#pragma once

#include <QObject>
#include <QSize>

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
// A window that opens maximised: its size is the screen's free area, also where no window
// manager honours the state.
void SizeMaximised(QWidget& window);

}  // namespace ovanta
