#include "Geometry.h"

#include <cmath>

namespace ovanta::assetgen {

int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

Scale SizeClassScale(int sizeClass) {
    switch (sizeClass) {
        case 1:
            return {25, 20};
        case 2:
            return {16, 10};
        case 3:
            return {20, 10};
        default:
            return {20, 20};
    }
}

CardGeometry MakeCardGeometry(int fileClass, bool ultraReal) {
    CardGeometry g;
    g.fileClass = QString::number(fileClass);
    g.ultraReal = ultraReal;
    // File class 3 without Ultra-Real is the Head-On table at 1024 (working scale 25/10).
    const bool headOn = fileClass == 3 && !ultraReal;
    g.work = headOn ? Scale{25, 10} : SizeClassScale(fileClass);
    const Scale k = g.work;
    g.bigW = k.Apply(16);
    g.bigH = k.Apply(17);
    g.smallW = k.Apply(12);
    g.smallH = k.Apply(11);
    g.glyphW = k.Apply(10) - (headOn ? 1 : 0);
    g.glyphH = k.Apply(13);
    g.indexTop = RoundEven(10 * k.Value() + 2 * g.bigH + 2 * g.smallH + 1);
    g.pipFlipOffset = k.Apply(78);
    g.courtW = k.Apply(41) + (fileClass == 3 && ultraReal ? 1 : 0);
    g.courtH = k.Apply(72);
    if (headOn) {
        g.cardW = 168;
        g.cardH = 230;
    } else if (ultraReal) {
        static const int sizes[4][4] = {
            {0, 0, 0, 0}, {78, 80, 73, 75}, {100, 103, 93, 96}, {125, 129, 118, 122}};
        g.cardW = sizes[fileClass][0];
        g.cardH = sizes[fileClass][1];
        g.dealerW = sizes[fileClass][2];
        g.dealerH = sizes[fileClass][3];
    } else {
        const Scale cardScale = SizeClassScale(fileClass);
        g.cardW = cardScale.Apply(67);
        g.cardH = cardScale.Apply(92);
    }
    g.courtX = RoundEven((g.cardW - g.courtW) / 2.0);
    g.courtY = RoundEven((g.cardH - g.courtH) / 2.0);
    return g;
}

StripGeometry MakeStripGeometry(int sizeClass, bool ultraReal) {
    StripGeometry s;
    s.present = true;
    const Scale ss = SizeClassScale(sizeClass);
    const double k = ss.Value();
    const int bigH = ss.Apply(17), smallH = ss.Apply(11);
    const int firstIndexRow = RoundEven(10 * k + 2 * bigH + 2 * smallH + 1);
    s.labelW = ss.Apply(37) - (sizeClass == 2 ? 1 : 0);
    s.labelH = ss.Apply(87);
    if (ultraReal) s.labelH = RoundEven(0.7 * s.labelH);
    s.labelRow = RoundEven(12 * k + 4 * ss.Apply(13) + firstIndexRow + 1);
    s.labelColumn =
        RoundEven(11 * k + s.labelRow + ss.Apply(78)) + (sizeClass == 1 || sizeClass == 3 ? 1 : 0);
    s.gaugeTop = (sizeClass == 0 || sizeClass == 2) ? s.labelRow + s.labelH + 3 : 6 * s.labelW - 1;
    s.barW = 160 * k;
    s.barH = 29 * k;
    s.margin = RoundEven(13 * k);
    s.border = RoundEven(3 * k);
    s.rightEnd = RoundEven(s.barW - s.margin);
    s.gaugeHeight = RoundEven(s.barH - 2 * s.border);
    s.chipW = ss.Apply(33);
    s.frontW = RoundEven(11 * k);
    static const int glyphs[3][3] = {{211, 9, 13}, {265, 11, 16}, {338, 14, 21}};
    if (sizeClass < 3) {
        s.glyphX = glyphs[sizeClass][0];
        s.glyphW = glyphs[sizeClass][1];
        s.glyphH = glyphs[sizeClass][2];
    }
    // The Ultra-Real tables show the shoe as a photograph, never as the classic gauge strip.
    s.cardStrip = !ultraReal;
    return s;
}

ChipGeometry MakeChipGeometry(int sizeClass) {
    const Scale ss = SizeClassScale(sizeClass);
    ChipGeometry c;
    c.w = ss.Apply(33);
    c.h = ss.Apply(25);
    c.rowB = c.h + (sizeClass == 3 ? 5 : 4);
    c.step = ss.Apply(3);
    c.edge = RoundEven(0.45 * c.h);
    return c;
}

}  // namespace ovanta::assetgen
