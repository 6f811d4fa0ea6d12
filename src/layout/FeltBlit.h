#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace ovanta {

// The three ways a picture goes onto the felt: opaque, ANDed (a mask) and XORed (a picture whose
// transparent parts are black).
enum class RasterOp { SrcCopy, SrcAnd, SrcInvert };

// A layout colour (0x00BBGGRR) as a Qt colour.
QColor FromColorRef(std::uint32_t colour);

// Copies the sourceWidth x sourceHeight block at the picture's top-left corner onto dest with its
// corner at (x, y) and size width x height. A negative width or height mirrors the copy along that
// axis and makes it extend leftwards or upwards from the corner; a size other than the source's
// stretches it pixel by pixel (no smoothing), so a rebuild gives the same pixels. Where the block
// runs past the picture, a mask or an XORed picture leaves the felt as it was and an opaque copy
// draws only the picture's own pixels. dest must be Format_RGB32; nothing is drawn outside it.
void FeltBlit(QImage& dest, int x, int y, int width, int height, const QImage& picture, int sourceWidth,
              int sourceHeight, RasterOp op);

}  // namespace ovanta
