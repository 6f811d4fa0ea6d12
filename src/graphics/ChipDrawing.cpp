/*
 * Draws a bankroll as seven stacks of chips and a line of text. DrawBankroll splits the amount
 * into counts, compares them with the counts last drawn and rebuilds the stacks that differ,
 * calling DrawChip from the bottom chip up; the text follows. ChipTable carries the state between
 * calls, so its metrics, options and positions must be filled in before the first drawing. Chips
 * go to the back buffer unless a flag there selects another picture.
 */
#include "graphics/ChipDrawing.h"

#include <QFont>
#include <QPainter>

#include "base/Format.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "graphics/PixelRound.h"
#include "graphics/RasterOp.h"
#include "graphics/SurfaceOps.h"

namespace ovanta {

namespace {

// Turns a stack index into a column of the chip sheet. Stack 7 gives face 0 whatever the options,
// while stack 0 gives face 10 when the $2.50 chip replaces the half dollar; an index without a
// special case, such as kMarkerChip, is its own column.
int ChipFace(const ChipTable& c, int stack) {
    if (stack == 7) return 0;
    if (stack == 0 && c.Options.TwoFiftyChips) return 10;
    if (stack == 1 && c.Options.SilverDollars) return 11;
    if (stack == 4 && c.Options.WhiteHundreds) return 12;
    return stack;
}

int SourceRow(const ChipTable& c, int layer) {
    if (c.Options.NeatChips || c.SizeClass == 0) return 0;
    // Row B shows the side markings turned.
    return layer % 3 == 0 ? 1 : c.ChipSize.Height + (c.SizeClass == 3 ? 5 : 4);
}

QImage* ChipTarget(TableSurfaces& t, const ChipTable& c) {
    if (c.ChipsOnDrill) return c.chipDrillPicture;
    if (c.ChipsOnBankWindow) return c.picchips;
    return &t.theback;
}

std::string AmountText(Money amount) {
    const bool whole = amount.Raw() % Money::kScale == 0;
    return FormatNumber(amount, whole ? "$###,##0" : "$###,##0.00");
}

QFont MoneyFont(const ChipTable& c) {
    QFont font;
    font.setPixelSize(std::max(8, RoundPixel(0.45 * c.ChipSize.Height)));
    font.setBold(true);
    return font;
}

void WriteText(QImage& image, const QFont& font, QRgb color, int x, int y, const QString& text) {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor::fromRgb(color));
    p.drawText(x, y + QFontMetrics(font).ascent(), text);
}

// Relies on DrawBankroll having set MoneyTextColor. With one human, or nobody active, the amount
// is centred in a strip 2.33 chips wide: with 30-pixel chips and the strip at X = 100, a 40-pixel
// text starts at 115.
void DrawBankrollText(TableSurfaces& t, ChipTable& c, Money amount) {
    const int chipW = c.ChipSize.Width;
    const int stripH = RoundPixel(0.6 * c.ChipSize.Height);
    const PixelPoint at = c.BankTextPos;
    const QFont font = MoneyFont(c);
    const QFontMetrics metrics(font);
    const QString amountText = QString::fromStdString(AmountText(amount));
    if (c.HumanPlayers < 2 || c.ActiveHuman < 1) {
        const int stripW = RoundPixel(2.33 * chipW);
        RestoreRect(t, t.theback, at.X, at.Y, stripW, stripH);
        if (c.Options.SuppressChipCount) return;
        const int x = RoundPixel((2.33 * chipW - metrics.horizontalAdvance(amountText)) / 2 + at.X);
        WriteText(t.theback, font, c.MoneyTextColor, x, at.Y, amountText);
        ShowRect(t, at.X, at.Y, stripW, stripH);
        return;
    }
    const int left = at.X - 3 * chipW;
    RestoreRect(t, t.theback, left, at.Y, RoundPixel(2.33 * chipW + 3 * chipW), stripH);
    if (!c.Options.SuppressChipCount && !c.HumanTurnOver) {
        const std::size_t seat = static_cast<std::size_t>(std::clamp(c.ActiveHuman, 1, 6));
        const QString name = QString::fromStdString(c.SeatPlayers[seat]).trimmed() + ":  ";
        // The name ends at the text position, so the amount starts at the same x however long the
        // name is.
        WriteText(t.theback, font, c.MoneyTextColor, at.X - metrics.horizontalAdvance(name), at.Y,
                  name + amountText);
    }
    ShowRect(t, left, at.Y, RoundPixel(2.3 * chipW + 3 * chipW), stripH);
}

}  // namespace

