#pragma once

#include "graphics/CardSetMetrics.h"
#include "graphics/PictureLoader.h"
#include "graphics/TableSurfaces.h"

namespace ovanta {

// Builds the card, chip and turn-marker sprites for the size class in force: fills sprite slots
// 0, 1, 2, 3, 8 and 11, the court and chip pictures, sizes the card work pictures and returns
// the metrics. Runs only while surfaces.CardsDirty is set; the table sets it and leaves it set,
// so every call after the table's load rebuilds. Returns the metrics of the inputs either way.
CardSetMetrics RebuildCards(TableSurfaces& surfaces, PictureLoader& pictures, const CardSetInputs& in);

}  // namespace ovanta
