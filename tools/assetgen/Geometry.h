#pragma once

#include <QString>

// The sizes below come from the program's own sprite metrics (compiled into this tool), so the
// pictures always match what the table build cuts out of them.
namespace ovanta::assetgen {

// Cell geometry of one card-set file class: pips, glyphs, court pictures and card faces.
struct CardGeometry {
    QString fileClass;       // "0".."3"
    bool ultraReal = false;  // the "z" sheets and the two-column court pictures
    int cardW = 0, cardH = 0;
    int dealerW = 0, dealerH = 0;  // Ultra-Real dealer cards
    int bigW = 0, bigH = 0, smallW = 0, smallH = 0, glyphW = 0, glyphH = 0;
    int indexTop = 0, pipFlipOffset = 0;
    int courtW = 0, courtH = 0, courtX = 0, courtY = 0;
};

// Values of the result labels and the deal control kept on the pip sheet of a size class.
struct StripGeometry {
    bool present = false;
    int labelW = 0, labelH = 0, labelRow = 0, labelColumn = 0;
    int gaugeTop = 0;           // also where the deal control pictures start
    double barW = 0, barH = 0;  // the deal control's inner size
    int margin = 0, border = 0, rightEnd = 0, gaugeHeight = 0;
    int chipW = 0;
    int frontW = 0;                          // the shoe's front piece of the gauge
    int glyphX = 0, glyphW = 0, glyphH = 0;  // indicator glyph in the top row (class 3: classic only)
    bool cardStrip = true;                   // classic gauge strip for the dealer at the left
    int cardStripLength = 0;                 // 0: as long as the trough
};

// The card, pip and court geometry of a pip/face sheet: classic classes 0..2, Head-On
// at 1024 ("3"), Ultra-Real classes 1..3.
CardGeometry MakeCardGeometry(int fileClass, bool ultraReal);

// The label and deal-control geometry of a size class, as read with the sprite scale.
StripGeometry MakeStripGeometry(int sizeClass, bool ultraReal);

// The labels of the 107 x 147 cards with the deal control of the classic 1280 table.
StripGeometry MakeClassicLargestStripGeometry();

// Side of a turn marker of a size class.
int TurnMarkSize(int sizeClass);

struct ChipGeometry {
    int w = 0, h = 0, rowB = 0, step = 0, edge = 0;
};
ChipGeometry MakeChipGeometry(int sizeClass);

}  // namespace ovanta::assetgen
