/*
 * Turns a built layout into pixels: the felt is composed on its own canvas, laid on the back
 * buffer, and cut from there into the clean pieces kept for later restoring. BuildTableWithFelt
 * runs the steps in the order they depend on: the layout first, since the others read it, then
 * felt, buffer, store and stripes. TableSurfaces carries the results between the later steps.
 */
#include "graphics/FeltBuild.h"

#include <QPainter>

#include "base/Rounding.h"
#include "graphics/FeltSteps.h"
#include "layout/LayoutBuild.h"

namespace ovanta {

// The canvas keeps a reference to the consistent inputs, so they are a local declared before it
// and outlive it. Moving the picture out at the end is sound because the canvas is destroyed on
// return.
QImage ComposeFelt(const LayoutInputs& inputs, const TableLayout& layout, PictureLoader& pictures) {
    const LayoutInputs in = MakeConsistent(inputs);
    FeltCanvas felt(in, layout, pictures);
    switch (layout.DealerSide) {
        case 0:
            // The Ultra-Real table picture is an opaque copy from the origin, so the rings must
            // follow it or be covered.
            DrawFeltTop(felt);
            DrawFeltMarkings(felt);
            if (!in.Option(Opt::HeadOn)) DrawBottomBand(felt);
            break;
        case 1:
            DrawFeltLeft(felt);
            break;
        default:
            DrawFeltRight(felt);
            break;
    }
    DrawBetCircles(felt);
    DrawBankPlate(felt);
    return std::move(felt.Image());
}

void FitBackBuffer(const TableLayout& layout, const QImage& felt, QImage& theback) {
    const QSize size(layout.WindowInnerSize.Width, layout.WindowInnerSize.Height);
    // The buffer is reallocated only when its size or format differs; the fill then wipes what an
    // earlier layout left in a reused one.
    if (theback.size() != size || theback.format() != QImage::Format_RGB32)
        theback = QImage(size, QImage::Format_RGB32);
    theback.fill(FromColorRef(layout.TableBackColor));
    QPainter p(&theback);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, felt);
}

// Stripes are one pixel wide on every second column. A bar at 100, 50 wide, gives right = 148 and
// black lines at 101, 103 and so on to 147.
void DrawShoeBarStripes(const LayoutInputs& inputs, const TableLayout& layout, QImage& theback) {
    if (inputs.Option(Opt::UltraReal)) return;
    const ControlRect& bar = layout.Controls.cmdcont;
    const double left = bar.Left;
    const double right = left + bar.Width - 2;
    const double bottom = bar.Height - 3;
    QPainter p(&theback);
    p.fillRect(QRectF(QPointF(left, 0), QPointF(right, bottom)), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    const auto last = RoundHalfEven(right);
    for (auto x = RoundHalfEven(left + 1); x <= last; x += 2)
        p.drawLine(QPointF(static_cast<double>(x), 0), QPointF(static_cast<double>(x), bottom));
}

void StoreFelt(const LayoutInputs& inputs, const TableLayout& t, TableSurfaces& surfaces) {
    surfaces.TableWidth = t.TableSize.Width;
    surfaces.TableHeight = t.TableSize.Height;
    surfaces.DealerSide = t.DealerSide;
    surfaces.FeltSplit = t.FeltSplit;
    surfaces.HalfSizeFeltOption = inputs.Option(Opt::HalfSizeFelt);
    QImage& dealerPiece = surfaces.Slots[FeltDC];
    // Both pieces are emptied before the side is checked, so an early return leaves null pictures
    // and not those of the previous table.
    dealerPiece = QImage();
    surfaces.thetable = QImage();
    const QImage& theback = surfaces.theback;
    if (t.DealerSide < 0 || t.DealerSide > 2) return;
    if (t.FeltFactor != 1) {
        dealerPiece = theback.copy(0, 0, t.FeltSize.Width, t.FeltSize.Height);
        return;
    }
    const int w = t.TableSize.Width;
    const int h = t.TableSize.Height;
    const int s = t.FeltSplit;
    // With a 1024 x 768 table split at 300, side 0 keeps rows 0 to 299 as the dealer's piece and
    // 468 rows below. For side 2 the split counts from the left edge to where the dealer's piece
    // begins.
    switch (t.DealerSide) {
        case 0:
            dealerPiece = theback.copy(0, 0, w, s);
            surfaces.thetable = theback.copy(0, s, w, h - s);
            break;
        case 1:
            dealerPiece = theback.copy(0, 0, s, h);
            surfaces.thetable = theback.copy(s, 0, w - s, h);
            break;
        default:
            dealerPiece = theback.copy(s, 0, w - s, h);
            surfaces.thetable = theback.copy(0, 0, s, h);
            break;
    }
}

std::string BuildTableWithFelt(const LayoutInputs& inputs, TableLayout& layout, PictureLoader& pictures,
                               TableSurfaces& surfaces, const ControlDesign& design) {
    // A failed layout returns before the surfaces are touched, so they keep their former content.
    if (std::string error = BuildTableLayout(inputs, layout, design); !error.empty()) return error;
    const LayoutInputs in = MakeConsistent(inputs);
    const QImage felt = ComposeFelt(in, layout, pictures);
    FitBackBuffer(layout, felt, surfaces.theback);
    StoreFelt(in, layout, surfaces);
    DrawShoeBarStripes(in, layout, surfaces.theback);
    return {};
}

}  // namespace ovanta
