/*
 * Works out the sizes, sheet rows and file names of a card set from the size class, the table
 * width and the Head-On and Ultra-Real modes. Three small helpers map the size class to the one
 * whose sheets are really used, and both the metrics and the file names go through them, so cell
 * sizes and loaded pictures agree. The resulting metrics feed FaceLayoutFrom, while the Ultra-Real
 * functions here also supply the size and grid for single cards.
 */
#include "graphics/CardSetMetrics.h"

#include "graphics/PixelRound.h"
#include "layout/LayoutScale.h"
#include "layout/SpriteMetrics.h"

namespace ovanta {

namespace {

// The classic table of the largest size deals the 1.6-scale cards (107 x 147): its sheets, pips and
// courts are those of size class 2. The class-3 sheets hold the Head-On 1024 cards, so reading them
// at the classic card size scrambled every face.
bool IsClassicLargest(const CardSetInputs& in) {
    return in.SizeClass == 3 && !in.HeadOn && !in.UltraReal;
}

int CardClassOf(const CardSetInputs& in) {
    return IsClassicLargest(in) ? 2 : in.SizeClass;
}

// Head-On ignores the size class: tables from 1024 wide use the class 3 files, narrower ones class
// 2.
int FileClassOf(const CardSetInputs& in) {
    if (!in.HeadOn) return CardClassOf(in);
    return in.TableWidth >= 1024 ? 3 : 2;
}

}  // namespace

// The places are given on a 67 x 92 card and scaled to w x h: on a 107 x 147 card X[0] is 13 * 107
// / 67 = 20.8, so 21.
PipGrid BasePipGrid(int w, int h, bool wideColumn) {
    PipGrid g;
    const double cw = w / 67.0;
    const double ch = h / 92.0;
    g.X = {RoundPixel(13 * w / 67.0), RoundPixel(26 * w / 67.0), RoundPixel(39 * w / 67.0),
           RoundPixel(14 * w / 67.0), RoundPixel((wideColumn ? 39 : 37) * w / 67.0)};
    // Entries 0 to 6 run down the face, 7 and 8 are the extra centre pips of the sevens and
    // eights, and 9 and 10 belong to the courts.
    const std::array<int, 11> rows = {10, 19, 29, 38, 48, 57, 67, 25, 51, 12, 64};
    for (std::size_t i = 0; i < rows.size(); ++i)
        g.Y[i] = RoundPixel(rows[i] * h / 92.0);
    g.CornerPipTop = {RoundPixel(cw), RoundPixel(17 * ch)};
    g.CornerPipBottom = {RoundPixel(54.5 * cw), RoundPixel(65 * ch)};
    g.IndexGlyphTop = {RoundPixel(2.5 * cw), RoundPixel(4 * ch)};
    g.IndexGlyphBottom = {RoundPixel(55.5 * cw), RoundPixel(76 * ch)};
    return g;
}

PixelSize UltraRealCardSize(int sizeClass, bool dealerCard) {
    switch (sizeClass) {
        case 1:
            return dealerCard ? PixelSize{73, 75} : PixelSize{78, 80};
        case 3:
            return dealerCard ? PixelSize{118, 122} : PixelSize{125, 129};
        // Size classes other than 1 and 3 share this size.
        default:
            return dealerCard ? PixelSize{93, 96} : PixelSize{100, 103};
    }
}

PipGrid UltraRealPipGrid(int sizeClass, bool dealerCard, bool wideColumn) {
    const PixelSize c = UltraRealCardSize(sizeClass, dealerCard);
    const int w = c.Width;
    const int h = c.Height;
    PipGrid g = BasePipGrid(w, h, wideColumn);
    g.IndexGlyphTop.Y = RoundPixel(4.0 * h / 92 + 1);
    g.IndexGlyphBottom.Y = RoundPixel(76.0 * h / 92 - 3);
    g.IndexGlyphTop.X -= 2;
    g.IndexGlyphBottom.X += 1;
    if (dealerCard) {
        g.IndexGlyphBottom.X += 1;
        g.IndexGlyphTop.Y -= 1;
        if (sizeClass == 3) {
            g.CornerPipTop.X -= 1;
            g.CornerPipBottom.X += 1;
        }
    }
    // Replaces both court columns of the base grid, so wideColumn makes no difference to the
    // result. For a player card 100 wide, X[3] is 20.9 - 4, rounded to 17, and X[4] is 55.2 + 5,
    // rounded to 60.
    g.X[3] = RoundPixel(14.0 * w / 67 - 4);
    g.X[4] = RoundPixel(37.0 * w / 67 + 5);
    if (sizeClass == 1) {
        g.X[3] += 2;
        g.X[4] -= 1;
    }
    g.Y[9] = RoundPixel(12.0 * h / 92 + 1);
    g.Y[3] -= 1;
    g.Y[10] = RoundPixel(64.0 * h / 92 - 1);
    return g;
}

// Two scales are at work: s0 measures the label cells at the sprite scale, s measures pips, glyphs
// and courts at the working scale. They differ only on the Head-On table.
CardSetMetrics ComputeCardSetMetrics(const CardSetInputs& in) {
    CardSetMetrics m;
    const int cardClass = CardClassOf(in);
    const ScaleFraction sprite = SpriteScaleOf(cardClass);
    const auto s0 = [&](double v) { return RoundPixel(sprite(v)); };
    ScaleFraction work = sprite;
    if (in.HeadOn) work = in.TableWidth == 1024 ? ScaleFraction{25, 10} : ScaleFraction{16, 10};
    const auto s = [&](double v) { return RoundPixel(work(v)); };
    const bool wide1024 = in.TableWidth == 1024;

    m.FileClass = FileClassOf(in);
    m.WorkScaleNumerator = work.Numerator;
    m.WorkScaleDenominator = work.Denominator;
    // The chip and turn-marker sizes are the layout's own.
    const SpriteMetricsResult shared = SpriteMetrics(in.SizeClass, in.UltraReal, in.HeadOn);
    m.TurnMarkSize = shared.TurnMarkSize;
    m.ChipSize = {shared.ChipSize.Width, shared.ChipSize.Height};
    m.ChipEdge = shared.ChipEdge;
    m.CardSize = in.CardSize;
    // These are the 67 x 92 card at 2.5 and at 1.6, matching the working scales chosen above.
    if (in.HeadOn) m.CardSize = wide1024 ? PixelSize{168, 230} : PixelSize{107, 147};

    // The label cell is measured at the sprite scale even on the Head-On table.
    m.LabelCell.Width = s0(37) - (wide1024 ? 1 : 0);
    m.LabelCell.Height = s0(87);
    if (in.UltraReal) m.LabelCell.Height = RoundPixel(0.7 * m.LabelCell.Height);
    // Steps past the two big and two small pip rows, then FirstRow past the four glyph rows. At a
    // scale of 1 the glyphs start at 67, the first labels at 12 + 52 + 67 + 1 = 132 and the second
    // at 11 + 132 + 78 = 221.
    const int firstIndexRow = RoundPixel(sprite(10) + 2 * s0(17) + 2 * s0(11) + 1);
    m.LabelCell.FirstRow = RoundPixel(sprite(12) + 4 * s0(13) + firstIndexRow + 1);
    m.LabelCell.SecondRow = RoundPixel(sprite(11) + m.LabelCell.FirstRow + s0(78));
    if (cardClass == 1 || cardClass == 3) m.LabelCell.SecondRow += 1;

    m.PipFlipOffset = s(78);
    m.Pips.BigPip = {s(16), s(17)};
    m.Pips.SmallPip = {s(12), s(11)};
    m.Pips.IndexGlyph = {s(10) - (in.HeadOn && wide1024 ? 1 : 0), s(13)};
    // PaintIndexes counts its glyph rows from here. At 16/10 the pips are 27 and 18 high, giving
    // 16 + 54 + 36 + 1 = 107.
    m.Pips.IndexTop = RoundPixel(work(10) + 2 * m.Pips.BigPip.Height + 2 * m.Pips.SmallPip.Height + 1);
    m.CourtPicture = {s(41) + (cardClass == 3 ? 1 : 0), s(72)};
    // Centres the court on the card: (147 - 115) / 2 puts it at row 16.
    m.CourtOffset = {RoundPixel((m.CardSize.Width - m.CourtPicture.Width) / 2.0),
                     RoundPixel((m.CardSize.Height - m.CourtPicture.Height) / 2.0)};
    m.GaugeTextureTop = (cardClass == 0 || cardClass == 2) ? m.LabelCell.FirstRow + m.LabelCell.Height + 3
                                                           : 6 * m.LabelCell.Width - 1;
    m.ChipStep = shared.ChipStep;

    m.Grid = BasePipGrid(m.CardSize.Width, m.CardSize.Height, work.Numerator == 25);
    m.DealerCardShift = m.CardSize.Width;
    // The widths UltraRealCardSize gives for the dealer's cards; change them together.
    if (in.UltraReal) m.DealerCardShift = in.SizeClass == 1 ? 73 : in.SizeClass == 3 ? 118 : 93;
    // A starting grid for the set's own card size; UltraRealSizeSwitch replaces it with the
    // dealer's or player's grid.
    if (in.UltraReal) {
        PipGrid& g = m.Grid;
        const int w = m.CardSize.Width;
        const int h = m.CardSize.Height;
        g.IndexGlyphTop = {g.IndexGlyphTop.X - 2, RoundPixel(4.0 * h / 92 + 1)};
        g.IndexGlyphBottom = {g.IndexGlyphBottom.X + 1, RoundPixel(76.0 * h / 92 - 3)};
        g.X[3] = RoundPixel(14.0 * w / 67 - 4);
        g.X[4] = RoundPixel(37.0 * w / 67 + 5);
        g.Y[9] = RoundPixel(12.0 * h / 92 + 1);
        g.Y[10] = RoundPixel(64.0 * h / 92 - 1);
    } else if (in.SizeClass == 1) {
        m.Grid.X[3] -= 1;
        m.Grid.X[4] -= 2;
    }
    return m;
}

CardSetFiles CardSetFileNames(const CardSetInputs& in) {
    CardSetFiles f;
    const std::string t = std::to_string(FileClassOf(in));
    // Turn marks of size class 3 come from the class 2 file.
    const std::string c = std::to_string(in.SizeClass == 3 ? 2 : in.SizeClass);
    f.Pips = "set" + t + (in.UltraReal ? "amz.bmp" : "am.bmp");
    // The classic table of the largest size has the pips of the 107 x 147 cards but a larger deal
    // control: its own sheet holds both. The dealer's hand is the one of the 1280 tables.
    if (IsClassicLargest(in)) f.Pips = "set3amc.bmp";
    if (in.HeadOn) f.BigPips = in.TableWidth == 1024 ? "set2am.bmp" : "set1am.bmp";
    // Class 0 has no hand picture, so the name stays empty.
    if (FileClassOf(in) != 0) f.Hand = "set" + (IsClassicLargest(in) ? std::string("3") : t) + "xx.bmp";
    f.SideFaces = "set" + t + (in.UltraReal ? "c1mz.bmp" : "c1m.bmp");
    f.Faces = "set" + t + (in.UltraReal ? "c2mz.bmp" : "c2m.bmp");
    f.TurnMarks = "set" + c + (in.HalfSizeFelt ? "c3m.bmp" : "c3.bmp");
    f.Courts = "set" + t + "b.bmp";
    // Chips go by the unmapped size class, as their measurements do: the classic largest table
    // loads "set3ch.bmp" beside the faces of "set2c2m.bmp".
    f.Chips = "set" + std::to_string(in.SizeClass) + "ch.bmp";
    if (in.HeadOn && in.TableWidth >= 1024) {
        f.HeadOnCourts = "set3b.bmp";
        f.HeadOnSideCourts = "set3bx.bmp";
    }
    return f;
}

}  // namespace ovanta
