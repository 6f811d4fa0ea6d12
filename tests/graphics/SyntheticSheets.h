#pragma once

#include <QImage>
#include <filesystem>

#include "graphics/CardSetMetrics.h"

namespace ovanta::testing {

// Plain sprite sheets drawn to the cell geometry the drawing reads, standing in for the
// generated pictures: chips as coloured ellipses, cards as a blue back and a white face with a
// border and rounded corners.
QImage SyntheticChipSheet(const CardSetMetrics& m);
QImage SyntheticFaceSheet(const CardSetMetrics& m);
QImage SyntheticSideSheet(const CardSetMetrics& m);
// Writes the chip and card sheets of the class under their file names.
void WriteSyntheticSheets(const std::filesystem::path& folder, const CardSetInputs& in);

}  // namespace ovanta::testing
