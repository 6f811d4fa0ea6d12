#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ovanta {

// The accuracy panel's text: the share of right decisions as a whole percentage, halves to even,
// e.g. "93%" for 30 decisions with 2 errors. None while there were no decisions: the panel keeps
// its designed text.
std::optional<std::string> AccuracyText(std::int32_t decisions, std::int32_t errors);

struct ErrorPanelsShown {
    bool pnlerr = false;
    bool PnlErrB = false;
};

// The table that has a bet accuracy panel: the realistic one, dealer at the top, not Head-On.
bool BetPanelTable(int dealerSide, bool headOn, bool ultraReal);

// The play and bet accuracy panels show with "Warning on strategy error" or "Display error rate";
// the bet panel only on the table that has one.
ErrorPanelsShown ErrorPanelsAtStart(bool warnOnError, bool displayErrorRate, int dealerSide, bool headOn,
                                    bool ultraReal);

}  // namespace ovanta
