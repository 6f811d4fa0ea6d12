#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/PlayerRecord.h"
#include "engine/StrategyFiles.h"
#include "engine/StrategyState.h"

namespace ovanta {

// The player's index mask: eight blocks of 100 in TableKind order; -1 = the player uses this
// cell's index, anything else = the cell plays the base strategy.
using IndexMaskBlocks = std::array<std::array<std::int16_t, 100>, 8>;

// Ok false: nothing changed, Message says why. Ok true: Message may still hold a warning
// (an upgrade that could not be written back, a depth-set member that could not be read).
struct StrategyLoadResult {
    bool Ok = true;
    std::string Message;
};

// Loads the side-count strategy (when one is attached) and then the active strategy. A failed
// load leaves the previous strategy in force.
StrategyLoadResult ReloadStrategy(StrategyState& state, const PlayerRecord& player,
                                  const IndexMaskBlocks& mask, const StrategyFolders& folders);

// Loads the player's active strategy (or, while Depth.DepthLoading is set, member
// Depth.DepthCurrent of a depth set) over the base strategy USP5.dat.
StrategyLoadResult LoadPlayStrategy(StrategyState& state, const PlayerRecord& player,
                                    const IndexMaskBlocks& mask, const StrategyFolders& folders);

// Fills SideCount from the tables and side-count cards of the strategy just loaded.
void BuildSideCountTables(StrategyState& state);

}  // namespace ovanta
