#pragma once

#include <QImage>
#include <array>
#include <string>

#include "graphics/DrawRect.h"
#include "graphics/SeatBox.h"
#include "graphics/SurfaceMath.h"

namespace ovanta {

// Sprite slots 0..11; 9 and 10 are not used, 7 is the layout build's scratch.
enum SpriteSlot {
    FaceDC = 0,
    SideFaceDC = 1,
    PipDC = 2,
    TurnMarkDC = 3,
    TrayMaskDC = 4,
    TrayFillDC = 5,
    FeltDC = 6,
    LayoutScratchDC = 7,
    BigPipDC = 8,
    HandDC = 11,
    kSpriteSlotCount = 12
};

// Pictures owned by the drill windows that can take a card directly; null while not open.
struct DrillPictures {
    QImage* frmcount = nullptr;
    QImage* frmfull = nullptr;
    QImage* frmflash = nullptr;
    QImage* frmstdri = nullptr;
};

// Every picture the table graphics draw on or from, with the drawing state around them. The table
// window holds one and shows frmtableX; the drills hand in their own pictures.
struct TableSurfaces {
    // Table geometry in force (from the layout build).
    int TableWidth = 640;
    int TableHeight = 440;
    int DealerSide = 0;
    int FeltSplit = 0;
    bool HalfSizeFeltOption = false;  // option 123; the half-size felt is used off the 640 table
    bool HalfSizeFelt() const { return HalfSizeFeltOption && TableWidth != 640; }

    QImage theback;    // back buffer
    QImage frmtableX;  // the visible table
    QImage thetable;   // felt strip opposite the dealer (frmt1)
    QImage cardarea;   // card work picture, a square of the card height
    QImage cardareah;  // corner masks of an upright card
    QImage cardareav;  // corner masks of a sideways card
    QImage fliparea;   // turn animation work picture
    QImage savearea;   // back buffer under a moving chip stack
    // frmset0's pictures.
    QImage set0bmpb;   // upright court pictures (BackDC)
    QImage set0bmpbx;  // sideways court pictures (SideBackDC)
    QImage set0bmpch;  // chip sheet (ChipDC)
    QImage set0bmpd;   // classic tray picture
    bool TrayLoaded = false;
    // The Ultra-Real tray and shoe photos, their masks and the compositing picture.
    QImage picDCP;     // tray photo
    QImage picDCP2;    // shoe photo
    QImage PicDCP2c;   // compositing
    QImage picDCP2b;   // clears the felt under the shoe
    QImage PicDCP2d;   // keeps the shoe photo
    QImage PicDCP2bx;  // clears the felt under the tray
    QImage PicDCP2dx;  // keeps the tray photo
    QImage cmdcont;    // the deal control bar with the shoe gauge
    QImage warp;       // the warped face-down card of the Head-On table at 1024 (frmcust2); null: none
    QImage destpic;    // the realistic tray shown in its panel
    bool CardsDirty = true;

    std::array<QImage, kSpriteSlotCount> Slots;
    DrillPictures Drills;

    // Drawing state.
    DrawRect LastRect;
    int BatchDepth = 0;  // batches nest; the outermost close shows DirtyRect
    DirtyBox DirtyRect;
    SeatBox SeatBoxes;
    std::string DrawForm = "frmtable";
    bool DrawDirect = false;

    bool BatchDraw() const { return BatchDepth > 0; }
};

}  // namespace ovanta
