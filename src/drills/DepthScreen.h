#pragma once

#include "drills/DrillTray.h"

namespace ovanta {

// Where the tray's frame (picBox), its picture (destpic) and the aces' count panel go in the drill
// area, and where the answer pad's panel goes beside them.
struct DepthScreenPlaces {
    DrillTrayBox picBox;
    DrillTrayBox destpic;
    int CountLeft = 0;
    int CountTop = 0;
    int PadLeft = 0;
    int PadTop = 0;
};

struct DepthScreenInputs {
    int AreaWidth = 900;  // pnlDrill
    int AreaHeight = 600;
    int PadWidth = 60;  // Panel3D1
    int PadHeight = 200;
    int PictureWidth = 293;  // destpic as drawn
    int PictureHeight = 448;
    int SizeClass = 0;  // the table's, saved when the drills opened
    bool Drawn = true;  // the count panel sits top right on the drawn tray, top left on a photo
    bool RandomPosition = false;
    double R = 0;  // a uniform draw in [0, 1) for "Random"
    int CountWidth = 80;
    int ScreenWidth = 0;  // on a screen of exactly 800 pixels the pad sits further right
};

// "Frozen" centres the frame on the free height; "Random" puts its top anywhere up to 97.5 % of it.
DepthScreenPlaces PlaceDepthScreen(const DepthScreenInputs& in);

}  // namespace ovanta
