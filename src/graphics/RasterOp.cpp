#include "graphics/RasterOp.h"

#include <algorithm>

namespace ovanta {

namespace {

constexpr QRgb kOpaque = 0xff000000U;

}  // namespace

void Blit(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop, bool mirror) {
    if (dst.isNull() || src.isNull() || w <= 0 || h <= 0) return;
    // Clip against the source, then the destination, moving both corners together.
    int left = 0;
    int top = 0;
    int right = w;
    int bottom = h;
    left = std::max({left, -sx, -x});
    top = std::max({top, -sy, -y});
    right = std::min({right, src.width() - sx, dst.width() - x});
    bottom = std::min({bottom, src.height() - sy, dst.height() - y});
    if (mirror) {
        // Destination column c reads source column w - 1 - c.
        left = std::max({0, -x, w - (src.width() - sx)});
        right = std::min({w, dst.width() - x, w + sx});
    }
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy + row));
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y + row));
        for (int col = left; col < right; ++col) {
            const QRgb s = in[sx + (mirror ? w - 1 - col : col)];
            QRgb& d = out[x + col];
            switch (rop) {
                case Rop::Copy:
                    d = s | kOpaque;
                    break;
                case Rop::And:
                    d = (d & s) | kOpaque;
                    break;
                case Rop::Invert:
                    d = (d ^ s) | kOpaque;
                    break;
            }
        }
    }
}

void StretchBlit(QImage& dst, DrawRect d, const QImage& src, DrawRect s, Rop rop) {
    if (dst.isNull() || src.isNull() || d.W == 0 || d.H <= 0 || s.W <= 0 || s.H <= 0) return;
    const bool mirror = d.W < 0;
    if (mirror) {
        // A negative width runs leftwards from x, as the GDI stretch does.
        d.W = -d.W;
        d.X = d.X - d.W + 1;
    }
    const QImage part =
        src.copy(s.X, s.Y, s.W, s.H).scaled(d.W, d.H, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Blit(dst, d.X, d.Y, d.W, d.H, part.convertToFormat(QImage::Format_RGB32), 0, 0, rop, mirror);
}

QImage NewBitmap(int w, int h) {
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

}  // namespace ovanta
