#pragma once

#include <string>
#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The true-count calculator's texts and settings, without its window.

// An action code's name on the Actions lines: 0 "Hit", 1 "Stand", 2 "DD", 3 "Split", 4 "Surr.",
// 5 "B.O." at a bust-out offer else "Insure", 7 "Pass"; any other code has none.
std::string TrueCountActionName(int action, bool bustOut);

// The two opening lines, top to bottom: after a playing error "Your Action: " and
// "Suggested Action: " with the advice; otherwise an empty line and "No error detected".
struct OpeningActionLines {
    std::string Act2, Act1;
};
OpeningActionLines OpeningActions(std::string_view lastErrorText, int lastAction, bool bustOut);

// The third line after a change: "Now you should: " and the action under the new count, or empty
// while no playing error is pending.
std::string NowYouShouldLine(std::string_view lastErrorText, int newAction, bool bustOut);

// "Cards Dealt: ", "Cards Shown: " or "Cards in Discard Tray: " by the remaining-cards
// calculation, then the cards counted as gone.
std::string RemainingCardsLine(int remainingCards, int removed);

// The settings as the window opens on them: a last-deck resolution of 0 becomes Half Deck, and a
// field outside its group (a damaged names.dat) takes the group's first box. True when a field
// changed.
bool RepairTrueCountSettings(PlayerRecord::TrueCountSettingsGroup& settings);

}  // namespace ovanta
