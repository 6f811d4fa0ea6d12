#pragma once

#include <string>
#include <string_view>

#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"
#include "game/PeekPanelData.h"
#include "play/PlayCheck.h"
#include "shell/PeekPanelModel.h"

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

// The live state a change of settings recomputes in place: the player's settings and the count the
// whole program reads. Peek holds what the table's count panel shows besides the count.
struct TrueCountLive {
    PlayerRecord& Player;
    const StrategyState& Strategy;
    CountState& Count;
    const CountInputs& Table;
    const PeekPanelData& Peek;
};

// What the results side shows after a recount.
struct TrueCountResults {
    CountPeek Counts;          // the eight "Counts" lines, enabled as the table's peek enables them
    std::string Remaining;     // Rem1
    std::string NowYouShould;  // act3: empty while no playing error is pending
    std::int16_t RemovedCards = 0;
};

// Stores the chosen settings in the player's record, converts the running count again under them
// and, after a playing error, asks the strategy again about the checked decision at the new play
// count. The strategy's depth member is asked on a copy, so the set in play does not move.
TrueCountResults RecalcTrueCount(const PlayerRecord::TrueCountSettingsGroup& chosen,
                                 const TrueCountLive& live, const PlayCheckState& check);

// The question the play checker last put, at the given play count.
PlayQuestion CheckedQuestion(const PlayCheckState& check, std::int16_t playCount);

}  // namespace ovanta
