/*
 * Computes the control panel's rectangles from the bottom up: help and print buttons, the block
 * above them, then the clock and tape in what is left.
 */
#include "drills/DrillScreenGeometry.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWideAreaTwips = 250000;

int Round(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

}  // namespace

DrillControlsLayout LayOutDrillControls(const DrillControlsInputs& in) {
    DrillControlsLayout l;
    const int w = std::max(0, in.PanelWidth);
    const int h = std::max(0, in.PanelHeight);
    l.Help = {w - 3 - in.HelpWidth, h - 3 - in.HelpHeight, in.HelpWidth, in.HelpHeight};
    l.Print = {l.Help.Left - 3 - in.HelpWidth, l.Help.Top, in.HelpWidth, in.HelpHeight};
    l.Block = {0, l.Help.Top - in.BlockHeight, w, in.BlockHeight};
    // Widened before multiplying so that a large width cannot overflow int.
    l.BlockPlaced = static_cast<long long>(in.DrillAreaWidth) * kTwipsPerPixel < kWideAreaTwips;
    if (l.BlockPlaced) {
        const double half = w / 2.0 - 9;
        if (half < 0) {
            l.Complete = false;
            return l;
        }
        l.ButtonWidth = Round(half);
    }
    const int width = w - 4;
    // The clock takes half the free height but at most 0.95 of its width. With the default inputs
    // that is min(186, 149) = 149, which leaves the tape 222.
    const int clock = std::max(0, std::min(Round((l.Block.Top - 6) / 2.0), Round(0.95 * width)));
    l.Clock = {2, 2, width, clock};
    l.Tape = {2, 4 + clock, width, std::max(0, l.Block.Top - 6 - clock)};
    l.Counters = {2, l.Block.Top, width, in.BlockHeight};
    return l;
}

}  // namespace ovanta
