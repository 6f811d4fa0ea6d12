#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

#include "graphics/RasterOp.h"

namespace ovanta {

// A layout colour (0x00BBGGRR) as a Qt colour.
QColor FromColorRef(std::uint32_t colour);

// Copies the sourceWidth x sourceHeight block at the picture's top-left corner onto dest with its
// corner at (x, y) and size width x height. A negative width or height mirrors the copy along that
// axis and makes it end just before the corner (a copy of width -w at x covers x - w .. x - 1), so
// a corner given as the table's width ends at its last column. A size other than the source's
// stretches it pixel by pixel (no smoothing), so a rebuild gives the same pixels. Where the block
// runs past the picture, a mask or an XORed picture leaves the felt as it was and an opaque copy
// draws only the picture's own pixels.
void FeltBlit(QImage& dest, int x, int y, int width, int height, const QImage& picture, int sourceWidth,
              int sourceHeight, Rop op);

}  // namespace ovanta
