#pragma once

#include <QWidget>
#include <functional>

namespace ovanta {

class DiscardTrayDrill;

// picbuttons: the discard tray drills' answer pad, painted from the drill's pad and faces on the
// background grey; a paused run shows the grey alone.
class DepthPadView : public QWidget {
  public:
    DepthPadView(const DiscardTrayDrill& drill, QWidget* parent = nullptr);
    // Takes the pad's size after it was built.
    void Refresh();
    std::function<void(int x, int y)> Clicked;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const DiscardTrayDrill& m_drill;
};

}  // namespace ovanta
