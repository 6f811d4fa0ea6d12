#pragma once

#include <filesystem>

#include "engine/StrategyLoader.h"
#include "game/Game.h"

namespace ovanta {

// The one way the run reloads its playing strategy: the current player, the installation's index
// mask, the data folder and the strategy generator's folder (empty = none). A failed load leaves
// the previous strategy in force.
StrategyLoadResult ReloadGameStrategy(Game& game, const std::filesystem::path& dataFolder,
                                      const std::filesystem::path& generatorFolder);

}  // namespace ovanta
