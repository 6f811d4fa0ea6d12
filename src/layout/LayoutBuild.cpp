/*
 * Builds one TableLayout by running the placement steps in a fixed order over the same object.
 * Inputs are checked first, then replaced by a consistent copy that the later steps read. The
 * layout scale comes before the table size, the control bar before the shoe gauge, and the sprite
 * sizes before the places that are measured in cards and chips. The seats chosen by the player are
 * applied after the felt rings, whose centres they move.
 */
#include "layout/LayoutBuild.h"

#include "layout/CardPlaces.h"
#include "layout/ControlPlacement.h"
#include "layout/FeltPlaces.h"
#include "layout/SeatModel.h"
#include "layout/SpriteMetrics.h"

namespace ovanta {

namespace {

void SetColours(const LayoutInputs& in, TableLayout& t) {
    t.FeltColor = in.FeltColor;
    t.RedColor = in.RedColor;
    // This pair of options overrides the player's colours with fixed pure red and green. It has to
    // run before the table back colour is derived, which otherwise copies the felt colour.
    if (in.Option(Opt::HeadOn) && in.Option(Opt::WarpedTensAces)) {
        t.RedColor = ColorRef(255, 0, 0);
        t.FeltColor = ColorRef(0, 128, 0);
    }
    t.TableBackColor = in.Option(Opt::UltraReal) ? ColorRef(0, 32, 0) : t.FeltColor;
}

void SetShoeGauge(TableLayout& t) {
    const ScaleFraction s = t.LayoutScale;
    const double barWidth = t.Controls.cmdcont.Width;
    const double barHeight = t.Controls.cmdcont.Height;
    ShoeGaugeBox& g = t.ShoeGauge;
    g.Border = Round16(s(3));
    g.Margin = Round16(s(13));
    g.RightEnd = Round16(barWidth - g.Margin);
    // The 9 design units enter unrounded, while margin and border are already whole pixels. At
    // scale 25/20 with a bar 200 wide, margin is 16, border 4 and the gap 11.25, so the length is
    // 168.75, rounded to 169, and the right end is 184.
    g.Length = Round16(barWidth - g.Margin - g.Border - s(9));
    g.Height = Round16(barHeight - 2 * g.Border);
}

void SetBankPlate(TableLayout& t) {
    // Drawn on the felt being composed, so at its scale: under the half-size felt the plate
    // stays behind the text the half-size felt shows.
    const float f = static_cast<float>(t.FeltFactor);
    const float x = t.BankTextPos.X;
    const float y = t.BankTextPos.Y;
    const float w = t.ChipSize.Width;
    const float h = t.ChipSize.Height;
    // With the text at (100, 200), 33 x 25 chips and factor 1, the plate is {100, 201.25, 175.9,
    // 215}; factor 2 halves all four values.
    t.BankPlate = {x / f, (y + 0.05f * h) / f, (x + 2.3f * w) / f, (y + 0.6f * h) / f};
}

}  // namespace

std::string BuildTableLayout(const LayoutInputs& inputs, TableLayout& t, const ControlDesign& design) {
    // Returning before the first write to t is what leaves the layout untouched on bad inputs.
    if (std::string error = CheckLayoutInputs(inputs); !error.empty()) return error;
    const LayoutInputs in = MakeConsistent(inputs);

    t.SizeClass = in.SizeClass;
    t.SeatCount = SeatCountOf(in.TableFormat);
    t.DealerSide = DealerSideOf(in.TableFormat);
    t.UltraReal = in.Option(Opt::UltraReal);
    t.LayoutScale = LayoutScaleOf(in.SizeClass);
    t.TableSize = TableSizeOf(t.LayoutScale);
    SetColours(in, t);

    LayoutControls(in, design, t);

    const SpriteMetricsResult sprites = SpriteMetrics(in.SizeClass, t.UltraReal, in.Option(Opt::HeadOn));
    t.CardSize = sprites.CardSize;
    t.ChipSize = sprites.ChipSize;
    t.ChipStep = sprites.ChipStep;
    // The card area is a square with the card height as its side, so it waits for the sprite
    // sizes.
    t.Controls.cardarea.Width = t.Controls.cardarea.Height = t.CardSize.Height;
    t.NumberPanelSize = 0.67f * static_cast<float>(t.ChipSize.Width);
    SetShoeGauge(t);
    t.SaveAreaWidth = t.ChipSize.Width;
    t.SpreadTerm = t.SeatCount == 7 ? 7 : 13;

    // The returned seats are dropped here; the call is made for the fan, hand room, double and
    // split tables it writes into t.
    BuildSeatModel(in, t);  // the seats themselves come with the inputs
    PlaceSeatBetHeights(in, t);
    if (t.DealerSide == 0)
        PlaceCardsTop(in, t);
    else
        PlaceCardsSide(in, t);

    PlaceBankrollAndFeltScale(in, t);
    PlaceFeltRings(in, t);
    t.FeltHumanCircle = {t.HumanCircle[0], t.HumanCircle[1]};
    ApplyChosenSeats(in, t);
    PlaceSideBetRings(in, t);
    SetBankPlate(t);

    // The window's inner area is the table; the back buffer takes that area.
    t.WindowInnerSize = t.TableSize;
    t.FeltSplit = FeltSplitOf(t.DealerSide, t.SizeClass);
    PlacePeekPanels(in, design, t);
    return {};
}

}  // namespace ovanta
