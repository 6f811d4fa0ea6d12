#pragma once

#include <QImage>
#include <string>

#include "graphics/PictureLoader.h"
#include "graphics/TableSurfaces.h"
#include "layout/ControlLayout.h"
#include "layout/LayoutInputs.h"
#include "layout/TableLayout.h"

namespace ovanta {

// The felt picture of a built layout at the felt's drawing scale (FeltSize): pictures, rings or
// Multiple Action boxes, bands, side-bet rings and the bankroll plate, in the build's order.
QImage ComposeFelt(const LayoutInputs& inputs, const TableLayout& layout, PictureLoader& pictures);

// The back buffer at the table window's inner size, the felt in its top-left corner and the table's
// back colour around it (all of it but the felt under the half-size felt).
void FitBackBuffer(const TableLayout& layout, const QImage& felt, QImage& theback);

// Fills the clean-felt store from the finished back buffer, with the table geometry the restore
// reads: the dealer's piece in the FeltDC slot and the opposite strip in thetable, split at
// FeltSplit. Under the half-size felt the FeltDC slot holds the whole half-size felt from its own
// origin, whatever the dealer's side, and thetable is empty. A dealer side outside 0..2 stores
// nothing.
void StoreFelt(const LayoutInputs& inputs, const TableLayout& layout, TableSurfaces& surfaces);

// The white, black-striped ground of the deal control bar, drawn after the store so that it is not
// part of the clean felt. Nothing on the Ultra-Real table, whose bar is hidden.
void DrawShoeBarStripes(const LayoutInputs& inputs, const TableLayout& layout, QImage& theback);

// The whole layout build with its drawing: geometry (with the table window's control design),
// felt, back buffer, clean-felt store and the deal bar's stripes. Money and the saved record are
// not touched. Returns the geometry's error text (nothing drawn) or empty; missing pictures are
// reported through the loader.
std::string BuildTableWithFelt(const LayoutInputs& inputs, TableLayout& layout, PictureLoader& pictures,
                               TableSurfaces& surfaces, const ControlDesign& design = {});

}  // namespace ovanta
