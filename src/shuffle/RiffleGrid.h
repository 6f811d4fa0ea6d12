#pragma once

#include <QTableWidget>
#include <array>
#include <cstdint>

namespace ovanta {

// The drop grid of the shuffle windows: row 0 "Cards Dropped" over columns 1..4, row 1 "1".."4",
// row 2 "Percent" and the four percentages, the only cells a user edits.
QTableWidget* MakeRiffleGrid(QWidget* parent);
void ShowRiffleDrops(QTableWidget& grid, const std::array<std::int16_t, 4>& drops);

}  // namespace ovanta
