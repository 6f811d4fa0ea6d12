#pragma once

#include <QImage>
#include <cstdint>
#include <string_view>

#include <QColor>
#include "graphics/PictureLoader.h"

#include "graphics/RasterOp.h"
#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"

namespace ovanta {

// A layout colour (0x00BBGGRR) as a Qt colour.
QColor FromColorRef(std::uint32_t colour);

// The felt being composed with the drawing state the felt steps share: the picture at the felt's
// drawing scale (half size under the half-size felt), the pen width and the pictures.
class FeltCanvas {
  public:
    FeltCanvas(const LayoutInputs& inputs, const TableLayout& layout, PictureLoader& pictures);

    QImage& Image() { return m_image; }
    const LayoutInputs& In() const { return m_in; }
    const TableLayout& Layout() const { return m_layout; }
    // The picture, or null when it cannot be read: the felt then goes without it.
    QImage Picture(const std::string& name);
    bool Option(int number) const { return m_in.Option(number); }

    int TW() const { return m_image.width(); }
    int TH() const { return m_image.height(); }
    // A design value at the felt's drawing scale, unrounded.
    double S(double designValue) const { return m_layout.FeltScale(designValue); }
    // 1 / scale.
    double InverseScale() const;
    // 2 under the half-size felt, else 1: full-size places are divided by it where drawn.
    int Divisor() const { return m_layout.FeltFactor; }
    double Radius() const { return m_layout.RingRadius; }

    int LineWidth() const { return m_lineWidth; }
    void SetLineWidth(int width) { m_lineWidth = width; }

    // An outlined circle or, with aspect below 1, an ellipse that much flatter, in the pen width.
    void Ring(double cx, double cy, double radius, std::uint32_t colour, double aspect = 1.0);
    // A ring whose bounding square has its top-left corner at the design point (a, b).
    void RingAt(double a, double b, double aspect = 1.0);
    void Box(double left, double top, double right, double bottom, std::uint32_t colour);
    void FilledBox(double left, double top, double right, double bottom, std::uint32_t colour);
    void HorizontalLine(double x, double y, double length, std::uint32_t colour);
    // Arc from startRadians to endRadians, counter-clockwise on the screen.
    void Arc(double cx, double cy, double radius, double startRadians, double endRadians,
             std::uint32_t colour);
    // Text with its top-left corner at (x, y), transparent background.
    void Text(double x, double y, std::string_view text, double pointSize, std::uint32_t colour);

    void Blit(int x, int y, int width, int height, const QImage& picture, int sourceWidth, int sourceHeight,
              Rop op) {
        StretchBlit(m_image, {x, y, width, height}, picture, {0, 0, sourceWidth, sourceHeight}, op);
    }

  private:
    const LayoutInputs& m_in;
    const TableLayout& m_layout;
    PictureLoader& m_pictures;
    QImage m_image;
    int m_lineWidth = 1;
};

}  // namespace ovanta
