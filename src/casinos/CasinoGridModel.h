#pragma once

#include <functional>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CasinoRecord.h"

namespace ovanta {

inline constexpr int kCasinoGridColumns = 18;

enum class CellColour : std::uint8_t { None, Green, Red, Cyan, Yellow, Grey };

struct LocationSplit {
    std::string City;  // empty when the location has no comma or starts with one
    std::string StateCountry;
};

// "Biloxi, MS, USA" gives City "Biloxi, MS" and State/Country "USA".
LocationSplit SplitLocation(std::string_view location);

// The flag (1..23) of a State/Country text, 0 for none; every US region (below 7) takes flag 1.
int CasinoFlag(std::string_view stateCountry, int region);

struct CasinoGridCell {
    std::string Text;
    CellColour Back = CellColour::None;
};

CasinoGridCell PenetrationCell(char penetrationClass);
// The edge rounded to two decimals and shown without trailing zeros; "?" for unknown edges.
CasinoGridCell EdgeCell(float edge);

struct CasinoGridRow {
    std::array<CasinoGridCell, kCasinoGridColumns> Cells;
    // Each cell read as a number when its text is one: sorting compares these.
    std::array<std::optional<double>, kCasinoGridColumns> Numbers;
    int Flag = 0;
};

std::string_view CasinoGridHeader(int column);

// One row per rule set whose name does not start with a blank, in file order.
// `progress`, when set, hears the number of rows formatted after every tenth row.
std::vector<CasinoGridRow> FillCasinoGrid(std::span<const CasinoRecord> records,
                                          const std::function<void(int rows)>& progress = {});

// Sorts ascending by the columns in `order` (display order: the first is the main key); a cell
// that is a number compares as one, numbers before texts. Stable.
void SortCasinoGrid(std::vector<CasinoGridRow>& rows, std::span<const int> order);

}  // namespace ovanta
