#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace ovanta::assetgen {

// A picture drawn with alpha, split into the image (black where transparent) and the mask
// (black where opaque, white where transparent) that an AND/XOR sprite copy needs.
struct SpritePair {
    QImage image;
    QImage mask;
};

QImage NewCanvas(int w, int h, QColor fill = Qt::transparent);
SpritePair SplitSprite(const QImage& argb);
// The same pair for a copy that blends (Multiply, then Add): the mask grey where an edge pixel is
// partly covered (white less the coverage), the image premultiplied by it, so smoothed edges stay
// smooth on the table.
SpritePair SplitSoftSprite(const QImage& argb);

// The picture where mask is black (its colour even where smoothing left it faint, else
// fallback), and black where the mask is white.
QImage ApplyMask(const QImage& argb, const QImage& mask, QColor fallback);

// The picture drawn over white, for sheets that are copied with AND over a white face.
QImage OverWhite(const QImage& argb);

// Copies src onto dst at pos without blending (a plain block copy).
void Blit(QImage& dst, QPoint pos, const QImage& src);

// Adds a small, repeatable brightness noise, so large areas look like cloth or paper.
void AddNoise(QImage& img, int amount, unsigned seed);

// Saves 24-bit BMP (or JPEG by the name); throws on failure.
void SavePicture(const QImage& img, const QString& path);

}  // namespace ovanta::assetgen
