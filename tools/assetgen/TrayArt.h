#pragma once

#include <QImage>

namespace ovanta::assetgen {

// The classic tray box ("set" + class + "d.bmp"): stacked cards from row 0, the empty box
// from row `limit`, its bottom edge in the 12 rows from 2 x limit - 10.
QImage MakeClassicTray(int sizeClass);

// The drawn Head-On tray's stacked-edge pictures: "set9f.bmp", "set9m.bmp", "set9n.bmp".
QImage MakeTrayFill();
QImage MakeTrayEdges();
QImage MakeTrayInside();

// Ultra-Real photographs of the discard tray and the shoe, and their masks.
// cards is the number of cards shown (of 416 for a full eight-deck tray or shoe).
QImage MakeTrayPhoto(int w, int h, double cards);
QImage MakeShoePhoto(int w, int h, int objectW, int objectH, double cards);
// keep: white where the object is (keeps the photo); otherwise black there (clears the felt).
QImage MakeTrayMask(int w, int h, bool keep);
QImage MakeShoeMask(int w, int h, int objectW, int objectH, bool keep);

// The drills' tray photographs ("rr" + n + ".jpg"): style 0..3, fill 0..1 of the tray.
QImage MakeDrillTrayPhoto(int style, double fill);

}  // namespace ovanta::assetgen
