#pragma once

#include <QImage>
#include <functional>

#include "graphics/PictureLoader.h"
#include "graphics/TableSurfaces.h"
#include "graphics/TrayMath.h"

namespace ovanta {

// The drawn Head-On discard tray: its layout, what was last drawn, and the pictures it is put
// together from. The stored pictures (set9p, bigpic...) belong to hidden windows and are painted
// in code by PaintStoredTrayPictures; set9n is tiled from "set9n.bmp".
struct RealTray {
    RealTrayLayout Layout;
    int TrayFillShown = -1;  // -1 forces the next drawing
    int TrayPercentShown = 0;
    int TrayMode = 0;  // 3 once the tray has been composed

    QImage set9p;
    QImage bigpic;
    QImage bigpick;
    QImage bigpicd;
    QImage bigpicj;
    QImage set9n;    // the tiled inside (frmt3)
    QImage backpic;  // work picture, 293 wide

    // Called when destpic was drawn anew, so that the table shows it.
    std::function<void()> Shown;
};

// Applies a new layout and forces the next drawing.
void SetRealTrayLayout(RealTray& r, const RealTrayLayout& layout);

// Paints the pictures the tray keeps with its windows.
void PaintStoredTrayPictures(RealTray& r);

// Loads "set9f.bmp" into TrayFillDC and "set9m.bmp" into TrayMaskDC.
void LoadTrayFill(TableSurfaces& t, PictureLoader& data);

// The frmt3 load: tiles "set9n.bmp" into set9n (nine 32-row bands over a 47-row foot); unload
// frees it.
void LoadTrayInside(RealTray& r, PictureLoader& data);
void UnloadTrayInside(RealTray& r);

// Draws the tray with percent of its capacity still empty (100 = empty) into destpic; redraws
// only when the even-rounded empty height changed.
void DrawRealTray(TableSurfaces& t, RealTray& r, double percent, int cardsLeftInShoe);

}  // namespace ovanta
