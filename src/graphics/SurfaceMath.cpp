/*
 * Rectangle arithmetic for restoring and showing parts of the table, kept free of any picture
 * access. It joins finished rectangles into one box, clips them, maps them to the half-size felt
 * and splits them between the two felt pieces.
 */
#include "graphics/SurfaceMath.h"

#include <algorithm>

#include "graphics/PixelRound.h"

namespace ovanta {

void AddDirty(DirtyBox& box, DrawRect r) {
    if (box.Right == 0) {
        box = {r.X, r.Y, r.X + r.W, r.Y + r.H};
        return;
    }
    box.Left = std::min(box.Left, r.X);
    box.Top = std::min(box.Top, r.Y);
    box.Right = std::max(box.Right, r.X + r.W);
    box.Bottom = std::max(box.Bottom, r.Y + r.H);
}

DrawRect DirtyArea(const DirtyBox& box) {
    return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

StretchCopy HalfSizeRestore(DrawRect r, bool evenHeight) {
    // An odd top moves up one row and the height grows by one, so the bottom edge stays: Y 41, H
    // 31 becomes Y 40, H 32, read from source row 20 with height 16.
    if (r.Y % 2 != 0) {
        r.Y -= 1;
        r.H += 1;
    }
    if (evenHeight && r.H % 2 != 0) r.H += 1;
    const auto half = [](int v) { return RoundPixel(v / 2.0); };
    return {r, {half(r.X), half(r.Y), half(r.W), half(r.H)}};
}

DrawRect ClipToTable(DrawRect r, int tableWidth, int tableHeight) {
    // The part cut off also leaves the height: Y -5, H 20 becomes Y 0, H 15.
    if (r.Y < 0) {
        r.H += r.Y;
        r.Y = 0;
    }
    if (r.X < 0) {
        r.W += r.X;
        r.X = 0;
    }
    if (r.Y + r.H > tableHeight) r.H = tableHeight - r.Y;
    if (r.X + r.W > tableWidth) r.W = tableWidth - r.X;
    return r;
}

DrawRect ClipBottom(DrawRect r, int tableHeight) {
    if (r.Y + r.H > tableHeight) r.H = tableHeight - r.Y;
    return r;
}

namespace {

void Add(FeltCopies& out, DrawRect dest, FeltPiece piece, int sx, int sy) {
    out.Items[static_cast<std::size_t>(out.Count++)] = {dest, piece, sx, sy};
}

}  // namespace

// Yields at most two copies, which is all Items can hold, and none for a dealerSide outside 0 to
// 2. With dealerSide 0, split 300, Y 280 and H 50, 20 rows come from the dealer's piece and 30
// from row 0 of the opposite one. A part of zero or negative size is skipped.
FeltCopies FeltRestoreCopies(int dealerSide, int feltSplit, DrawRect r) {
    FeltCopies out;
    const int s = feltSplit;
    if (dealerSide == 0) {
        const int h1 = r.Y + r.H > s ? s - r.Y : r.H;
        if (h1 > 0) Add(out, {r.X, r.Y, r.W, h1}, FeltPiece::Dealer, r.X, r.Y);
        const int y2 = r.Y < s ? s : r.Y;
        const int h2 = r.Y < s ? r.Y + r.H - s : r.H;
        if (h2 > 0) Add(out, {r.X, y2, r.W, h2}, FeltPiece::Opposite, r.X, y2 - s);
        return out;
    }
    if (dealerSide != 1 && dealerSide != 2) return out;
    // With the dealer at the right the pieces change places.
    const FeltPiece leftPiece = dealerSide == 1 ? FeltPiece::Dealer : FeltPiece::Opposite;
    const FeltPiece rightPiece = dealerSide == 1 ? FeltPiece::Opposite : FeltPiece::Dealer;
    const int w1 = r.X + r.W > s ? s - r.X : r.W;
    if (w1 > 0) Add(out, {r.X, r.Y, w1, r.H}, leftPiece, r.X, r.Y);
    const int x2 = r.X < s ? s : r.X;
    const int w2 = r.X < s ? r.X + r.W - s : r.W;
    if (w2 > 0) Add(out, {x2, r.Y, w2, r.H}, rightPiece, x2 - s, r.Y);
    return out;
}

}  // namespace ovanta
