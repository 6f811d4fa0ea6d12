#pragma once

#include <array>

#include "graphics/DrawRect.h"

namespace ovanta {

// The union of the rectangles finished while a batch is open; Right 0 means empty.
struct DirtyBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Empty() const { return Right == 0; }
    friend bool operator==(const DirtyBox&, const DirtyBox&) = default;
};

void AddDirty(DirtyBox& box, DrawRect r);
DrawRect DirtyArea(const DirtyBox& box);

// One stretched copy from the half-size felt (table pixel x at x / 2).
struct StretchCopy {
    DrawRect Dest;
    DrawRect Source;
    friend bool operator==(const StretchCopy&, const StretchCopy&) = default;
};

// The copy starts on an even row; RestoreRect also evens the height.
StretchCopy HalfSizeRestore(DrawRect r, bool evenHeight);

// Clips a rectangle to the table's four edges.
DrawRect ClipToTable(DrawRect r, int tableWidth, int tableHeight);
// Clips only the bottom edge, as the erase-and-show does.
DrawRect ClipBottom(DrawRect r, int tableHeight);

// Which piece of the clean felt a copy reads: the dealer's piece (FeltDC) or the strip opposite
// the dealer (thetable).
enum class FeltPiece { Dealer, Opposite };

struct FeltCopy {
    DrawRect Dest;
    FeltPiece Piece = FeltPiece::Dealer;
    int SourceX = 0;
    int SourceY = 0;
    friend bool operator==(const FeltCopy&, const FeltCopy&) = default;
};

struct FeltCopies {
    std::array<FeltCopy, 2> Items{};
    int Count = 0;
};

// The copies that restore a rectangle from the two felt pieces split at feltSplit
// (a row with the dealer at the top, a column with the dealer at a side).
FeltCopies FeltRestoreCopies(int dealerSide, int feltSplit, DrawRect r);

}  // namespace ovanta
