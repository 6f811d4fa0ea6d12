#include "graphics/RasterOp.h"

#include <algorithm>
#include <cstdlib>

namespace ovanta {

namespace {

constexpr QRgb kOpaque = 0xff000000U;

// Each colour channel of d scaled by the same channel of m / 255, rounded.
QRgb Multiply(QRgb d, QRgb m) {
    const auto channel = [](int a, int b) { return (a * b + 127) / 255; };
    return qRgb(channel(qRed(d), qRed(m)), channel(qGreen(d), qGreen(m)), channel(qBlue(d), qBlue(m)));
}

// Channel by channel sum, held at white.
QRgb Add(QRgb d, QRgb s) {
    return qRgb(std::min(255, qRed(d) + qRed(s)), std::min(255, qGreen(d) + qGreen(s)),
                std::min(255, qBlue(d) + qBlue(s)));
}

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
                case Rop::Multiply:
                    d = Multiply(d, s);
                    break;
                case Rop::Add:
                    d = Add(d, s);
                    break;
            }
        }
    }
}

void StretchBlit(QImage& dst, DrawRect d, const QImage& src, DrawRect s, Rop rop) {
    if (dst.isNull() || src.isNull() || d.W == 0 || d.H == 0 || s.W <= 0 || s.H <= 0) return;
    if (s.X < 0 || s.Y < 0 || s.X >= src.width() || s.Y >= src.height()) return;
    const int absWidth = std::abs(d.W);
    const int absHeight = std::abs(d.H);
    const int ownWidth = std::min(s.W, src.width() - s.X);
    const int ownHeight = std::min(s.H, src.height() - s.Y);

    QImage block;
    if (rop == Rop::Copy) {
        // Only the picture's own pixels, with the destination cut in proportion; they lie next to
        // the corner the copy grows from.
        const int destWidth = static_cast<int>(static_cast<long long>(absWidth) * ownWidth / s.W);
        const int destHeight = static_cast<int>(static_cast<long long>(absHeight) * ownHeight / s.H);
        if (destWidth <= 0 || destHeight <= 0) return;
        block = src.copy(s.X, s.Y, ownWidth, ownHeight).convertToFormat(QImage::Format_RGB32);
        if (block.width() != destWidth || block.height() != destHeight)
            block = block.scaled(destWidth, destHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        // Beyond the picture: white under And and Multiply, black under Invert and Add; all leave
        // the target alone.
        block = QImage(s.W, s.H, QImage::Format_RGB32);
        block.fill(rop == Rop::And || rop == Rop::Multiply ? Qt::white : Qt::black);
        const QImage own = src.convertToFormat(QImage::Format_RGB32);
        for (int row = 0; row < ownHeight; ++row)
            std::copy_n(reinterpret_cast<const QRgb*>(own.constScanLine(s.Y + row)) + s.X, ownWidth,
                        reinterpret_cast<QRgb*>(block.scanLine(row)));
        // A blended copy is scaled smoothly, or stretching would put steps back into its edges;
        // mask and premultiplied image interpolate alike, so they still match.
        const bool blend = rop == Rop::Multiply || rop == Rop::Add;
        if (block.width() != absWidth || block.height() != absHeight)
            block = block.scaled(absWidth, absHeight, Qt::IgnoreAspectRatio,
                                 blend ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    if (d.W < 0 || d.H < 0) block = block.mirrored(d.W < 0, d.H < 0);
    // A negative size ends the copy just before the corner: x - w .. x - 1.
    Blit(dst, d.W < 0 ? d.X - block.width() : d.X, d.H < 0 ? d.Y - block.height() : d.Y, block.width(),
         block.height(), block, 0, 0, rop);
}

void BlitTwoColour(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop,
                   const QColor& fore, const QColor& back) {
    if (src.isNull() || w <= 0 || h <= 0) return;
    // Only the part inside the source is read; the copy starts where the clipped part does.
    const int left = std::max(0, -sx);
    const int top = std::max(0, -sy);
    const int right = std::min(w, src.width() - sx);
    const int bottom = std::min(h, src.height() - sy);
    if (right <= left || bottom <= top) return;
    QImage two = NewBitmap(right - left, bottom - top);
    const auto mix = [](int dark, int light, int grey) {
        return (dark * (255 - grey) + light * grey + 127) / 255;
    };
    for (int row = top; row < bottom; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy + row));
        auto* out = reinterpret_cast<QRgb*>(two.scanLine(row - top));
        for (int col = left; col < right; ++col) {
            const int grey = qGray(in[sx + col]);
            out[col - left] = qRgb(mix(fore.red(), back.red(), grey), mix(fore.green(), back.green(), grey),
                                   mix(fore.blue(), back.blue(), grey));
        }
    }
    Blit(dst, x + left, y + top, right - left, bottom - top, two, 0, 0, rop);
}

QImage NewBitmap(int w, int h, const QColor& fill) {
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

}  // namespace ovanta
