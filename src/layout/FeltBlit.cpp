/*
 * Draws the top-left block of a picture onto the felt, stretched, mirrored and combined by a
 * raster operation in one call. Both branches first bring the block to its final size in 32-bit
 * RGB, one by cutting it to the picture, the other by padding it. Mirroring and placing are then
 * shared.
 */
#include "layout/FeltBlit.h"

#include <algorithm>
#include <cstdlib>

namespace ovanta {

QColor FromColorRef(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xffu), static_cast<int>((colour >> 8) & 0xffu),
                  static_cast<int>((colour >> 16) & 0xffu));
}

void FeltBlit(QImage& dest, int x, int y, int width, int height, const QImage& picture, int sourceWidth,
              int sourceHeight, Rop op) {
    if (picture.isNull() || width == 0 || height == 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    const int absWidth = std::abs(width);
    const int absHeight = std::abs(height);

    QImage block;
    if (op == Rop::Copy) {
        // Only the picture's own pixels, with the destination cut in proportion; they lie next to
        // the corner the copy grows from.
        const int usedWidth = std::min(sourceWidth, picture.width());
        const int usedHeight = std::min(sourceHeight, picture.height());
        // The product is formed in 64 bits so that it cannot overflow, and the division drops the
        // fraction: a 100-pixel picture in a 120-pixel block drawn 60 wide covers 100 * 60 / 120 =
        // 50 columns.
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
        block.fill(op == Rop::And ? Qt::white : Qt::black);
        const QImage own = picture.convertToFormat(QImage::Format_RGB32);
        const int copyWidth = std::min(sourceWidth, own.width());
        const int copyHeight = std::min(sourceHeight, own.height());
        for (int row = 0; row < copyHeight; ++row)
            std::copy_n(reinterpret_cast<const QRgb*>(own.constScanLine(row)), copyWidth,
                        reinterpret_cast<QRgb*>(block.scanLine(row)));
        if (block.width() != absWidth || block.height() != absHeight)
            block = block.scaled(absWidth, absHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // Mirroring waits until the block has its final size, and the start below is counted back from
    // that size. With x = 640 and width = -60, a block cut to 50 columns covers 590 to 639 and
    // still touches the corner.
    if (width < 0 || height < 0) block = block.mirrored(width < 0, height < 0);
    Blit(dest, width < 0 ? x - block.width() : x, height < 0 ? y - block.height() : y, block.width(),
         block.height(), block, 0, 0, op);
}

}  // namespace ovanta
