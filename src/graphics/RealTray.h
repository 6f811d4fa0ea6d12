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

// The tray form's drawing steps, shared by the table's tray and the drills' tray. b is 293 wide and
// 448 - Top high; fill and mask are TrayFillDC and TrayMaskDC.
struct TrayFormSteps {
    int Top = 0;                 // the picture shows the full-height drawing from row Top + 1
    double F = 326;              // the stack's top row; 326 and more: no stack
    int HeightDecks = 8;         // the decks the tray is built for
    const bool* Look = nullptr;  // kTrayLookCount flags
    QColor Back = QColor(192, 192, 192);
    // The drills' top card sits one pixel further left and one pixel wider than the table's.
    int TopCardX = 20;
    int TopCardWidth = 269;
    // The stacked cards' edges are drawn in the player's edge colour.
    QColor EdgeColor = QColor(255, 0, 0);
};
void ComposeTrayForm(QImage& b, const RealTray& pieces, const QImage& fill, const QImage& mask,
                     const TrayFormSteps& steps);

// The hand-held holder's picture bigpic2 (286 x 408): two decks high at (0, 0, 285 x 228), one
// deck high at (0, 216, 285 x 190), a deck seen at an angle on a cyan cloth.
QImage PaintHolderPicture();

// Draws the tray with percent of its capacity still empty (100 = empty) into destpic; redraws
// only when the even-rounded empty height changed.
void DrawRealTray(TableSurfaces& t, RealTray& r, double percent, int cardsLeftInShoe);

}  // namespace ovanta
