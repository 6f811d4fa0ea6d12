#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"

namespace ovanta {

// What the counts panel and the over/under question read of a drill's shoe.
struct DrillPeekInputs {
    int Decks = 1;
    int CardsLeft = 52;
    bool ShoeUsedUp = false;  // the full-table drills' counter at -1
    const StrategyState* Strategy = nullptr;
    const CountInputs* Table = nullptr;
    const PlayerRecord* Player = nullptr;
    std::array<bool, 10> SideCards{};  // "Other Side Cards" by rank 1, 2, 7, 8, 9
    bool OtherSideLine = true;         // the full-table panel has no "Other SC count" line
};

// The counts panel's lines; computes the peek's own true count by the player's settings.
std::vector<std::string> DrillPeekLines(CountState& count, const DrillPeekInputs& in);

// The "Over/Under Count" question's answer as the counts panel makes it, at the over/under
// resolution, so a peek before the question changes nothing.
std::int16_t DrillOverUnderAnswer(const CountState& count, const DrillPeekInputs& in);

}  // namespace ovanta
