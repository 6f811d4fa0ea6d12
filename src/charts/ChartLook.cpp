/*
 * Picks the text sizes, colours, fills and view for a chart window, flat or with depth, and adapts
 * a finished look for paper. DefaultLook also writes to the caller's backdrop flag, and its later
 * colour choices depend on that.
 */
#include "charts/ChartLook.h"

namespace ovanta {

ChartLook DefaultLook(const ChartLookInputs& in, std::int16_t& backdropOn) {
    using namespace LookColours;
    ChartLook look;
    look.Flat = in.ChartsFlat == -1;
    const bool wide = in.WindowWidthPixels > 810;
    look.TitlePoints = in.DotsPerInch == 96 ? 12 : 10;
    if (look.Flat) {
        look.LegendPoints = 8;
        look.AxisPoints = wide ? 10 : 8;
        look.AxisTitleText = Black;
        look.AxisLabelText = Black;
        look.AxisBold = false;
        look.PageFill = ChartLook::Page::Solid;
        look.PageColour = PaleYellow;
        look.WallColour = PaleYellow;
        look.WallPoints = 0;
        look.View = {90, 0};
        look.ValueGridlines = false;
        // Clearing the flag here also makes the last condition below true, so flat axis text ends
        // up blue, replacing the black set above.
        backdropOn = 0;
    } else {
        look.LegendPoints = wide ? 10 : 8;
        look.AxisPoints = wide ? 12 : 10;
        look.PageFill = backdropOn != 0 ? ChartLook::Page::Gradient : ChartLook::Page::Solid;
        look.PageColour = Grey;
    }
    look.LegendText = backdropOn != 0 ? Yellow : Blue;
    // The finishing steps of a build: black legend text when flat, blue axis text without the backdrop.
    if (look.Flat) look.LegendText = Black;
    if (backdropOn != -1) {
        look.AxisTitleText = Blue;
        look.AxisLabelText = Blue;
    }
    return look;
}

// Works on its own copy, leaving the screen look untouched; whatever isn't set here, such as the
// view and text sizes, carries over.
ChartLook PrintLook(ChartLook look) {
    using namespace LookColours;
    look.PageFill = ChartLook::Page::None;
    look.TitleText = Black;
    look.AxisLabelText = Black;
    look.PlotFill = false;
    look.TitlePicture = false;
    look.TitleFill = false;
    look.TitleThickFrame = true;
    look.TitleSuffix = "    ";
    look.LegendFill = false;
    look.LegendText = Black;
    return look;
}

}  // namespace ovanta
