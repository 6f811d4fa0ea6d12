/*
 * Paints a computed CutGraph into an image: the card strip with its red divider, and a one-pixel
 * column per card in the graphs above and below. DrawCutAnalysis repaints everything on each call,
 * so the order of its steps decides what stays visible. Shoe index i sits in column CutStripLeft +
 * i in both the strip and the graphs, which keeps bars and cards aligned.
 */
#include "shuffle/CutPicture.h"

#include <QPainter>
#include <algorithm>

#include "base/Rounding.h"
#include "graphics/CardStackPicture.h"

namespace ovanta {

namespace {

// The low byte is red: 0x008000 gives green 128.
QColor FromColorRef(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff),
                  static_cast<int>((c >> 16) & 0xff));
}

// The stack picture lying down: the top card's back in columns 0..79, then one column per card.
const QImage& LyingStrip() {
    // Built on the first call and kept. Width and height are swapped against the source and capped
    // by it, so each pixel read stays inside.
    static const QImage strip = [] {
        const QImage& standing = CardStackImage();
        const int width = std::min(standing.height(), CutStripLeft + kCutMaxCards);
        const int height = std::min(standing.width(), CutStripHeight);
        QImage lying(width, height, QImage::Format_RGB32);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                lying.setPixel(x, y, standing.pixel(y, x));
        return lying;
    }();
    return strip;
}

void DrawLines(QPainter& p, const std::vector<std::uint32_t>& lines, int top, int bottom) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == kNoStripColor) continue;
        const int x = CutStripLeft + static_cast<int>(i);
        p.fillRect(x, top, 1, bottom - top + 1, FromColorRef(lines[i]));
    }
}

void DrawBars(QPainter& p, const CutGraphHalf& half, int zero) {
    for (std::size_t i = 0; i < half.Bars.size(); ++i) {
        if (!half.Bars[i]) continue;
        const int h = *half.Bars[i];
        const int x = CutStripLeft + static_cast<int>(i);
        const QColor colour = h < 0 ? QColor(0, 255, 0) : (h > 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        // The zero row is part of every bar: h = -20 at zero 53 fills rows 33 to 53, and h = 0
        // leaves one black pixel.
        p.fillRect(x, std::min(zero, zero + h), 1, std::abs(h) + 1, colour);
    }
    p.setPen(Qt::white);
    const QFontMetrics metrics = p.fontMetrics();
    for (const CutSegmentLabel& label : half.Labels) {
        const QString text = QString::fromStdString(label.Text);
        const int w = metrics.horizontalAdvance(text);
        // Centres the text on its segment: one that ends at 52 with length 52 has its middle 26
        // columns past CutStripLeft - 1.
        const int x = RoundToInt(CutStripLeft - 1 + label.LastPosition - label.Length / 2.0 - w / 2.0);
        // drawText expects the baseline, so the ascent puts the top of the text at the zero row.
        p.drawText(x, zero + metrics.ascent(), text);
    }
}

}  // namespace

QImage MakeCutPicture(int cards) {
    QImage image(CutStripLeft + std::clamp(cards, 1, kCutMaxCards), kCutPictureHeight, QImage::Format_RGB32);
    image.fill(kCutBackColor);
    return image;
}

void DrawCutAnalysis(QImage& picBack, const CutGraph& graph, int shoeSize) {
    if (picBack.isNull()) return;
    const int top = CutStripTopFor(picBack.height());
    QPainter p(&picBack);
    p.fillRect(picBack.rect(), kCutBackColor);
    const int columns = std::min(CutStripLeft + shoeSize, picBack.width());
    p.drawImage(QPoint(0, top), LyingStrip(), QRect(0, 0, columns, CutStripHeight));
    // Goes over the strip picture, margin included, and must come before the card lines or it
    // would hide them.
    if (graph.StripWhite) {
        p.fillRect(CutStripLeft, top, picBack.width() - CutStripLeft, CutStripHeight, Qt::white);
        p.fillRect(0, top, CutStripLeft, CutStripHeight, kCutBackColor);
    }
    DrawLines(p, graph.UpperLines, top, top + 99);
    DrawLines(p, graph.LowerLines, top + 102, top + CutStripHeight - 1);
    p.fillRect(CutStripLeft, top + 100, picBack.width() - CutStripLeft, 2, QColor(255, 0, 0));
    if (!graph.HasGraphs) return;
    DrawBars(p, graph.Upper, kUpperGraphZero);
    DrawBars(p, graph.Lower, kLowerGraphZero);
}

}  // namespace ovanta
