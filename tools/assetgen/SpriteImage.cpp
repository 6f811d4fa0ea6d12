/*
 * Pixel helpers for turning painted pictures into sprite files. A sprite with alpha is split into
 * an opaque picture and a mask, black where the sprite covers and white where the background
 * stays. The picture is black wherever the mask is white, so the background ANDed with the mask
 * and then ORed with the picture gives the finished result. The other helpers fill, flatten, copy,
 * roughen and save images.
 */
#include "SpriteImage.h"

#include <QPainter>
#include <algorithm>
#include <random>
#include <stdexcept>

namespace ovanta::assetgen {

QImage NewCanvas(int w, int h, QColor fill) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

SpritePair SplitSprite(const QImage& argb) {
    // Unpremultiplied on purpose: an edge pixel with alpha 128 or more becomes fully opaque and
    // must not carry a colour darkened by its alpha.
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    SpritePair out{QImage(src.size(), QImage::Format_RGB32), QImage(src.size(), QImage::Format_RGB32)};
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* img = reinterpret_cast<QRgb*>(out.image.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // Masks must be two-valued; a half-covered edge pixel keeps its full colour.
            const bool opaque = qAlpha(in[x]) >= 128;
            img[x] = opaque ? qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) : qRgb(0, 0, 0);
            mask[x] = opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return out;
}

SpritePair SplitSoftSprite(const QImage& argb) {
    // Premultiplied here, as the picture is meant to be added to background * mask / 255. White at
    // alpha 64 gives picture 64 and mask 191, which over white adds up to 255 again.
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    SpritePair out{QImage(src.size(), QImage::Format_RGB32), QImage(src.size(), QImage::Format_RGB32)};
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* img = reinterpret_cast<QRgb*>(out.image.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int keep = 255 - qAlpha(in[x]);
            img[x] = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            mask[x] = qRgb(keep, keep, keep);
        }
    }
    return out;
}

// Cuts argb with a mask made elsewhere, which must be at least as large because it is read at the
// same coordinates. The fallback colour fills pixels the mask shows but argb left fully
// transparent; partly transparent ones keep their plain colour, unblended.
QImage ApplyMask(const QImage& argb, const QImage& mask, QColor fallback) {
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        const auto* mk = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (qRed(mk[x]) >= 128) {
                o[x] = qRgb(0, 0, 0);
            } else if (qAlpha(in[x]) == 0) {
                o[x] = fallback.rgb();
            } else {
                o[x] = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            }
        }
    }
    return out;
}

QImage OverWhite(const QImage& argb) {
    QImage out(argb.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, argb);
    return out;
}

void Blit(QImage& dst, QPoint pos, const QImage& src) {
    QPainter p(&dst);
    // Source mode replaces the target pixels, alpha included, where the default mode would blend;
    // transparent parts of src therefore erase what was there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(pos, src);
}

void AddNoise(QImage& img, int amount, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(-amount, amount);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // One offset serves all three channels, so the noise changes brightness rather than
            // tint. It is drawn before the transparency test, so the pattern depends on position
            // and not on the picture's shape.
            const int n = d(rng);
            const QRgb c = line[x];
            if (qAlpha(c) == 0) continue;
            line[x] = qRgba(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                            std::clamp(qBlue(c) + n, 0, 255), qAlpha(c));
        }
    }
}

void SavePicture(const QImage& img, const QString& path) {
    const bool jpeg = path.endsWith(".jpg", Qt::CaseInsensitive);
    // Drops the alpha channel, so transparency has to be flattened or split off before saving. Any
    // name not ending in .jpg is written as BMP.
    const QImage out = img.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path, jpeg ? "JPG" : "BMP", jpeg ? 90 : -1)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace ovanta::assetgen
