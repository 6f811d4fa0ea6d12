/*
 * Composes one card, back or face, in the cardarea picture at (0, 0). PaintFace builds up layers:
 * the blank face, the large ace or court picture, the pips, the corner indexes, and last the name
 * and tracking marks. FacePainter hides whether the card lies upright or sideways from the pip and
 * index code. All sizes and places come from a CardFaceLayout, which FaceLayoutFrom fills once for
 * a card set and UltraRealSizeSwitch must adjust before each dealer or player card is painted
 * under Ultra-Real.
 */
#include "graphics/CardFace.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "graphics/CardPut.h"
#include "graphics/PixelRound.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {

namespace {

enum class Pip { Upright, Inverted };

// One face being painted: the copies go upright into cardarea, or through the quarter-turned
// pip sheet onto a sideways face.
struct FacePainter {
    // Both references are borrowed, so a painter must not outlive the surfaces and layout it was
    // made from.
    TableSurfaces& T;
    const CardFaceLayout& L;
    bool Sideways;
    // 0..3, used directly as the column of the pip sheet.
    int Suit;

    // Callers pass the same grid places for both orientations; for a sideways card, BlitPipFlip
    // also gets the card width and PipFlipOffset to turn them.
    void Copy(int col, int row, int w, int h, const QImage& src, int sx, int sy, Rop rop) {
        if (Sideways) {
            BlitPipFlip(T, col, row, w, h, src, sx, sy, rop, L.CardSize.Width, L.PipFlipOffset);
        } else {
            BlitCardArea(T, col, row, w, h, src, sx, sy, rop);
        }
    }
    // The pip sheet stacks four rows: big upright, small upright, big inverted, small inverted.
    // With big pips 17 high and small ones 11, they start at 1, 18, 29 and 46. Each cell's first
    // row and column are skipped, hence the + 1 in the source and the - 1 in the size.
    void BigPip(int col, int row, Pip p, Rop rop = Rop::And) {
        const PixelSize b = L.Pips.BigPip;
        const PixelSize s = L.Pips.SmallPip;
        const int sy = p == Pip::Upright ? 1 : b.Height + s.Height + 1;
        Copy(col, row, b.Width - 1, b.Height - 1, T.Slots[PipDC], Suit * b.Width + 1, sy, rop);
    }
    void SmallPip(PixelPoint at, int w, Pip p, Rop rop) {
        const PixelSize b = L.Pips.BigPip;
        const PixelSize s = L.Pips.SmallPip;
        const int sy = p == Pip::Upright ? b.Height + 1 : 2 * b.Height + s.Height + 1;
        Copy(at.X, at.Y, w, s.Height - 1, T.Slots[PipDC], Suit * s.Width + 1, sy, rop);
    }
    void Glyph(PixelPoint at, int w, int h, int sx, int sy) {
        Copy(at.X, at.Y, w, h, T.Slots[PipDC], sx, sy, Rop::Copy);
    }
};

// Adds up the pips of ranks 1 to 10; courts get none here. A ten takes the four corners, two pairs
// at Y[2] and Y[4], and single pips at Y[1] and Y[5]. After the top pair the copies use And, which
// can only clear bits, so a cell overlapping its neighbour does not wipe it out.
void PaintPips(FacePainter& p, const PipGrid& g, int rank, bool largeAce) {
    const auto& X = g.X;
    const auto& Y = g.Y;
    if (rank >= 4 && rank <= 10) {
        p.BigPip(X[0], Y[0], Pip::Upright, Rop::Copy);
        p.BigPip(X[2], Y[0], Pip::Upright, Rop::Copy);
    }
    if (rank == 10) p.BigPip(X[1], Y[1], Pip::Upright);
    if (rank == 9 || rank == 10) {
        p.BigPip(X[0], Y[2], Pip::Upright);
        p.BigPip(X[2], Y[2], Pip::Upright);
        p.BigPip(X[0], Y[4], Pip::Inverted);
        p.BigPip(X[2], Y[4], Pip::Inverted);
    }
    if (rank == 10) p.BigPip(X[1], Y[5], Pip::Inverted);
    if (rank >= 4 && rank <= 10) {
        p.BigPip(X[0], Y[6], Pip::Inverted);
        p.BigPip(X[2], Y[6], Pip::Inverted);
    }
    if (rank == 2 || rank == 3) p.BigPip(X[1], Y[0], Pip::Upright);
    // The large ace already has its picture on the face, so its centre pip is left out; the other
    // aces get an ordinary one.
    if (rank == 3 || rank == 5 || rank == 9 || (rank == 1 && !largeAce)) p.BigPip(X[1], Y[3], Pip::Upright);
    if (rank == 2 || rank == 3) p.BigPip(X[1], Y[6], Pip::Inverted);
    if (rank >= 6 && rank <= 8) {
        p.BigPip(X[0], Y[3], Pip::Upright);
        p.BigPip(X[2], Y[3], Pip::Upright);
    }
    if (rank == 7 || rank == 8) p.BigPip(X[1], Y[7], Pip::Upright);
    if (rank == 8) p.BigPip(X[1], Y[8], Pip::Inverted);
}

void PaintCourtPips(FacePainter& p, const PipGrid& g, int rank, bool sideways) {
    const int y10 = g.Y[9] - (sideways ? 1 : 0);
    // Rank 12 off Ultra-Real has its pips in the opposite corners: upright at the right, inverted
    // at the left.
    if (rank == 12 && !p.L.UltraReal) {
        p.BigPip(g.X[4], y10, Pip::Upright);
        p.BigPip(g.X[3], g.Y[10], Pip::Inverted);
        return;
    }
    p.BigPip(g.X[4], g.Y[10], Pip::Inverted);
    p.BigPip(g.X[3], y10, Pip::Upright);
}

// Four glyph rows follow IndexTop: upright black, upright red, inverted red, inverted black. The
// inverted rows run from rank 13 down to 1, so rank 12 is read from column 11 * gw + 1 upright and
// from gw + 1 inverted.
void PaintIndexes(FacePainter& p, const CardFaceLayout& l, int rank, bool red, bool dealerCard) {
    const PipGrid& g = l.Grid;
    const PipSheet& s = l.Pips;
    const int gw = s.IndexGlyph.Width;
    const int gh = s.IndexGlyph.Height;
    const int uprightY = s.IndexTop + (red ? gh : 0);
    const int invertedY = s.IndexTop + (red ? 2 : 3) * gh;
    const int sideSmall = l.SizeClass == 1 ? 3 : 4;
    const int smallW = l.UltraReal ? s.SmallPip.Width - sideSmall : s.SmallPip.Width - 1;
    const bool court = rank >= 11;
    if (p.Sideways) {
        // The turned sheet runs the other way, so the glyph columns swap.
        const int w = l.UltraReal ? s.SmallPip.Width - 3 : s.SmallPip.Width - 1;
        p.SmallPip(g.CornerPipTop, w, Pip::Upright, Rop::Copy);
        p.SmallPip(g.CornerPipBottom, w, Pip::Inverted, Rop::Copy);
        p.Glyph(g.IndexGlyphTop, gw - 2, gh - 1, (13 - rank) * gw + 1, uprightY);
        p.Glyph(g.IndexGlyphBottom, gw - 2, gh - 1, (rank - 1) * gw + 1, invertedY);
        return;
    }
    const int glyphH = l.UltraReal ? gh - 5 : gh - 1;
    const int uprightGlyphW = l.UltraReal && court ? gw - 2 : gw - 1;
    const int invertedGlyphW = l.UltraReal && dealerCard ? gw - 2 : gw - 1;
    const int uprightSmallW = l.UltraReal && court ? smallW - 1 : smallW;
    p.SmallPip(g.CornerPipBottom, smallW, Pip::Inverted, Rop::And);
    p.Glyph(g.IndexGlyphTop, uprightGlyphW, glyphH, (rank - 1) * gw + 1, uprightY);
    p.SmallPip(g.CornerPipTop, uprightSmallW, Pip::Upright, Rop::Copy);
    p.Glyph(g.IndexGlyphBottom, invertedGlyphW, glyphH, (13 - rank) * gw + 1, invertedY);
}

void WriteText(TableSurfaces& t, int x, int y, const QString& text, QColor colour) {
    QPainter painter(&t.cardarea);
    // Plain text in the fore colour, as the work picture writes it: no blending into the face.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(colour);
    const QFontMetrics fm(painter.font());
    // drawText places the baseline, so the ascent is added to make y the top of the text.
    painter.drawText(x, y + fm.ascent(), text);
}

// Measures with the default font of a painter on cardarea, the same one WriteText uses, so that
// centred text fits.
int TextWidth(TableSurfaces& t, const QString& text) {
    QPainter painter(&t.cardarea);
    return QFontMetrics(painter.font()).horizontalAdvance(text);
}

}  // namespace

