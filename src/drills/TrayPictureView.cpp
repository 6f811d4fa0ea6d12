/*
 * Paints a tray picture stretched over the whole widget, plain grey while no image is set; a new
 * image replaces the old and queues a repaint.
 */
#include "drills/TrayPictureView.h"

#include <QPainter>

namespace ovanta {

TrayPictureView::TrayPictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrayPictureView::SetImage(QImage image) {
    m_image = std::move(image);
    update();
}

void TrayPictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    if (!m_image.isNull()) p.drawImage(rect(), m_image);
}

}  // namespace ovanta
