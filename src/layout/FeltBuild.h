#pragma once

#include <QImage>
#include <string>

#include "layout/FeltPictures.h"
#include "layout/FeltStore.h"
#include "layout/LayoutInputs.h"
#include "layout/ShoeTrayMasks.h"
#include "layout/TableLayout.h"

namespace ovanta {

// The felt picture of a built layout at the felt's drawing scale (FeltSize): pictures, rings or
// Multiple Action boxes, bands, side-bet rings and the bankroll plate, in the build's order.
QImage ComposeFelt(const LayoutInputs& inputs, const TableLayout& layout, FeltPictures& pictures);

// The back buffer at the table window's inner size, the felt in its top-left corner and the table's
// back colour around it (all of it but the felt under the half-size felt).
void FitBackBuffer(const TableLayout& layout, const QImage& felt, QImage& theback);

// The white, black-striped ground of the deal control bar, drawn after the store so that it is not
// part of the clean felt. Nothing on the Ultra-Real table, whose bar is hidden.
void DrawShoeBarStripes(const LayoutInputs& inputs, const TableLayout& layout, QImage& theback);

// What a table-format switch keeps of the drawing: the back buffer, the clean felt and the masks.
struct TableDrawing {
    QImage theback;
    FeltStore Store;
    ShoeTrayMasks Masks;
};

// The whole layout build with its drawing: geometry, felt, back buffer, clean-felt store and the
// shoe and tray masks. Money and the saved record are not touched. Returns the geometry's error
// text (nothing drawn) or empty; missing pictures are reported through `pictures`.
std::string BuildTableWithFelt(const LayoutInputs& inputs, TableLayout& layout, FeltPictures& pictures,
                               TableDrawing& drawing);

}  // namespace ovanta
