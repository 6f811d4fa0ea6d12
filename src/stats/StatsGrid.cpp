/*
 * Stores the cells of a statistics grid in one row-by-row vector and guards access to it. Set and
 * Paint go through At, which throws for a position outside the grid.
 */
#include "stats/StatsGrid.h"

#include <algorithm>
#include <stdexcept>

namespace ovanta {

void StatsGrid::Resize(int rows, int cols) {
    // An unchanged size keeps all texts and colours.
    if (rows == Rows && cols == Cols) return;
    std::vector<StatsCell> cells(static_cast<std::size_t>(rows * cols));
    // Moves the overlapping cells to their new places. At still needs the old Rows and Cols here,
    // so they change only afterwards.
    for (int r = 0; r < std::min(rows, Rows); ++r)
        for (int c = 0; c < std::min(cols, Cols); ++c)
            cells[static_cast<std::size_t>(cols * r + c)] = std::move(At(c, r));
    Cells = std::move(cells);
    Rows = rows;
    Cols = cols;
    ColumnWidths.resize(static_cast<std::size_t>(cols), 0);
    Centred.resize(static_cast<std::size_t>(cols), false);
}

StatsCell& StatsGrid::At(int column, int row) {
    if (column < 0 || column >= Cols || row < 0 || row >= Rows)
        throw std::out_of_range("statistics grid cell");
    return Cells[static_cast<std::size_t>(CellIndex(column, row))];
}

const StatsCell& StatsGrid::At(int column, int row) const {
    if (column < 0 || column >= Cols || row < 0 || row >= Rows)
        throw std::out_of_range("statistics grid cell");
    return Cells[static_cast<std::size_t>(CellIndex(column, row))];
}

// Sets both colours; leaving out the text colour resets it to the default.
void StatsGrid::Paint(int column, int row, GridColour back, GridColour fore) {
    StatsCell& cell = At(column, row);
    cell.Back = back;
    cell.Fore = fore;
}

}  // namespace ovanta
