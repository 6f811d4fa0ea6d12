#include "drills/DepthScreen.h"

#include <algorithm>

#include "base/Rounding.h"

namespace ovanta {

DepthScreenPlaces PlaceDepthScreen(const DepthScreenInputs& in) {
    DepthScreenPlaces p;
    // The frame's left comes from the drawn tray's width, whatever the style.
    const int left = (in.AreaWidth - in.PadWidth - 293) / 3 - 2;
    p.picBox.Left = std::max(0, in.SizeClass == 0 ? left - 1 : left - 10);
    const double free = in.AreaHeight - in.PictureHeight - 4;
    const double share = in.RandomPosition ? std::clamp(in.R, 0.0, 1.0) * 1.95 / 2 : 0.5;
    p.picBox.Top = std::max(0, static_cast<int>(RoundHalfEven(free * share)));
    p.picBox.Width = in.PictureWidth + 4;
    p.picBox.Height = in.PictureHeight + 4;
    p.destpic = {p.picBox.Left + 2, p.picBox.Top + 2, in.PictureWidth, in.PictureHeight};
    p.CountTop = p.picBox.Top + 2;
    p.CountLeft = in.Drawn ? p.picBox.Left + p.picBox.Width - 2 - in.CountWidth : p.picBox.Left + 2;
    const int right = p.picBox.Left + p.picBox.Width;
    p.PadLeft = right + std::max(0, (in.AreaWidth - right - in.PadWidth) / 2);
    // The push to the right never takes the pad out of the drill area.
    if (in.ScreenWidth == 800)
        p.PadLeft = std::max(p.PadLeft, std::min(p.PadLeft + 100, in.AreaWidth - in.PadWidth));
    p.PadTop = std::max(0, (in.AreaHeight - in.PadHeight) / 2);
    return p;
}

}  // namespace ovanta
