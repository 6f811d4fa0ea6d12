#pragma once

#include <QImage>

#include "Geometry.h"

namespace ovanta::assetgen {

// The chip sheet ("ch") of a size class: faces in columns chip-width + 1 apart, row A at
// y 1 and row B (edge spots turned) below it; face 7 is the chip mask, face 8 the mask of
// the small half-dollar piece of face 0.
QImage MakeChipSheet(const ChipGeometry& c);

}  // namespace ovanta::assetgen
