/*
 * Turns a finished layout into pixels: the felt is composed, laid into the back buffer and stored
 * clean before the control bar's ground goes on top. One picture loader serves both the felt and
 * the masks, so its failures are reported after both have run.
 */
#include "layout/FeltBuild.h"

#include <QPainter>

#include "base/Rounding.h"
#include "layout/FeltSteps.h"
#include "layout/LayoutBuild.h"

namespace ovanta {

QImage ComposeFelt(const LayoutInputs& inputs, const TableLayout& layout, FeltPictures& pictures) {
    const LayoutInputs in = MakeConsistent(inputs);
    FeltCanvas felt(in, layout, pictures);
    // Head-On leaves out the bottom band, and a side other than 0 or 1 takes the right-hand felt.
    // The circles and plate follow the switch because they go over the pictures.
    switch (layout.DealerSide) {
        case 0:
            DrawFeltTop(felt);
            DrawFeltMarkings(felt);
            if (!in.Option(LayoutOption::HeadOn)) DrawBottomBand(felt);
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
    if (theback.size() != size || theback.format() != QImage::Format_RGB32)
        theback = QImage(size, QImage::Format_RGB32);
    // A buffer whose size and format match is reused and still holds the previous table; without
    // the fill, that would show around a smaller felt.
    theback.fill(FromColorRef(layout.TableBackColor));
    QPainter p(&theback);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, felt);
}

void DrawShoeBarStripes(const LayoutInputs& inputs, const TableLayout& layout, QImage& theback) {
    if (inputs.Option(LayoutOption::UltraReal)) return;
    const ControlRect& bar = layout.Controls.cmdcont;
    const double left = bar.Left;
    const double right = left + bar.Width - 2;
    const double bottom = bar.Height - 3;
    QPainter p(&theback);
    p.fillRect(QRectF(QPointF(left, 0), QPointF(right, bottom)), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    // With a bar at left 100 and width 50, right is 148 and the stripes fall on 101, 103 and so on
    // to 147, leaving a white column between neighbours.
    const auto last = RoundHalfEven(right);
    for (auto x = RoundHalfEven(left + 1); x <= last; x += 2)
        p.drawLine(QPointF(static_cast<double>(x), 0), QPointF(static_cast<double>(x), bottom));
}

std::string BuildTableWithFelt(const LayoutInputs& inputs, TableLayout& layout, FeltPictures& pictures,
                               TableDrawing& drawing) {
    if (std::string error = BuildTableLayout(inputs, layout); !error.empty()) return error;
    const QImage felt = ComposeFelt(inputs, layout, pictures);
    FitBackBuffer(layout, felt, drawing.theback);
    drawing.Store = StoreFelt(layout, drawing.theback);
    DrawShoeBarStripes(MakeConsistent(inputs), layout, drawing.theback);
    drawing.Masks = LoadShoeTrayMasks(layout.SizeClass, pictures);
    pictures.ReportMissing();
    return {};
}

}  // namespace ovanta
