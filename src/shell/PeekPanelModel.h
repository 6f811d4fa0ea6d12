#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Money.h"
#include "game/PeekPanelData.h"

namespace ovanta {

// The eight lines of the count panel pnlpeek.
struct CountPeek {
    std::array<std::string, 8> Lines;
    std::array<bool, 8> Enabled{};
    std::array<bool, 6> PeekLineFlags{};  // true count, ace, play or bet, betting SC, ten, O/U
};

struct PeekGridRow {
    std::string Label;
    std::string Value;
    friend bool operator==(const PeekGridRow&, const PeekGridRow&) = default;
};

constexpr int kPeekGrids = 4;

CountPeek MakeCountPeek(const PeekPanelData& data);

// The row labels the table window's load gives grid n (0..3), from row 1.
std::vector<std::string> PeekRowLabels(int grid);

// Rows 1.. of grid n with labels and values, as ShowPeekPanel fills them.
std::vector<PeekGridRow> PeekGridRows(int grid, const PeekPanelData& data);

// The general number format: as many decimals as the value has, none when whole.
std::string GeneralNumber(Money value);

}  // namespace ovanta
