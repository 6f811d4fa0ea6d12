#pragma once

#include <array>
#include <vector>

#include "engine/PlayerRecord.h"
#include "shell/SetupPages.h"

namespace ovanta {

// The Table Format dialog's pictures and what a click on one stores.
namespace TableFormatChoice {

inline constexpr std::array<const char*, 5> kTabs = {"Ultra-Real", "Dealer at Top", "Dealer at Left",
                                                     "Dealer at Right", "Special Games"};

struct Picture {
    int Number;  // tab1pic index
    int Tab;     // index into kTabs
    const char* Caption;
};
// In tab order, left to right within a tab.
const std::vector<Picture>& Pictures();

inline constexpr const char* kInstruction =
    "There are eleven major table formats. Click on the tabs to see the formats and click on a graphic "
    "to switch to that format.";
inline constexpr const char* kNewPlayerInstruction =
    "New players need to select a table format. There are eleven major table formats. Click on the tabs "
    "to see the formats and click on a graphic to switch to that format. New players should click the "
    "first table in the first tab.";

// Picture `picture` checked against the table width and the display as the User Setup page checks
// it; when accepted, the format and its options are stored, the format's own seating replaces a
// seat selection and the new player's table-format flag is cleared. A refusal changes nothing.
SetupPages::FormatChoice Choose(PlayerRecord& player, int picture, int tableWidth, bool fullColor);

// Every close of the dialog, with or without a choice.
void Close(PlayerRecord& player);

}  // namespace TableFormatChoice

}  // namespace ovanta
