// libFuzzer entry: any bytes as a playing-strategy file, loaded as the table loads the player's
// strategy over the base strategy, and as the strategy lists read it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/PlayerRecord.h"
#include "engine/StrategyFiles.h"
#include "engine/StrategyLoader.h"
#include "engine/StrategyState.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    const std::span bytes(data, size);
    // The same bytes as the base strategy and as a user strategy of the player's.
    fuzz::WriteBytes(folder / "USP5.dat", bytes);
    fuzz::WriteBytes(folder / "USP1000.dat", bytes);
    PlayStrategyRecord record;
    std::string error;
    ReadPlayStrategyFile(folder / "USP1000.dat", record, error);

    PlayerRecord player;
    player.PlayStrategyNumber = 1000;
    player.SideCountStrategyNumber = size > 0 && (data[0] & 1) ? 1000 : 0;
    player.Decks = 6;
    IndexMaskBlocks mask;
    for (auto& block : mask)
        block.fill(-1);
    StrategyState state;
    ReloadStrategy(state, player, mask, StrategyFolders{folder, folder});
    return 0;
}
