#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogRow.h"
#include "stats/LogCodes.h"

namespace ovanta {

// The log spread sheet: one row per counted hand of a scope, 500 to a page.
inline constexpr int kSheetColumns = 15;
inline constexpr std::int64_t kSheetPageSize = 500;

// The header texts of the sheet's columns (column 3 is hidden and has none).
const std::array<std::string, kSheetColumns>& SheetHeaders();

// A doubled money amount halved, as plain decimal text: 201 -> "100.5", -6 -> "-3".
std::string HalfAmountText(std::int64_t doubled);

// The cells of one hand row: the trip's name (empty without a Trips row), the session, the hand's
// number in the scope, the money halved, the counts less 100, the percent code, the cards, and
// the Split/DD, W/L and Error texts. Letters are compared without regard to case; an upper-case
// "N" in the Error column (rows from before the column) shows nothing.
std::array<std::string, kSheetColumns> SheetCells(const LogRow& row, const std::string& tripName,
                                                  std::int64_t handNumber);

// Which hands of each statement a page reads. The counted hands of the statements are numbered
// as one list, in the statements' order.
struct SheetRead {
    std::size_t Statement = 0;
    std::int64_t Offset = 0;  // counted hands of the statement skipped
    std::int64_t Limit = 0;
    std::int64_t FirstNumber = 0;  // the number of the first hand read
};
struct SheetPagePlan {
    std::vector<SheetRead> Reads;
    std::int64_t Rows = 0;
    bool Next = false;
    bool Back = false;
    std::string Range;  // " (hands 501 through 501)"
};
SheetPagePlan PlanSheetPage(const std::vector<std::int64_t>& handsPerStatement, std::int64_t pageStart,
                            std::int64_t pageSize = kSheetPageSize);

// Paging: Back never goes below 0; Next moves a page on.
std::int64_t SheetPageBack(std::int64_t pageStart, std::int64_t pageSize = kSheetPageSize);
std::int64_t SheetPageNext(std::int64_t pageStart, std::int64_t pageSize = kSheetPageSize);

// "Selected: Current Session" ... for the scope value; nullopt for a value that is no scope (the
// caption stays as it was).
std::optional<std::string> SheetScopeCaption(std::int16_t scope);

}  // namespace ovanta
