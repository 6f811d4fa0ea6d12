/*
 * Draws wrapped text in a frameless rounded note with a tail, sized to fit its words. The text
 * goes in first, because the height is measured from it; width and tail follow, as
 * HelperFigure::PlaceBalloon does. The text area, the painted path and the window mask all derive
 * from Body(), the rectangle left beside the tail's strip, so they agree after a resize or a flip
 * of the tail.
 */
#include "helper/HelperBalloon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegion>
#include <QResizeEvent>

#include "helper/HelperFigure.h"

namespace ovanta {
namespace {

constexpr int kWidth = 240;
constexpr int kLeastWidth = 140;
constexpr int kPad = 10;
constexpr int kTail = 14;

}  // namespace

HelperBalloon::HelperBalloon(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_TranslucentBackground, SeeThroughWindowsShow());
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    resize(kWidth, 60);
}

void HelperBalloon::SetText(const QString& text) {
    m_text = text;
    // Goes back to the full width, so a balloon narrowed for earlier words has to be placed again.
    SetWidth(kWidth);
}

int HelperBalloon::FullWidth() {
    return kWidth;
}

int HelperBalloon::LeastWidth() {
    return kLeastWidth;
}

int HelperBalloon::HeightAt(int width) const {
    // Wrapped to the width it is drawn in: measured wider, a line can wrap once more when drawn and
    // the last one falls off the bottom.
    const QFontMetrics metrics(font());
    const QRect box = metrics.boundingRect(QRect(0, 0, TextWidth(width), 10000), Qt::TextWordWrap, m_text);
    // At width 240 the text wraps to 218. A box 30 high gives 30 + 20 + 14 + 2 = 66; TextArea() is
    // then 34 high, 4 to spare.
    return box.height() + 2 * kPad + kTail + 2;
}

int HelperBalloon::TextWidth(int width) {
    return width - 2 - 2 * kPad;
}

QRectF HelperBalloon::TextArea() const {
    return Body().adjusted(kPad, kPad - 2, -kPad, -kPad + 2);
}

bool HelperBalloon::HoldsItsText() const {
    const QRect area = TextArea().toAlignedRect();
    const QRect needed =
        QFontMetrics(font()).boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, m_text);
    // The width can fail too: word wrap does not break a single word wider than the area.
    return needed.height() <= area.height() && needed.width() <= area.width();
}

void HelperBalloon::SetWidth(int width) {
    resize(width, HeightAt(width));
    update();
}

void HelperBalloon::SetTail(bool down, int x) {
    m_tailDown = down;
    m_tailX = x;
    // Moving the tail leaves the size alone, so no resizeEvent would renew the mask.
    Reshape();
    update();
}

QRectF HelperBalloon::Body() const {
    return m_tailDown ? QRectF(1, 1, width() - 2, height() - kTail - 2)
                      : QRectF(1, kTail + 1, width() - 2, height() - kTail - 2);
}

QPainterPath HelperBalloon::Shape() const {
    const QRectF body = Body();
    QPainterPath path;
    path.addRoundedRect(body, 10, 10);
    QPainterPath tail;
    const double x = m_tailX >= 0 ? m_tailX : width() * 0.62;
    if (m_tailDown) {
        // Starts one pixel inside the body, so that united() merges both into one outline.
        tail.moveTo(x - 8, body.bottom() - 1);
        tail.lineTo(x + 10, height() - 1);
        tail.lineTo(x + 8, body.bottom() - 1);
    } else {
        tail.moveTo(x - 8, body.top() + 1);
        tail.lineTo(x + 10, 1);
        tail.lineTo(x + 8, body.top() + 1);
    }
    return path.united(tail);
}

void HelperBalloon::Reshape() {
    // Without a compositor the see-through corners would show black over what lies behind
    // (the figure's head): the window takes the balloon's own shape.
    QPainterPathStroker outline;
    // Adds 1.5 pixels outside the path; the 1.2 pen reaches 0.6 beyond it and would otherwise be
    // clipped.
    outline.setWidth(3);
    const QPainterPath shape = Shape();
    setMask(QRegion(shape.united(outline.createStroke(shape)).toFillPolygon().toPolygon()));
}

void HelperBalloon::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Reshape();
}

void HelperBalloon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(QColor(255, 255, 225));
    p.drawPath(Shape());
    p.setPen(Qt::black);
    p.drawText(TextArea(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text);
}

}  // namespace ovanta
