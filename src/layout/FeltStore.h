#pragma once

#include <QImage>

#include "layout/TableLayout.h"

namespace ovanta {

// The clean felt that erasing copies back under cards and chips, in two pieces split at
// FeltSplit: the dealer's side in FeltDC and the strip along the opposite edge in thetable.
// Under the half-size felt FeltDC holds the whole half-size felt from its own origin, whatever
// the dealer's side, and thetable is empty: the half-size restore stretches from FeltDC alone.
struct FeltStore {
    QImage FeltDC;
    QImage thetable;
    int DealerSide = 0;
    int FeltSplit = 0;
    bool HalfSize = false;

    // The table pixel where each piece's pixel (0, 0) lies.
    QPoint FeltDCOrigin() const;
    QPoint thetableOrigin() const;
};

// Fills the store from the finished back buffer. A dealer side outside 0..2 leaves both pieces
// empty.
FeltStore StoreFelt(const TableLayout& layout, const QImage& theback);

}  // namespace ovanta