ChipOptions ChipOptionsOf(const PlayerRecord& p) {
    ChipOptions o;
    o.TwoFiftyChips = GetOption(p, Opt::TwoFiftyChips);
    o.SilverDollars = GetOption(p, Opt::SilverDollars);
    o.WhiteHundreds = GetOption(p, Opt::WhiteHundreds);
    o.NeatChips = GetOption(p, Opt::NeatChips);
    o.SuppressChipCount = GetOption(p, Opt::SuppressChipCount);
    o.MarbleBackground = GetOption(p, Opt::MarbleBackground);
    o.TipChips = GetOption(p, Opt::TipChips);
    o.SuperSevens = GetOption(p, Opt::Super7s);
    return o;
}

// BankChipsShown is left as it is, so after a size change a stack with an unchanged count is
// redrawn only once its entry is set to -1.
void SetChipMetrics(ChipTable& chips, const CardSetMetrics& m, int sizeClass, double layoutScale) {
    chips.SizeClass = sizeClass;
    chips.LayoutScale = layoutScale;
    chips.ChipSize = m.ChipSize;
    chips.ChipStep = m.ChipStep;
    chips.ChipEdge = m.ChipEdge;
}

void DrawChip(TableSurfaces& t, const ChipTable& c, int x, int y, int stack, int layer) {
    QImage* target = ChipTarget(t, c);
    if (target == nullptr) return;
    const QImage& sheet = t.set0bmpch;
    const int w = c.ChipSize.Width;
    const int h = c.ChipSize.Height;
    const int face = ChipFace(c, stack);
    const int row = SourceRow(c, layer);
    const auto faceX = [w](int f) { return f * (w + 1) + 1; };
    if (layer == 0 || face == 0) {
        // And applies the mask column first, then Invert adds the face, so the order matters. Face
        // 0 has its own mask in column 8 and is drawn whole on every layer.
        Blit(*target, x, y, w, h, sheet, faceX(face == 0 ? 8 : 7), row, Rop::And);
        Blit(*target, x, y, w, h, sheet, faceX(face), row, Rop::Invert);
        return;
    }
    // A lower chip shows only its edge, mirrored on two layers of three so a stack does not repeat.
    const int edge = c.ChipEdge;
    // Above size class 0 this and SourceRow give three looks in turn: layer 1 is the turned row as
    // it stands, layer 2 the turned row mirrored, layer 3 the first row mirrored.
    const bool mirror = !c.Options.NeatChips && layer % 3 != 1;
    Blit(*target, x, y + h - edge, w, edge, sheet, faceX(7), row + h - edge, Rop::And, mirror);
    Blit(*target, x, y + h - edge, w, edge, sheet, faceX(face), row + h - edge, Rop::Invert, mirror);
}

void DrawBankroll(TableSurfaces& t, ChipTable& c, Money amount, Money tableMinimum, int stack, int mode) {
    c.MoneyTextColor = (t.TableWidth == 1024 && c.Options.MarbleBackground) ? 0xff000000U : 0xffffffffU;
    if (stack == -1) {
        BankrollSplitInputs in;
        in.Amount = amount;
        in.TableMinimum = tableMinimum;
        in.TwoFiftyChips = c.Options.TwoFiftyChips;
        in.TipChips = c.Options.TipChips;
        in.SuperSevens = c.Options.SuperSevens;
        const std::array<int, 7> counts = BankrollStacks(in, c.ChipValue);
        std::copy(counts.begin(), counts.end(), c.BankChipCounts.begin());
    }
    const int chipW = c.ChipSize.Width;
    const int chipH = c.ChipSize.Height;
    for (int k = 0; k < 7; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        if (c.BankChipCounts[ku] == c.BankChipsShown[ku]) continue;
        // Only a stack drawn now counts as shown: another changed one waits for its own drawing.
        if (stack != -1 && stack != k) continue;
        c.BankChipsShown[ku] = c.BankChipCounts[ku];
        // The height to clear comes from the distance between bank positions, not from the old
        // count, which has just been overwritten. The cleared area ends at the bottom chip's lower
        // edge.
        int room = t.DealerSide == 0 ? c.BankPos[3].Y - c.BankPos[0].Y : c.BankPos[3].Y - c.BankPos[4].Y;
        if (k == 6) room *= 2;
        if (k == 0 && t.DealerSide != 0) room = RoundPixel(room - 5 * c.LayoutScale);
        const PixelPoint at = c.BankPos[ku];
        if (!c.ChipsOnBankWindow) EraseRect(t, at.X, at.Y + chipH - room, chipW, room);
        int y = at.Y;
        // Layers count from the top, so the highest number goes down first at the base and layer 0
        // comes last, over the others. With a count of 3 and a ChipStep of 4, layers 2, 1 and 0
        // land at Y, Y - 4 and Y - 8.
        for (int n = c.BankChipCounts[ku]; n >= 1; --n) {
            DrawChip(t, c, at.X, y, k, n - 1);
            y -= c.ChipStep;
        }
        if (mode != 3) ShowLast(t);
    }
    if (!c.ChipsOnBankWindow) DrawBankrollText(t, c, amount);
}

}  // namespace ovanta
