/*
 * Holds the decisions behind the new-trip and customize-stats dialogs as plain functions of their
 * arguments. Typed money passes through parsing, bounding and rounding before it is formatted, so
 * the number and the text returned always describe the same amount.
 */
#include "stats/LogDialogRules.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

std::optional<StartMoneyValue> CheckStartMoney(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // Bounding before rounding keeps a huge entry such as 1e300 within 64 bits; it then ends at
    // 10000.
    const double bounded = std::clamp(*value, -1e12, 1e12);
    const std::int64_t whole = std::clamp<std::int64_t>(RoundHalfEven(bounded), 10, 10000);
    StartMoneyValue result;
    result.Whole = static_cast<std::int32_t>(whole);
    result.Text = FormatNumber(static_cast<double>(whole), "###,##0");
    return result;
}

bool ResetsBankroll(NewTripChoice choice, bool tournament, std::int16_t keepForTrip,
                    std::int16_t keepForSession) {
    if (tournament) return true;
    switch (choice) {
        case NewTripChoice::Trip:
            return !FlagSet(keepForTrip);
        case NewTripChoice::Session:
            return !FlagSet(keepForSession);
        case NewTripChoice::None:
            break;
    }
    return false;
}

int CustomizableRows(int grid, int tableRows) {
    // The shoe's and the tray's grids list their "Segment Counts" row even while the table shows none.
    const int rows = grid == 0 ? 17 : grid == 3 ? 25 : tableRows;
    // Row 0 is not offered, so 17 rows give 16; an empty table gives 0, not -1.
    return std::max(rows - 1, 0);
}

}  // namespace ovanta
