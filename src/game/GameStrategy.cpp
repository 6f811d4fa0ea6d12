/*
 * Hands the run's strategy state, current player and index mask to ReloadStrategy, with both
 * folders bundled into one StrategyFolders.
 */
#include "game/GameStrategy.h"

namespace ovanta {

StrategyLoadResult ReloadGameStrategy(Game& game, const std::filesystem::path& dataFolder,
                                      const std::filesystem::path& generatorFolder) {
    const StrategyFolders folders{dataFolder, generatorFolder};
    return ReloadStrategy(game.Strategy, game.Player(), game.Files.IndexMask.Blocks, folders);
}

}  // namespace ovanta
