#pragma once

#include <QColor>
#include <QImage>
#include <span>

#include "shuffle/SingleRunAnalysis.h"

namespace ovanta {

// The three pictures of one run: the stack before it, the lines between, the stack after it.
struct SingleRunPictures {
    QImage Pic1;
    QImage Pic2;
    QImage Pic3;
};

struct RunPictureGeometry {
    bool Horizontal = false;
    int CompactOffset = 0;  // -101 when the window is too low for the lying stack
    int Cards = 52;
};

// The stacks copied into pic1 and pic2 (wiping earlier extension lines), pic3 cleared.
void CopyRunStacks(SingleRunPictures& pictures, const RunPictureGeometry& geometry, QColor background);
// Where position p lies: row (standing) or column (lying) origin + p of all three pictures.
int RunStackOrigin(const SingleRunPictures& pictures, const RunPictureGeometry& geometry);
// Lines of cards from their places before to their places after, and with `extend` a stripe
// across each stack at the card's places.
void DrawRunLines(SingleRunPictures& pictures, const RunPictureGeometry& geometry,
                  std::span<const RunLine> lines, bool extend);

}  // namespace ovanta
