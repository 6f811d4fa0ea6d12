/*
 * Holds the felt picture and the drawing primitives the felt steps share. The constructor sizes
 * and fills the picture and sets the starting pen width; each primitive then opens its own painter
 * on it and closes it on return, so steps can mix these calls with blits. Outlines take the
 * current pen width, and later drawing covers earlier drawing.
 */
#include "graphics/FeltCanvas.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "layout/LayoutScale.h"

namespace ovanta {

// Red is the low byte: 0x00336699 gives red 153, green 102, blue 51.
QColor FromColorRef(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xffu), static_cast<int>((colour >> 8) & 0xffu),
                  static_cast<int>((colour >> 16) & 0xffu));
}

namespace {

// Sets up an outline and returns the same painter so that a draw call can be chained. The miter
// join keeps box corners square, and the pen never falls below one pixel on small felts.
QPainter& Prepare(QPainter& p, int width, std::uint32_t colour) {
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(FromColorRef(colour), std::max(width, 1));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    return p;
}

}  // namespace

FeltCanvas::FeltCanvas(const LayoutInputs& inputs, const TableLayout& layout, PictureLoader& pictures)
    : m_in(inputs),
      m_layout(layout),
      m_pictures(pictures),
      m_image(layout.FeltSize.Width, layout.FeltSize.Height, QImage::Format_RGB32) {
    m_image.fill(FromColorRef(layout.TableBackColor));
    m_lineWidth = Round16(S(4));
}

// Gives callers one test, isNull, for a picture that could not be read, whatever the loader hands
// back in its place.
QImage FeltCanvas::Picture(const std::string& name) {
    const QImage& picture = m_pictures.Load(name);
    return m_pictures.IsMissing(name) ? QImage() : picture;
}

double FeltCanvas::InverseScale() const {
    return static_cast<double>(m_layout.FeltScale.Denominator) / m_layout.FeltScale.Numerator;
}

// The aspect flattens only the vertical radius: radius 50 at 0.7 is drawn 50 by 35 about the same
// centre.
void FeltCanvas::Ring(double cx, double cy, double radius, std::uint32_t colour, double aspect) {
    QPainter p(&m_image);
    Prepare(p, m_lineWidth, colour).drawEllipse(QPointF(cx, cy), radius, radius * aspect);
}

// Only the corner is scaled, as the radius is already in felt pixels. At scale 1.6 with radius 50,
// a = 100 puts the centre at x = 210. A flattened ring keeps the centre of the full circle.
void FeltCanvas::RingAt(double a, double b, double aspect) {
    Ring(S(a) + Radius(), S(b) + Radius(), Radius(), m_layout.RingColor, aspect);
}

void FeltCanvas::Box(double left, double top, double right, double bottom, std::uint32_t colour) {
    QPainter p(&m_image);
    Prepare(p, m_lineWidth, colour).drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void FeltCanvas::FilledBox(double left, double top, double right, double bottom, std::uint32_t colour) {
    QPainter p(&m_image);
    // The brush must be set after Prepare, which clears it. The border is drawn in the same
    // colour, so the filled area reaches half a pen width beyond the given edges.
    Prepare(p, m_lineWidth, colour).setBrush(FromColorRef(colour));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void FeltCanvas::HorizontalLine(double x, double y, double length, std::uint32_t colour) {
    QPainter p(&m_image);
    Prepare(p, m_lineWidth, colour).drawLine(QPointF(x, y), QPointF(x + length, y));
}

void FeltCanvas::Arc(double cx, double cy, double radius, double startRadians, double endRadians,
                     std::uint32_t colour) {
    QPainter p(&m_image);
    // Qt takes arcs as a start and a span in sixteenths of a degree: 0 to pi/2 becomes a span of
    // 1440. An end below the start gives a negative span, drawn clockwise.
    const double toSixteenths = 180.0 / std::numbers::pi * 16.0;
    const QRectF box(cx - radius, cy - radius, 2 * radius, 2 * radius);
    Prepare(p, m_lineWidth, colour)
        .drawArc(box, static_cast<int>(std::lround(startRadians * toSixteenths)),
                 static_cast<int>(std::lround((endRadians - startRadians) * toSixteenths)));
}

void FeltCanvas::Text(double x, double y, std::string_view text, double pointSize, std::uint32_t colour) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Points at 96 pixels an inch, as the table's fonts were sized.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
    p.setFont(font);
    p.setPen(FromColorRef(colour));
    // The oversized rectangle only anchors the top-left corner, so long text is not cut before the
    // picture's edge.
    p.drawText(QRectF(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop,
               QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ovanta
