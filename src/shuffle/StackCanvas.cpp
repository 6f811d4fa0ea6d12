/*
 * Shows and animates card stacks on a table widget. Pictures are composed in m_back and copied to
 * m_window, which is what paintEvent puts on the screen; strips go straight into m_window.
 * ResizeBack must create both images before anything is drawn. While the state's Quiet flag is
 * set, copies and movements are skipped. Mouse events, sound, label and list changes are passed on
 * through optional callbacks.
 */
#include "shuffle/StackCanvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "base/Waits.h"
#include "graphics/CardStackPicture.h"

namespace ovanta {

// Rectangles here are computed from the kStack constants, while the stack picture has the
// StackImage sizes; a mismatch would leave remains of moved stacks, so it stops the build.
static_assert(kStackWidth == StackImageDepth && kStackFaceHeight == StackImageMargin);

namespace {
const QColor kTable(0, 128, 0);
constexpr double kFrameSeconds = 0.025;
}  // namespace

StackCanvas::StackCanvas(StackEditorState& state, QWidget* parent) : QWidget(parent), m_state(state) {
    // Move events are wanted without a pressed button too.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover its whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A default that can be replaced, for instance by a function that does nothing.
    Pump = [] { QCoreApplication::processEvents(); };
}

void StackCanvas::ResizeBack(int width, int height) {
    // At least one pixel each way, because a QImage of size 0 is null and cannot be painted on.
    m_back = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    m_back.fill(kTable);
    m_window = m_back;
    update();
}

void StackCanvas::DrawInto(QImage& image, int x, int y, int cards) {
    QPainter p(&image);
    DrawCardStack(p, x, y, cards);
}

void StackCanvas::CopyToWindow(const QRect& rect) {
    if (m_state.Quiet) return;
    QPainter p(&m_window);
    p.drawImage(rect.topLeft(), m_back, rect);
    update(rect);
}

void StackCanvas::RestoreFromBack(const QRect& rect) {
    // Callers may pass a rectangle that reaches over the edge; only the part inside m_back is
    // copied.
    CopyToWindow(rect.intersected(m_back.rect()));
}

// With backOnly the window keeps its old picture until a later copy. In Quiet mode m_back is left
// as an empty table, so a full redraw is needed once Quiet ends.
void StackCanvas::Redraw(const StackTable& stacks, bool backOnly) {
    m_back.fill(kTable);
    if (m_state.Quiet) return;
    {
        // The inner block ends the painter before m_back is read for the copy.
        QPainter p(&m_back);
        for (const StackSlot& s : stacks.Slots)
            if (s.Cards > 0) DrawCardStack(p, s.Left, s.Top, s.Cards);
    }
    if (!backOnly) CopyToWindow(m_back.rect());
}

void StackCanvas::ComposeDrag(const StackTable& stacks, int grabLeft, int grabTop, int grabCards) {
    m_back.fill(kTable);
    {
        QPainter p(&m_back);
        for (const StackSlot& s : stacks.Slots)
            if (s.Cards > 0) DrawCardStack(p, s.Left, s.Top, s.Cards);
        // Drawn last, so the grabbed stack lies above all others.
        DrawCardStack(p, grabLeft, grabTop, grabCards);
    }
    CopyToWindow(m_back.rect());
}

// Takes its pixels from the picture kept by SaveBeside and bypasses m_back, so the next copy over
// the same area replaces the strip. Without a saved picture nothing happens.
void StackCanvas::Strip(int x, int y, int width, int height, int sourceX) {
    if (m_saveM.isNull() || width <= 0 || height <= 0) return;
    QPainter p(&m_window);
    p.drawImage(QPoint(x, y), m_saveM, QRect(sourceX, 0, width, height));
    update(QRect(x, y, width, height));
}

// Plays the planned frames one by one: put back what the previous frame covered, save what the
// next one will cover, draw the stack, copy the area to the window, wait. Cards must be at least
// 1.
void StackCanvas::Move(const StackMove& move, bool tableShuffle) {
    if (m_state.Quiet || move.Cards < 1) return;
    const StackMovePlan plan =
        PlanStackMove(move.FromX, move.FromY, move.Cards, move.ToX, move.ToY, tableShuffle);
    if (plan.Frames.empty()) return;
    const int kx = plan.MarginX, ky = plan.MarginY;
    // Includes the margins on both sides, so one saved area has room around the stack.
    const QSize saved(2 * kx + kStackWidth + 2, move.Cards + kStackFaceHeight + 2 * ky + 2);
    const bool under = plan.XLeads && move.Under;
    const bool right = move.ToX >= move.FromX;
    if (m_saveT.size() != saved) m_saveT = QImage(saved, QImage::Format_RGB32);
    QRect last;
    for (const auto& frame : plan.Frames) {
        // Closing or Ctrl+Z: the rest of the movement is not worth showing.
        if (m_state.StopRequested) break;
        // Restoring must come before the next save; otherwise the buffer would take in the moving
        // stack and leave a trail of it.
        if (!last.isNull()) {
            QPainter p(&m_back);
            p.drawImage(last.topLeft(), m_saveT);
        }
        const int mx = frame[0], my = frame[1];
        last = QRect(QPoint(mx - kx - 1, my - ky - 1), saved);
        {
            // One save-under buffer for the whole movement: no allocation per frame.
            QPainter save(&m_saveT);
            // Source mode overwrites the buffer instead of blending with the previous frame's
            // contents.
            save.setCompositionMode(QPainter::CompositionMode_Source);
            save.drawImage(QPoint(0, 0), m_back, last);
        }
        DrawInto(m_back, mx, my, move.Cards);
        const int height = move.Cards + kStackFaceHeight;
        // A stack that passes underneath is drawn first and then covered by the front stack,
        // before the copy makes the frame visible.
        if (under) {
            if (move.FrontBefore)
                DrawInto(m_back, move.FrontBefore->Left, move.FrontBefore->Top, move.FrontBefore->Cards);
            if (move.Strips) {
                if (right)
                    Strip(mx - kStackWidth - kx, my, 2 * kx + 2, height,
                          mx - move.FromX - kStackWidth - 2 * kx + 10);
                else
                    Strip(mx + kStackWidth, my, 2 * kx + 2, height, mx - move.FromX + kStackWidth);
            }
        }
        CopyToWindow(under && move.Strips ? QRect(last.left(), my - 1, last.width(), move.Cards + 81) : last);
        if (under) {
            // Drawn after the copy, so it changes m_back without showing in the frame just
            // displayed.
            if (move.FrontAfter)
                DrawInto(m_back, move.FrontAfter->Left, move.FrontAfter->Top, move.FrontAfter->Cards);
            if (move.Strips) {
                if (right)
                    Strip(mx - 2 * kx, my, 2 * kx, height, mx - move.FromX - 2 * kx + 10);
                else
                    Strip(mx + kStackWidth, my, 2 * kx + 2, height, mx - move.FromX + kStackWidth);
            }
        }
        // Without a waits object the frames follow each other with no delay.
        if (m_waits) m_waits->Delay(kFrameSeconds);
    }
    // When the editor is busy the moved stack is taken away again at the end; otherwise it stays
    // drawn at its last frame. If the movement stopped before its first frame, last is null and
    // there is nothing to restore.
    if (m_state.EditorBusy && !last.isNull()) {
        {
            QPainter p(&m_back);
            p.drawImage(last.topLeft(), m_saveT);
        }
        CopyToWindow(last);
    }
}

void StackCanvas::SaveBeside(int x, int y, int width, int height) {
    // An independent copy, so drawing in m_back during a movement does not alter the strips.
    m_saveM = m_back.copy(x, y, width, height);
}

void StackCanvas::PlayShuffleSound() {
    if (ShuffleSound) ShuffleSound();
}

void StackCanvas::Pause(double seconds) {
    if (m_waits) m_waits->Delay(seconds);
}

// With the default Pump, waiting input is handled inside this call, so the handlers may have
// changed the editor's state by the time it returns.
void StackCanvas::RunPendingEvents() {
    if (Pump) Pump();
}

void StackCanvas::HideLabel() {
    if (LabelHidden) LabelHidden();
}

void StackCanvas::ListMoved() {
    if (ListChanged) ListChanged();
}

void StackCanvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Filling first covers the area that m_window does not reach when the widget is larger than
    // the image.
    p.fillRect(event->rect(), kTable);
    p.drawImage(event->rect().topLeft(), m_window, event->rect());
}

// The event belongs to Qt and is valid only during the call, so a handler must not keep the
// pointer.
void StackCanvas::mousePressEvent(QMouseEvent* event) {
    if (Pressed) Pressed(event);
}
void StackCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (Moved) Moved(event);
}
void StackCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (Released) Released(event);
}

}  // namespace ovanta
