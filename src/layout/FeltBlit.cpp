#include "layout/FeltBlit.h"

#include <algorithm>
#include <cstdlib>

namespace ovanta {

QColor FromColorRef(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xffu), static_cast<int>((colour >> 8) & 0xffu),
                  static_cast<int>((colour >> 16) & 0xffu));
}

void FeltBlit(QImage& dest, int x, int y, int width, int height, const QImage& picture, int sourceWidth,
              int sourceHeight, RasterOp op) {
    if (picture.isNull() || width == 0 || height == 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    const int absWidth = std::abs(width);
    const int absHeight = std::abs(height);

    QImage block;
    if (op == RasterOp::SrcCopy) {
        // Only the picture's own pixels, with the destination cut in proportion; they lie next to
        // the corner the copy grows from.
        const int usedWidth = std::min(sourceWidth, picture.width());
        const int usedHeight = std::min(sourceHeight, picture.height());
        const int destWidth = static_cast<int>(static_cast<long long>(absWidth) * usedWidth / sourceWidth);
        const int destHeight =
            static_cast<int>(static_cast<long long>(absHeight) * usedHeight / sourceHeight);
        if (destWidth <= 0 || destHeight <= 0) return;
        block = picture.copy(0, 0, usedWidth, usedHeight).convertToFormat(QImage::Format_RGB32);
        if (block.width() != destWidth || block.height() != destHeight)
            block = block.scaled(destWidth, destHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        // Beyond the picture: white under AND, black under XOR, both leave the felt alone.
        block = QImage(sourceWidth, sourceHeight, QImage::Format_RGB32);
        block.fill(op == RasterOp::SrcAnd ? Qt::white : Qt::black);
        const QImage own = picture.convertToFormat(QImage::Format_RGB32);
        const int copyWidth = std::min(sourceWidth, own.width());
        const int copyHeight = std::min(sourceHeight, own.height());
        for (int row = 0; row < copyHeight; ++row)
            std::copy_n(reinterpret_cast<const QRgb*>(own.constScanLine(row)), copyWidth,
                        reinterpret_cast<QRgb*>(block.scanLine(row)));
        if (block.width() != absWidth || block.height() != absHeight)
            block = block.scaled(absWidth, absHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (width < 0 || height < 0) block = block.mirrored(width < 0, height < 0);

    const int left = width < 0 ? x - block.width() : x;
    const int top = height < 0 ? y - block.height() : y;
    const int fromX = std::max(0, -left);
    const int fromY = std::max(0, -top);
    const int toX = std::min(block.width(), dest.width() - left);
    const int toY = std::min(block.height(), dest.height() - top);
    constexpr QRgb kOpaque = 0xff000000u;
    for (int row = fromY; row < toY; ++row) {
        const QRgb* src = reinterpret_cast<const QRgb*>(block.constScanLine(row));
        QRgb* dst = reinterpret_cast<QRgb*>(dest.scanLine(top + row)) + left;
        for (int col = fromX; col < toX; ++col) {
            switch (op) {
                case RasterOp::SrcCopy:
                    dst[col] = src[col] | kOpaque;
                    break;
                case RasterOp::SrcAnd:
                    dst[col] = (dst[col] & src[col]) | kOpaque;
                    break;
                case RasterOp::SrcInvert:
                    dst[col] = (dst[col] ^ src[col]) | kOpaque;
                    break;
            }
        }
    }
}

}  // namespace ovanta
