/*
 * Paints one shuffle run into three images: the stack before, the connecting lines and the stack
 * after. CopyRunStacks comes first, since it refills the images and so wipes what DrawRunLines
 * drew before. Both work standing or lying, and RunStackOrigin turns card positions into pixels
 * for all three pictures. The images must already have their sizes; null ones are skipped.
 */
#include "shuffle/SingleRunDrawing.h"

#include <QPainter>

#include "graphics/CardStackPicture.h"

namespace ovanta {

namespace {
// Stripes stop short of both stack edges, leaving a rim of the stack picture visible.
constexpr int kExtendFrom = 5;
constexpr int kExtendTo = StackImageDepth - 5;

}  // namespace

void CopyRunStacks(SingleRunPictures& p, const RunPictureGeometry& g, QColor background) {
    const int length = g.Cards + StackImageMargin;
    if (!g.Horizontal) {
        const QRect part(0, 0, StackImageDepth, length);
        for (QImage* pic : {&p.Pic1, &p.Pic2}) {
            if (pic->isNull()) continue;
            pic->fill(background);
            QPainter painter(pic);
            // The stack sits at the bottom with one pixel row free below it, so its last row is
            // height - 2, where RunStackOrigin puts the last card.
            painter.drawImage(QPoint(0, pic->height() - 1 - length), CardStackImage(), part);
        }
    } else {
        const QRect part(0, 0, length, StackImageDepth);
        for (QImage* pic : {&p.Pic1, &p.Pic2}) {
            if (pic->isNull()) continue;
            pic->fill(background);
            QPainter painter(pic);
            // Only the upper stack is shifted. A negative offset pushes its top out of the image,
            // while the lower stack keeps its top and is cut by its image's height.
            painter.drawImage(QPoint(0, pic == &p.Pic1 ? g.CompactOffset : 0), CardStackImageLying(), part);
            if (g.CompactOffset != 0) {
                // The grey line marks the outer edge at which a shortened stack is cut.
                painter.setPen(QColor(128, 128, 128));
                const int y = pic == &p.Pic1 ? 0 : pic->height() - 1;
                painter.drawLine(0, y, pic->width() - 1, y);
            }
        }
    }
    if (!p.Pic3.isNull()) p.Pic3.fill(background);
}

// Counted back from the far edge of Pic1: a standing picture 160 high with 52 cards has origin
// 106, so card 1 lies on row 107 and card 52 on row 158. The other two pictures must have the same
// length along the stack for their lines to meet.
int RunStackOrigin(const SingleRunPictures& p, const RunPictureGeometry& g) {
    return g.Horizontal ? p.Pic1.width() - g.Cards - 3 : p.Pic1.height() - g.Cards - 2;
}

void DrawRunLines(SingleRunPictures& p, const RunPictureGeometry& g, std::span<const RunLine> lines,
                  bool extend) {
    if (p.Pic1.isNull() || p.Pic2.isNull() || p.Pic3.isNull()) return;
    const int o = RunStackOrigin(p, g);
    QPainter p3(&p.Pic3);
    const int w3 = p.Pic3.width();
    const int h3 = p.Pic3.height();
    // Later lines cover earlier ones where they cross. A place of 417 is drawn like any other, so
    // such a line runs towards the spot just past position 416.
    for (const RunLine& l : lines) {
        p3.setPen(QColor::fromRgb(xQBColor(l.Band)));
        if (g.Horizontal)
            p3.drawLine(o + l.Before, 0, o + l.After, h3);
        else
            p3.drawLine(0, o + l.Before, w3, o + l.After);
    }
    if (!extend) return;
    QPainter p1(&p.Pic1);
    QPainter p2(&p.Pic2);
    for (const RunLine& l : lines) {
        const QColor c = QColor::fromRgb(xQBColor(l.Band));
        p1.setPen(c);
        p2.setPen(c);
        if (g.Horizontal) {
            // The stripe in Pic1 has to follow the shift that CopyRunStacks gave its stack; Pic2
            // was not shifted.
            p1.drawLine(o + l.Before, kExtendFrom + g.CompactOffset, o + l.Before,
                        kExtendTo + g.CompactOffset);
            p2.drawLine(o + l.After, kExtendFrom, o + l.After, kExtendTo);
        } else {
            p1.drawLine(kExtendFrom, o + l.Before, kExtendTo, o + l.Before);
            p2.drawLine(kExtendFrom, o + l.After, kExtendTo, o + l.After);
        }
    }
}

}  // namespace ovanta
