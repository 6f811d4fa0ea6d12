/*
 * Moves rectangles from the clean felt to the back buffer and from there to the visible table.
 * Erasing restores felt into theback and remembers the rectangle in LastRect; ShowLast then copies
 * it to the screen or, while a batch is open, adds it to DirtyRect. The outermost EndBatchDraw
 * shows that union in one copy. Where the half-size felt is in use, the felt is stretched from its
 * slot instead of being copied from the two full-size pieces.
 */
#include "graphics/SurfaceOps.h"

#include "graphics/PixelRound.h"
#include "graphics/SurfaceMath.h"

namespace ovanta {

namespace {

void Copy(QImage& dst, DrawRect r, const QImage& src, int sx, int sy) {
    Blit(dst, r.X, r.Y, r.W, r.H, src, sx, sy, Rop::Copy);
}

void StretchFromHalfFelt(TableSurfaces& t, QImage& dc, DrawRect r, bool evenHeight) {
    const StretchCopy c = HalfSizeRestore(r, evenHeight);
    StretchBlit(dc, c.Dest, t.Slots[FeltDC], c.Source, Rop::Copy);
}

}  // namespace

void RestoreFelt(TableSurfaces& t, int x, int y, int w, int h) {
    const FeltCopies copies = FeltRestoreCopies(t.DealerSide, t.FeltSplit, {x, y, w, h});
    for (int i = 0; i < copies.Count; ++i) {
        const FeltCopy& c = copies.Items[static_cast<std::size_t>(i)];
        const QImage& piece = c.Piece == FeltPiece::Dealer ? t.Slots[FeltDC] : t.thetable;
        Copy(t.theback, c.Dest, piece, c.SourceX, c.SourceY);
    }
}

void RestoreRect(TableSurfaces& t, QImage& dc, int x, int y, int w, int h) {
    if (x == SeatBox::kEmpty) return;
    const DrawRect clipped = ClipToTable({x, y, w, h}, t.TableWidth, t.TableHeight);
    if (t.HalfSizeFelt()) {
        StretchFromHalfFelt(t, dc, clipped, true);
        return;
    }
    RestoreFelt(t, x, y, w, h);
}

void EraseRect(TableSurfaces& t, int x, int y, int w, int h) {
    // LastRect is set even for height 0, so a following ShowLast shows nothing instead of
    // repeating an older rectangle.
    t.LastRect = {x, y, w, h};
    if (h == 0) return;
    if (t.HalfSizeFelt()) {
        StretchFromHalfFelt(t, t.theback, ClipBottom({x, y, w, h}, t.TableHeight), false);
        return;
    }
    RestoreFelt(t, x, y, w, h);
}

void EraseShow(TableSurfaces& t, int x, int y, int w, int h) {
    t.LastRect = {x, y, w, h};
    if (h == 0) return;
    DrawRect shown = ClipBottom({x, y, w, h}, t.TableHeight);
    if (t.HalfSizeFelt()) {
        const StretchCopy c = HalfSizeRestore(shown, false);
        StretchBlit(t.theback, c.Dest, t.Slots[FeltDC], c.Source, Rop::Copy);
        // HalfSizeRestore may have started one row higher, so the stretched rectangle is shown,
        // not the requested one; otherwise that extra row would change in theback only.
        shown = ClipBottom(c.Dest, t.TableHeight);
    } else {
        RestoreFelt(t, x, y, w, h);
    }
    ShowRect(t, shown.X, shown.Y, shown.W, shown.H);
}

void ShowRect(TableSurfaces& t, int x, int y, int w, int h) {
    Copy(t.frmtableX, {x, y, w, h}, t.theback, x, y);
}

void ShowLast(TableSurfaces& t) {
    const DrawRect r = t.LastRect;
    if (r.H == 0) return;
    if (t.BatchDraw()) {
        AddDirty(t.DirtyRect, r);
        return;
    }
    ShowRect(t, r.X, r.Y, r.W, r.H);
}

void AddDirtyRect(TableSurfaces& t, int x, int y, int w, int h) {
    AddDirty(t.DirtyRect, {x, y, w, h});
}

void ShowOrCollect(TableSurfaces& t, int x, int y, int w, int h) {
    // Unlike ShowLast, this also collects when DrawDirect is set without an open batch.
    if (t.BatchDraw() || t.DrawDirect) {
        AddDirtyRect(t, x, y, w, h);
    } else {
        ShowRect(t, x, y, w, h);
    }
}

void BeginBatchDraw(TableSurfaces& t) {
    if (t.BatchDepth++ == 0) t.DirtyRect = {};
}

void EndBatchDraw(TableSurfaces& t) {
    // A close without an opening is ignored, which keeps BatchDepth from going below 0.
    if (t.BatchDepth == 0) return;
    if (--t.BatchDepth > 0) return;
    const DrawRect r = DirtyArea(t.DirtyRect);
    ShowRect(t, r.X, r.Y, r.W, r.H);
    t.DirtyRect = {};
}

// The source starts at the felt's top left corner, so dc has to stand for the table from its own
// top left corner.
void StretchBack(TableSurfaces& t, QImage& dc) {
    if (!t.HalfSizeFelt()) return;
    const int w = dc.width();
    const int h = dc.height();
    const auto half = [](int v) { return RoundPixel(v / 2.0); };
    StretchBlit(dc, {0, 0, w, h}, t.Slots[FeltDC], {0, 0, half(w), half(h)}, Rop::Copy);
}

void GrowSeatBox(TableSurfaces& t, int seat, int x, int y, int w, int h) {
    t.SeatBoxes.Grow(seat, {x, y, w, h});
}

bool EraseCutCard(TableSurfaces& t) {
    if (t.SeatBoxes.IsEmpty(8)) return false;
    const DrawRect box = t.SeatBoxes.Box(8);
    RestoreRect(t, t.theback, box.X, box.Y, box.W, box.H);
    // Goes to the screen at once, even inside a batch. The box is marked empty only after its
    // rectangle has served both the restore and the show.
    ShowRect(t, box.X, box.Y, box.W, box.H);
    t.SeatBoxes.Values[8] = SeatBox::kEmpty;
    return true;
}

// The tray mask, tray fill, felt and scratch slots are kept, so rebuilding the cards does not lose
// the felt.
void FreeSprites(TableSurfaces& t) {
    for (int slot : {TurnMarkDC, BigPipDC, PipDC, SideFaceDC, FaceDC, HandDC}) {
        t.Slots[static_cast<std::size_t>(slot)] = QImage();
    }
}

void ResetPics(TableSurfaces& t) {
    t.thetable = NewBitmap(100, 100, Qt::white);
    t.theback = NewBitmap(100, 100, Qt::white);
    t.set0bmpb = NewBitmap(100, 100, Qt::white);
    t.set0bmpd = NewBitmap(100, 100, Qt::white);
    t.set0bmpbx = NewBitmap(100, 100, Qt::white);
    t.fliparea = NewBitmap(10, 10, Qt::white);
    // set0bmpd is now a blank square, so the tray picture counts as not loaded.
    t.TrayLoaded = false;
    t.frmtableX.fill(Qt::white);
}

QImage* DrawSurface(TableSurfaces& t) {
    if (!t.DrawDirect) return &t.theback;
    if (t.DrawForm == "frmcount") return t.Drills.frmcount;
    // The match is exact and the trailing space belongs to the name. A drill picture that is not
    // open gives null as well, and BlitSurface then draws nothing.
    if (t.DrawForm == "frmfull ") return t.Drills.frmfull;
    if (t.DrawForm == "frmtable") return &t.frmtableX;
    if (t.DrawForm == "frmflash") return t.Drills.frmflash;
    if (t.DrawForm == "frmstdri") return t.Drills.frmstdri;
    return nullptr;
}

void BlitSurface(TableSurfaces& t, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop) {
    if (QImage* target = DrawSurface(t)) Blit(*target, x, y, w, h, src, sx, sy, rop);
}

void BlitCardArea(TableSurfaces& t, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop) {
    Blit(t.cardarea, x, y, w, h, src, sx, sy, rop);
}

void BlitPipFlip(TableSurfaces& t, int col, int row, int pw, int ph, const QImage& src, int sx, int sy,
                 Rop rop, int cardWidth, int pipFlipOffset) {
    // A quarter turn counterclockwise: the row becomes x, and y counts up from the bottom edge.
    // With cardWidth 71, a 9 x 12 pip at column 10, row 20 lands at x 20, y 52 as 12 x 9. The
    // source coordinates swap in the same way.
    Blit(t.cardarea, row, cardWidth - col - pw, ph, pw, src, sy + pipFlipOffset, sx, rop);
}

}  // namespace ovanta
