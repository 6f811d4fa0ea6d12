#include "Geometry.h"

#include "graphics/CardSetMetrics.h"
#include "layout/LayoutScale.h"
#include "layout/SpriteMetrics.h"

namespace ovanta::assetgen {

namespace {

PixelSize ToPixels(Size16 s) {
    return {s.Width, s.Height};
}

// The table the sprite build sees for a sheet: file class 3 without Ultra-Real is the
// Head-On table at 1024 wide (size class 2).
CardSetInputs SheetInputs(int fileClass, bool ultraReal) {
    const bool headOn = fileClass == 3 && !ultraReal;
    CardSetInputs in;
    in.SizeClass = headOn ? 2 : fileClass;
    in.TableWidth = TableSizeOf(LayoutScaleOf(in.SizeClass)).Width;
    in.UltraReal = ultraReal;
    in.HeadOn = headOn;
    in.CardSize = ToPixels(SpriteMetrics(in.SizeClass, ultraReal, headOn).CardSize);
    return in;
}

}  // namespace

CardGeometry MakeCardGeometry(int fileClass, bool ultraReal) {
    const CardSetMetrics m = ComputeCardSetMetrics(SheetInputs(fileClass, ultraReal));
    CardGeometry g;
    g.fileClass = QString::number(m.FileClass);
    g.ultraReal = ultraReal;
    g.cardW = m.CardSize.Width;
    g.cardH = m.CardSize.Height;
    if (ultraReal) {
        const PixelSize dealer = UltraRealCardSize(fileClass, true);
        g.dealerW = dealer.Width;
        g.dealerH = dealer.Height;
    }
    g.bigW = m.Pips.BigPip.Width;
    g.bigH = m.Pips.BigPip.Height;
    g.smallW = m.Pips.SmallPip.Width;
    g.smallH = m.Pips.SmallPip.Height;
    g.glyphW = m.Pips.IndexGlyph.Width;
    g.glyphH = m.Pips.IndexGlyph.Height;
    g.indexTop = m.Pips.IndexTop;
    g.pipFlipOffset = m.PipFlipOffset;
    g.courtW = m.CourtPicture.Width;
    g.courtH = m.CourtPicture.Height;
    g.courtX = m.CourtOffset.X;
    g.courtY = m.CourtOffset.Y;
    return g;
}

namespace {

StripGeometry StripOf(const CardSetInputs& in) {
    const CardSetMetrics m = ComputeCardSetMetrics(in);
    const ScaleFraction k = SpriteScaleOf(in.SizeClass);
    StripGeometry s;
    s.present = true;
    s.labelW = m.LabelCell.Width;
    s.labelH = m.LabelCell.Height;
    s.labelRow = m.LabelCell.FirstRow;
    s.labelColumn = m.LabelCell.SecondRow;
    s.gaugeTop = m.GaugeTextureTop;
    s.chipW = m.ChipSize.Width;
    // The deal control's pictures: drawn only here, at the sprite scale.
    s.barW = k(160);
    s.barH = k(29);
    s.margin = Round16(k(13));
    s.border = Round16(k(3));
    s.rightEnd = Round16(s.barW - s.margin);
    s.gaugeHeight = Round16(s.barH - 2 * s.border);
    s.frontW = Round16(k(11));
    static const int glyphs[3][3] = {{211, 9, 13}, {265, 11, 16}, {338, 14, 21}};
    if (in.SizeClass < 3) {
        s.glyphX = glyphs[in.SizeClass][0];
        s.glyphW = glyphs[in.SizeClass][1];
        s.glyphH = glyphs[in.SizeClass][2];
    }
    // The Ultra-Real tables show the shoe as a photograph, never as the classic gauge strip.
    s.cardStrip = !in.UltraReal;
    return s;
}

}  // namespace

StripGeometry MakeStripGeometry(int sizeClass, bool ultraReal) {
    return StripOf(SheetInputs(sizeClass, ultraReal));
}

StripGeometry MakeClassicLargestStripGeometry() {
    CardSetInputs in;
    in.SizeClass = 3;
    in.TableWidth = TableSizeOf(LayoutScaleOf(3)).Width;
    in.CardSize = ToPixels(SpriteMetrics(3, false, false).CardSize);
    StripGeometry s = StripOf(in);
    // A full eight-deck shoe fills the gauge's length; a strip as long as the trough would reach
    // five columns into the empty bar beside it.
    s.cardStripLength = Round16(s.barW - s.margin - s.border - SpriteScaleOf(3)(9)) + 2;
    // Its indicator glyph, the 1024 one at this scale, in the free columns before the labels.
    s.glyphX = 334;
    s.glyphW = 18;
    s.glyphH = 26;
    return s;
}

int TurnMarkSize(int sizeClass) {
    return SpriteMetrics(sizeClass, false, false).TurnMarkSize;
}

ChipGeometry MakeChipGeometry(int sizeClass) {
    const SpriteMetricsResult m = SpriteMetrics(sizeClass, false, false);
    ChipGeometry c;
    c.w = m.ChipSize.Width;
    c.h = m.ChipSize.Height;
    c.rowB = c.h + (sizeClass == 3 ? 5 : 4);
    c.step = m.ChipStep;
    c.edge = m.ChipEdge;
    return c;
}

}  // namespace ovanta::assetgen
