#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "shuffle/StackReplay.h"

namespace ovanta {

class Waits;

// The editor's picture: the back buffer (theback), the window's own pixels, the save-under of a
// moving stack (saveareat) and the clean strip beside a target (saveaream). Everything is drawn
// into the back buffer first and copied to the window's pixels, which a paint shows.
class StackCanvas : public QWidget, public StackView {
  public:
    StackCanvas(StackEditorState& state, QWidget* parent = nullptr);

    void SetWaits(Waits* waits) { m_waits = waits; }
    std::function<void()> ShuffleSound;
    std::function<void()> Pump;  // lets pending events run
    std::function<void()> ListChanged;
    std::function<void()> LabelHidden;
    std::function<void(QMouseEvent*)> Pressed, Moved, Released;

    const QImage& Back() const { return m_back; }
    const QImage& Window() const { return m_window; }
    void ResizeBack(int width, int height);
    // The drag's picture: every stack, then the grab hanging from the pointer; shown in one piece.
    void ComposeDrag(const StackTable& stacks, int grabLeft, int grabTop, int grabCards);
    // The window's pixels under a rectangle back from the back buffer.
    void RestoreFromBack(const QRect& rect);

    void Redraw(const StackTable& stacks, bool backOnly) override;
    void Move(const StackMove& move, bool tableShuffle) override;
    void SaveBeside(int x, int y, int width, int height) override;
    void PlayShuffleSound() override;
    void Pause(double seconds) override;
    void RunPendingEvents() override;
    void HideLabel() override;
    void ListMoved() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void DrawInto(QImage& image, int x, int y, int cards);
    void CopyToWindow(const QRect& rect);
    void Strip(int x, int y, int width, int height, int sourceX);

    StackEditorState& m_state;
    Waits* m_waits = nullptr;
    QImage m_back;
    QImage m_window;
    QImage m_saveT;
    QImage m_saveM;
};

}  // namespace ovanta
