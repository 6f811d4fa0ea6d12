#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ovanta {

// A grid colour: 0 is the grid's own colour, anything else 0xFF000000 | RGB.
using GridColour = std::uint32_t;
constexpr GridColour GridRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}
inline constexpr GridColour kDefaultColour = 0;
inline constexpr GridColour kRed = GridRgb(255, 0, 0);
inline constexpr GridColour kGreen = GridRgb(0, 255, 0);
inline constexpr GridColour kYellow = GridRgb(255, 255, 0);
inline constexpr GridColour kWhite = GridRgb(255, 255, 255);

struct StatsCell {
    std::string Text;
    GridColour Back = kDefaultColour;
    GridColour Fore = kDefaultColour;
    friend bool operator==(const StatsCell&, const StatsCell&) = default;
};

// A statistics grid as data: its texts and colours, the rows whose equal neighbours merge, the
// fixed header rows and column (drawn in the fixed colours), the first row shown below them, the
// column widths in pixels and which columns are centred.
struct StatsGrid {
    int Rows = 0;
    int Cols = 0;
    int FixedRows = 1;
    int FixedCols = 1;
    int TopRow = 1;
    std::vector<StatsCell> Cells;
    std::vector<int> MergedRows;
    std::vector<int> ColumnWidths;
    std::vector<bool> Centred;

    void Resize(int rows, int cols);
    // Cell by (column, row), the grid's linear order: Cols x row + column.
    int CellIndex(int column, int row) const { return Cols * row + column; }
    StatsCell& At(int column, int row);
    const StatsCell& At(int column, int row) const;
    void Set(int column, int row, std::string text) { At(column, row).Text = std::move(text); }
    void Paint(int column, int row, GridColour back, GridColour fore = kDefaultColour);
    friend bool operator==(const StatsGrid&, const StatsGrid&) = default;
};

}  // namespace ovanta
