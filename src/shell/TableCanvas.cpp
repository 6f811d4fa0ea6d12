#include "shell/TableCanvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace ovanta {

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmtableX"));
    // Painting is one copy of the picture; nothing underneath needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::SetPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void TableCanvas::paintEvent(QPaintEvent* event) {
    if (m_loading || m_picture.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect() & m_picture.rect();
    painter.drawImage(area.topLeft(), m_picture, area);
}

}  // namespace ovanta
