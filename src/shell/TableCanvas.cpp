/*
 * Shows one picture on screen unscaled, either its own copy or one borrowed from the drawing
 * layer, repainting just the area Qt reports as exposed.
 */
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

void TableCanvas::SetSource(const QImage* source) {
    m_source = source;
    update();
}

void TableCanvas::paintEvent(QPaintEvent* event) {
    const QImage& picture = Picture();
    if (m_loading || picture.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The bounding box of an L-shaped remainder also covers picture pixels, so the fill must run
    // before the picture is drawn over it.
    if (m_fill.isValid() && !picture.rect().contains(event->rect()))
        painter.fillRect(QRegion(event->rect()).subtracted(picture.rect()).boundingRect(), m_fill);
    const QRect area = event->rect() & picture.rect();
    painter.drawImage(area.topLeft(), picture, area);
}

}  // namespace ovanta
