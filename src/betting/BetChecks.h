#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "betting/BetTables.h"

namespace ovanta {

// A typed cell of a standard table: the whole number (halves to even), or the message.
struct StandardCellCheck {
    std::optional<int> Value;
    std::string Message;
};
// Units (column 1) or Hands (column 2); maxHands is 7 in the configurator, 3 in the simple dialog.
StandardCellCheck CheckStandardCell(std::string_view text, int column, int maxHands);
// A typed advanced cell: the code, or the message when it is no bet.
struct CodeCheck {
    int Code = 0;
    std::string Message;
};
CodeCheck CheckAdvancedCell(std::string_view text);

// The first failing row of a standard table (units and hands as typed), 1-based.
struct TableCheck {
    int Row = 0;  // 0: every row passes
    std::string Message;
    bool Ok() const { return Row == 0; }
};
TableCheck CheckStandardRows(const std::vector<std::pair<std::string, std::string>>& unitsHands);

// The first level cell of the advanced grid holding a plain number below one unit.
struct CellPosition {
    int Row = 0;     // index into the rows
    int Column = 0;  // index of the level
};
std::optional<CellPosition> FindCellBelowOneUnit(const std::vector<AdvancedRowText>& rows);

// The back-counting rules: list positions of the start and stop rules and their values. Empty
// when they agree.
std::string CheckWonging(int start, int stop, int startValue, int stopValue);

inline constexpr const char* kBelowOneUnit = "Cannot bet less than one unit.";

}  // namespace ovanta
