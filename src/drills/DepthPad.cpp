/*
 * Lays out the answer pad as a grid and judges clicks on it. A column is a quarter deck and a row
 * a whole one, with values growing upwards and to the right; LabelOf and CellOfValue must agree on
 * that. BuildDepthPad fixes rows, units and labels, PlaceDepthAnswer turns an answer into pixel
 * cells, and JudgeDepthClick tests a point against them. The bottom left position would be value 0
 * and never holds a button.
 */
#include "drills/DepthPad.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ovanta {

namespace {

const char* const kQuarters[4] = {"", "\u00BC", "\u00BD", "\u00BE"};

std::string NumberOrNothing(int n) {
    return n == 0 ? std::string() : std::to_string(n);
}

// tenths / 10 as plain decimal text: a minus sign when negative, a decimal only when needed.
std::string Tenths(int tenths) {
    // The sign is written apart because -5 / 10 is 0 in integers and would lose it: -5 gives
    // "-0.5", 25 gives "2.5".
    std::string text = tenths < 0 ? "-" : "";
    const int a = std::abs(tenths);
    text += std::to_string(a / 10);
    if (a % 10 != 0) text += "." + std::to_string(a % 10);
    return text;
}

std::string LabelOf(int subDrill, int D, int P, int i, int j, int tenTag) {
    // G counts quarter decks down from the top left button. On an ace delta pad the label 0 falls
    // on row P - 1, column 0, the cell of a normal number of aces; with P = 4 and t = 10 the top
    // left button of the play drill reads 12.
    const int G = 4 * i - j;
    const int t = std::abs(tenTag);
    switch (static_cast<DepthDrill>(subDrill)) {
        case DepthDrill::DecksLeft:
            return NumberOrNothing(D - 1 - i) + kQuarters[j];
        case DepthDrill::HalfDecksLeft:
            return NumberOrNothing(2 * D - 2 - 2 * i + j / 2) + (j % 2 == 1 ? kQuarters[2] : "");
        case DepthDrill::QuarterDecksLeft:
        case DepthDrill::AcesLeftNorm:
            return std::to_string(4 * (D - 1 - i) + j);
        case DepthDrill::AcesDealtNorm:
            return std::to_string(4 * i - j + 4);
        case DepthDrill::AcePlayDelta:
        case DepthDrill::AceInsureTwin:
            return Tenths(t * (4 * P - 4 - G));
        case DepthDrill::AceBetDelta:
            return Tenths(t * (G - 4 * P + 4));
        case DepthDrill::AceInsureDelta:
            return Tenths(2 * t * (4 * P - 4 - G));
    }
    return {};
}

bool ColumnInResolution(int column, int resolution) {
    return column == 0 || (resolution == 1 && column == 2) || resolution == 2;
}

bool Inside(int x, int y, int cellX, int cellY) {
    return cellX != kNoCell && x >= cellX && x < cellX + kDepthButtonWidth && y >= cellY &&
           y < cellY + kDepthButtonHeight;
}

}  // namespace

namespace {

// The last button drawn, row by row from the top: its row and column, or none.
std::pair<int, int> LastButton(const DepthPad& pad) {
    for (int r = pad.Rows - 1; r >= 0; --r)
        for (int c = kDepthPadColumns - 1; c >= 0; --c)
            if (pad.HasButton(r, c)) return {r, c};
    return {-1, -1};
}

}  // namespace

// The pad ends at the right and bottom edges of the last button drawn: at "Full Deck" the last row,
// which holds no button, is no part of it.
int DepthPad::Width() const {
    return (LastButton(*this).second + 1) * kDepthButtonWidth;
}

int DepthPad::Height() const {
    return (LastButton(*this).first + 1) * kDepthButtonHeight;
}

bool DepthPad::HasButton(int row, int column) const {
    if (row < 0 || row >= Rows || column < 0 || column >= kDepthPadColumns) return false;
    return Drawn[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

DepthPad BuildDepthPad(const DepthDrillOptions& options, int tenTag, bool smallArea) {
    DepthPad pad;
    const int D = std::clamp(options.Decks, 1, 8);
    pad.Resolution = std::clamp(options.Resolution, 0, 2);
    pad.Units = UnitsPerDeck(pad.Resolution);
    pad.AceDelta = IsAceDelta(options.SubDrill);
    pad.PadDecks = D;
    pad.Rows = pad.AceDelta ? 2 * D : D;
    // Only an ace delta pad can pass 12 rows, from 7 decks up. PadDecks drops to 6 with it, which
    // keeps the label 0 in the middle and tells NextDepthQuestion which answers still fit.
    if (smallArea && pad.Rows > 12) {
        pad.Rows = 12;
        pad.PadDecks = 6;
    }
    for (int i = 0; i < pad.Rows; ++i)
        for (int j = 0; j < kDepthPadColumns; ++j) {
            if (!ColumnInResolution(j, pad.Resolution) || (i == pad.Rows - 1 && j == 0)) continue;
            pad.Drawn[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
            pad.Labels[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                LabelOf(options.SubDrill, D, pad.PadDecks, i, j, tenTag);
        }
    return pad;
}

PadCell CellOfValue(const DepthPad& pad, int value) {
    // Value 5 with 2 units and 4 rows gives g = 2 and c = 1, so row 1, column 2, at pixel (84,
    // 34). Half decks use every other column, hence the factor 2. Near values past either end give
    // cells without a button.
    const int g = value / pad.Units;
    const int c = value - g * pad.Units;
    return {kDepthButtonWidth * c * (pad.Units == 2 ? 2 : 1), kDepthButtonHeight * (pad.Rows - 1 - g)};
}

DepthAnswerCells PlaceDepthAnswer(const DepthPad& pad, int value, int accuracy) {
    DepthAnswerCells cells;
    const int values[5] = {value, value - 2, value + 2, value + 1, value - 1};
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const PadCell cell = CellOfValue(pad, values[slot]);
        cells.X[slot] = cell.X;
        cells.Y[slot] = cell.Y;
    }
    // Marking X alone is enough, since Inside tests it first. Accuracy 1 keeps the cells one step
    // away, accuracy 0 none but the right one.
    if (accuracy <= 1) cells.X[1] = cells.X[2] = kNoCell;
    if (accuracy <= 0) cells.X[3] = cells.X[4] = kNoCell;
    return cells;
}

DepthClick JudgeDepthClick(const DepthPad& pad, const DepthAnswerCells& cells, int x, int y, bool timeOut,
                           bool padCleared) {
    if (timeOut) return DepthClick::Wrong;
    // The time-out is tested earlier because its -1 coordinates would be ignored here. Negatives
    // must go before the divisions, as -1 / 34 is 0 and would name row 0.
    if (padCleared || x < 0 || y < 0) return DepthClick::Ignored;
    if (!pad.HasButton(y / kDepthButtonHeight, x / kDepthButtonWidth)) return DepthClick::Ignored;
    if (Inside(x, y, cells.X[0], cells.Y[0])) return DepthClick::Right;
    for (std::size_t k = 1; k < 5; ++k)
        if (Inside(x, y, cells.X[k], cells.Y[k])) return DepthClick::Near;
    return DepthClick::Wrong;
}

std::string KeptLabel(const std::string& label) {
    // Four characters of UTF-8 text: continuation bytes do not start a character.
    int characters = 0;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if ((static_cast<unsigned char>(label[i]) & 0xC0) == 0x80) continue;
        // Cutting where the fifth character starts never splits one: "-12.5" becomes "-12.".
        if (++characters > 4) return label.substr(0, i);
    }
    return label;
}

}  // namespace ovanta