int UltraRealSheetHeight(int sizeClass) {
    return UltraRealCardSize(sizeClass, false).Height;
}

CardFaceLayout FaceLayoutFrom(const CardSetMetrics& m, int sizeClass, bool ultraReal) {
    CardFaceLayout l;
    l.SizeClass = sizeClass;
    l.UltraReal = ultraReal;
    // Numerator 25 marks the 25/10 scale that ComputeCardSetMetrics picks for Head-On on the 1024
    // table.
    l.WideColumn = m.WorkScaleNumerator == 25;
    l.CardSize = m.CardSize;
    l.Grid = m.Grid;
    l.Pips = m.Pips;
    l.PipFlipOffset = m.PipFlipOffset;
    l.CourtPicture = m.CourtPicture;
    l.CourtOffset = m.CourtOffset;
    l.DealerCardShift = m.DealerCardShift;
    return l;
}

// Both values are worked out afresh from the size class, so dealer and player cards can alternate
// without adjustments piling up. The court picture and its offset stay as they were.
void UltraRealSizeSwitch(CardFaceLayout& layout, bool dealerCard) {
    if (!layout.UltraReal) return;
    layout.CardSize = UltraRealCardSize(layout.SizeClass, dealerCard);
    layout.Grid = UltraRealPipGrid(layout.SizeClass, dealerCard, layout.WideColumn);
}

