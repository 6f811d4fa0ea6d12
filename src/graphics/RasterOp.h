#pragma once

#include <QImage>

#include "graphics/DrawRect.h"

namespace ovanta {

// The raster operations the table drawing uses. A sprite goes over a picture as its mask
// with And (black where opaque, white where transparent), then its image with Invert (black
// where transparent). A sprite with smoothed edges goes on the same way with Multiply and Add: its
// mask grey where an edge pixel is partly covered (the share of the picture under it kept), its
// image premultiplied, so the two passes blend the edge. On a two-valued mask and an image black
// where the mask is white they give the same pixels as And and Invert.
enum class Rop { Copy, And, Invert, Multiply, Add };

// Copies (sx, sy, w, h) of src to (x, y) of dst, clipped to both pictures. Both pictures are
// Format_RGB32; a null picture copies nothing. mirror flips the copy left to right.
void Blit(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop,
          bool mirror = false);

// Stretches the source rectangle over the destination rectangle pixel by pixel (no smoothing, so a
// rebuild gives the same pixels; only the blending Multiply and Add scale smoothly, which is as
// repeatable). A negative width or height mirrors the copy along that axis and
// makes it end just before the corner: a copy of width -w at x covers x - w .. x - 1, so a corner
// given as the picture's width ends at its last column. Where the source rectangle runs past the
// source picture, And, Invert, Multiply and Add leave the target as it was there, and Copy draws only the
// picture's own pixels (the destination cut in proportion, next to the corner it grows from).
void StretchBlit(QImage& dst, DrawRect d, const QImage& src, DrawRect s, Rop rop);

// Copies (sx, sy, w, h) of src to (x, y) of dst as a one-bit picture goes onto a colour one: black
// takes fore, white takes back, and a grey the share of each its darkness gives, so a picture
// drawn in greys keeps its shading in the two colours.
void BlitTwoColour(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop,
                   const QColor& fore, const QColor& back);

// A new picture of the drawing format, at least 1 x 1, filled black or with the colour given.
QImage NewBitmap(int w, int h, const QColor& fill = Qt::black);

}  // namespace ovanta
