/*
 * Keeps untouched copies of the felt, cut at the split, together with the origins that map each
 * piece back to table coordinates. The cuts and the origins must change together.
 */
#include "layout/FeltStore.h"

namespace ovanta {

// A half-size felt is stored whole, so its origin stays at the corner even for side 2.
QPoint FeltStore::FeltDCOrigin() const {
    return !HalfSize && DealerSide == 2 ? QPoint(FeltSplit, 0) : QPoint(0, 0);
}

QPoint FeltStore::thetableOrigin() const {
    switch (DealerSide) {
        case 0:
            return {0, FeltSplit};
        case 1:
            return {FeltSplit, 0};
        default:
            return {0, 0};
    }
}

FeltStore StoreFelt(const TableLayout& t, const QImage& theback) {
    FeltStore store;
    store.DealerSide = t.DealerSide;
    store.FeltSplit = t.FeltSplit;
    store.HalfSize = t.FeltFactor != 1;
    if (t.DealerSide < 0 || t.DealerSide > 2) return store;
    if (store.HalfSize) {
        store.FeltDC = theback.copy(0, 0, t.FeltSize.Width, t.FeltSize.Height);
        return store;
    }
    // The two pieces meet without overlap: a 640 x 480 table split at 358 stores rows 0 to 357 and
    // the remaining 122. They are deep copies, so later drawing on the back buffer does not reach
    // them.
    const int w = t.TableSize.Width;
    const int h = t.TableSize.Height;
    const int s = t.FeltSplit;
    switch (t.DealerSide) {
        case 0:
            store.FeltDC = theback.copy(0, 0, w, s);
            store.thetable = theback.copy(0, s, w, h - s);
            break;
        case 1:
            store.FeltDC = theback.copy(0, 0, s, h);
            store.thetable = theback.copy(s, 0, w - s, h);
            break;
        default:
            store.FeltDC = theback.copy(s, 0, w - s, h);
            store.thetable = theback.copy(0, 0, s, h);
            break;
    }
    return store;
}

}  // namespace ovanta