void PaintBack(TableSurfaces& t, const CardFaceLayout& layout, bool sideways, bool dealerCard) {
    const int w = layout.CardSize.Width;
    const int h = layout.CardSize.Height;
    if (layout.UltraReal && dealerCard && !sideways) {
        // The dealer's pictures lie below rows spaced by the players' card height: with v = 103
        // the back starts at row 6 * 104 + 2 = 626.
        const int v = UltraRealSheetHeight(layout.SizeClass);
        BlitCardArea(t, 0, 0, w, h, t.Slots[FaceDC], 1, 6 * (v + 1) + 2, Rop::Copy);
        return;
    }
    ComposeBack(t, w, h, sideways);
}

void PaintFace(TableSurfaces& t, const CardFaceLayout& layout, const CardFaceInputs& in, int slot, int card,
               bool sideways) {
    const int w = layout.CardSize.Width;
    const int h = layout.CardSize.Height;
    // Cards run suit by suit, black suits first: card 27 is rank 1 of suit 2 and red, card 52 is
    // rank 13 of suit 3.
    const int rank = (card - 1) % 13 + 1;
    const int suit = (card - 1) / 13;
    const bool red = suit >= 2;
    // The slot picks the dealer's pictures, but the size comes from the layout, so
    // UltraRealSizeSwitch must have run with the matching side.
    const bool urDealer = layout.UltraReal && slot < 11;
    const bool drawn = !in.BlankCards;

    // Blank face.
    if (urDealer && !sideways) {
        const int v = UltraRealSheetHeight(layout.SizeClass);
        BlitCardArea(t, 0, 0, w, h, t.Slots[FaceDC], 1, 3 * (v + 1) + 1, Rop::Copy);
    } else {
        ComposeBlankFace(t, w, h, sideways);
    }
    const bool largeAce = drawn && card == 1 && !layout.UltraReal;
    if (largeAce) {
        if (sideways) {
            BlitCardArea(t, 4, 2, h - 8, w - 4, t.Slots[SideFaceDC], 4, 3 * (w + 1) + 3, Rop::Copy);
        } else {
            // Leaves the top 6 and bottom 8 rows of the blank face, so its rounded ends survive.
            BlitCardArea(t, 0, 6, w, h - 14, t.Slots[FaceDC], 1, 3 * (h + 1) + 9, Rop::Copy);
        }
    }
    if (drawn && rank >= 11) {
        const int cw = layout.CourtPicture.Width;
        const int ch = layout.CourtPicture.Height;
        const PixelPoint c = layout.CourtOffset;
        if (sideways) {
            // The sideways sheet sets the three courts side by side, the upright one below stacks
            // them: with ch = 115, rank 13 starts at row 2 * 116 = 232. And keeps the blank face's
            // dark pixels under the picture.
            BlitCardArea(t, c.Y, c.X, ch + 1, cw + 1, t.set0bmpbx, (rank - 11) * (ch + 1), 0, Rop::And);
        } else {
            int sx = 0;
            int x = c.X;
            if (urDealer) {
                // The dealer's smaller court pictures start at this column of the same sheet.
                sx = layout.SizeClass == 1 ? 52 : layout.SizeClass == 3 ? 84 : 67;
            } else if (layout.UltraReal && layout.SizeClass == 1) {
                x -= 1;
            }
            BlitCardArea(t, x, c.Y, cw + 1, ch + 1, t.set0bmpb, sx, (rank - 11) * (ch + 1), Rop::And);
        }
    }
    const QColor fore = red ? QColor(255, 0, 0) : QColor(0, 0, 0);
    FacePainter p{t, layout, sideways, suit};
    if (drawn) {
        PipGrid grid = layout.Grid;
        PaintPips(p, grid, rank, largeAce);
        if (rank >= 11) PaintCourtPips(p, grid, rank, sideways);
        // The indexes are left off only when the option is on, the slot is 10 or higher and Stand
        // is disabled.
        if (!in.NoNumbersOnCards || slot < 10 || in.StandEnabled)
            PaintIndexes(p, layout, rank, red, urDealer);
    }
    const int faceWidth = sideways ? h : w;
    if (in.BrandCardsWithNames) {
        const QString name = QString::fromStdString(in.Nickname).trimmed();
        // A name wider than the face gets a negative x and loses its beginning.
        if (!name.isEmpty()) WriteText(t, RoundPixel((faceWidth - TextWidth(t, name)) / 2.0), 0, name, fore);
    }
    // Sideways cards carry no tracking mark, as the upright face alone writes it.
    if (in.MarkTheCards && !sideways && (in.ShoeMark == 1 || in.ShoeMark == 2)) {
        const QString mark = in.ShoeMark == 1 ? QStringLiteral("M") : QStringLiteral("K");
        const QColor colour = in.ShoeMark == 1 ? QColor(0, 128, 0) : QColor(0, 0, 255);
        WriteText(t, w - 15, 0, mark, colour);
        // The mark is written a second time at the left edge, at row 59 on a card 147 high.
        WriteText(t, 2, RoundPixel(0.4 * h), mark, colour);
    }
}

}  // namespace ovanta
