#pragma once

#include <QImage>

#include "Geometry.h"

namespace ovanta::assetgen {

// The pip sheet ("am", or "amz" for Ultra-Real): pips, small pips and rank glyphs upright
// and inverted, the quarter-turned copies that sideways faces read, and, for the size
// classes that read them here, the result labels and the deal control's pictures.
QImage MakePipSheet(const CardGeometry& g, const StripGeometry& strip);

}  // namespace ovanta::assetgen
