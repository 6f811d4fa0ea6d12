#pragma once

#include <QImage>

#include "graphics/RasterOp.h"
#include "graphics/TableSurfaces.h"

namespace ovanta {

// Moving rectangles between the clean felt, the back buffer and the visible table.

// Copies the clean felt under the rectangle into theback from the two felt pieces.
void RestoreFelt(TableSurfaces& t, int x, int y, int w, int h);
// Restores the felt under a rectangle clipped to the table; x 9999 means none. With the
// half-size felt it stretches into dc, otherwise it restores into theback.
void RestoreRect(TableSurfaces& t, QImage& dc, int x, int y, int w, int h);
void EraseRect(TableSurfaces& t, int x, int y, int w, int h);
void EraseShow(TableSurfaces& t, int x, int y, int w, int h);
void ShowRect(TableSurfaces& t, int x, int y, int w, int h);
void ShowLast(TableSurfaces& t);
void AddDirtyRect(TableSurfaces& t, int x, int y, int w, int h);
// Shows the rectangle at once, or collects it while a batch is open or drawing is direct.
void ShowOrCollect(TableSurfaces& t, int x, int y, int w, int h);
// Batches nest: only the outermost opening starts a fresh union and only its close shows it.
void BeginBatchDraw(TableSurfaces& t);
void EndBatchDraw(TableSurfaces& t);
// Stretches the whole half-size felt over dc (w x h) when the half-size felt is in use.
void StretchBack(TableSurfaces& t, QImage& dc);
void GrowSeatBox(TableSurfaces& t, int seat, int x, int y, int w, int h);
// Takes the cut card laid out on the felt (seat box 8) off: the felt under its box comes back, on
// the screen too, and the box is empty. False when none lay there.
bool EraseCutCard(TableSurfaces& t);
// Releases slots 3, 8, 2, 1, 0 and 11.
void FreeSprites(TableSurfaces& t);
// Shrinks and clears the work pictures before a layout build.
void ResetPics(TableSurfaces& t);

// The picture direct drawing goes to: theback, or with DrawDirect the picture DrawForm names
// (null for an unknown name).
QImage* DrawSurface(TableSurfaces& t);
void BlitSurface(TableSurfaces& t, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop);
void BlitCardArea(TableSurfaces& t, int x, int y, int w, int h, const QImage& src, int sx, int sy, Rop rop);
// Draws a pip of the upright face at (col, row) onto a sideways face in cardarea from the
// quarter-turned copy of the sheet at pipFlipOffset; cardWidth is the sideways face's height.
void BlitPipFlip(TableSurfaces& t, int col, int row, int pw, int ph, const QImage& src, int sx, int sy,
                 Rop rop, int cardWidth, int pipFlipOffset);

}  // namespace ovanta
