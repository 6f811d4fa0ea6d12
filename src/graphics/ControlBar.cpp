#include "graphics/ControlBar.h"

#include <QPainter>

#include "graphics/RasterOp.h"

namespace ovanta {

namespace {

struct MarkPlace {
    int LeftX, TopX, Y;          // dealer at the left; at the top or right
    int GlyphX, GlyphW, GlyphH;  // the indicator glyph in the strip's top row
    int CutLeftX, CutTopX, CutW, CutH;
};

// Size classes 0 to 3; at class 3 only the classic table's strip holds the glyph.
constexpr MarkPlace kMarks[4] = {
    {148, 2, 8, 211, 9, 13, 148, 2, 10, 14},
    {185, 3, 10, 265, 11, 16, 185, 3, 11, 17},
    {238, 3, 12, 338, 14, 21, 238, 3, 14, 22},
    {298, 4, 15, 334, 18, 26, 298, 4, 18, 28},
};

}  // namespace

bool DrawControlBar(TableSurfaces& t, const ControlBarInputs& in) {
    QImage& bar = t.cmdcont;
    if (bar.isNull()) return false;
    const bool leftDealer = in.DealerSide == 1;
    const QImage& pips = t.Slots[PipDC];
    const QImage& bigPips = t.Slots[BigPipDC].isNull() ? pips : t.Slots[BigPipDC];
    if (leftDealer)
        Blit(bar, 0, 0, bar.width(), bar.height(), pips, 2, in.SpriteY + bar.height() + 2, Rop::Copy);
    else
        Blit(bar, 0, 0, bar.width(), bar.height(), in.HeadOn ? bigPips : pips, 1, in.SpriteY, Rop::Copy);
    if (in.SizeClass < 0 || in.SizeClass > 3 || (in.SizeClass == 3 && (in.HeadOn || in.UltraReal)))
        return false;

    const MarkPlace& m = kMarks[in.SizeClass];
    if (in.CutCardDue) {
        QPainter painter(&bar);
        // The table gives the cut card by its corners, both inclusive.
        const int h = in.SizeClass == 1 && leftDealer ? m.CutH - 1 : m.CutH;
        painter.fillRect(leftDealer ? m.CutLeftX : m.CutTopX, m.Y, m.CutW, h,
                         QColor::fromRgb(in.CutCardColor));
        return true;
    }
    const QImage& source = in.HeadOn && !leftDealer && in.SizeClass > 0 ? bigPips : pips;
    Blit(bar, leftDealer ? m.LeftX : m.TopX, m.Y, m.GlyphW, m.GlyphH, source, m.GlyphX, 0, Rop::Copy);
    return false;
}

}  // namespace ovanta
