/*
 * Works out the accuracy percentage and which accuracy panels show at the start.
 */
#include "shell/AccuracyPanels.h"

#include "base/Rounding.h"

namespace ovanta {

std::optional<std::string> AccuracyText(std::int32_t decisions, std::int32_t errors) {
    if (decisions <= 0) return std::nullopt;
    // Widened to 64 bits because the product with 100 would overflow 32 bits above 21,474,836
    // right decisions. With 8 decisions and 7 errors, 100 / 8 = 12.5 rounds to "12%".
    const std::int64_t right = static_cast<std::int64_t>(decisions) - errors;
    return std::to_string(DivideRoundHalfEven(right * 100, decisions)) + "%";
}

bool BetPanelTable(int dealerSide, bool headOn, bool ultraReal) {
    return dealerSide == 0 && !headOn && ultraReal;
}

ErrorPanelsShown ErrorPanelsAtStart(bool warnOnError, bool displayErrorRate, int dealerSide, bool headOn,
                                    bool ultraReal) {
    ErrorPanelsShown shown;
    if (!warnOnError && !displayErrorRate) return shown;
    shown.pnlerr = true;
    shown.PnlErrB = BetPanelTable(dealerSide, headOn, ultraReal);
    return shown;
}

}  // namespace ovanta
