// libFuzzer entry: any bytes as a betting-strategy file (and as every member of a set it names),
// loaded into the bet plan as the table loads it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/BetPlan.h"
#include "engine/BetStrategyLoad.h"
#include "engine/PlayerRecord.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    for (int n = 1; n <= 6; ++n)
        fuzz::WriteBytes(BetStrategyPath(folder, n), std::span(data, size));
    PlayerRecord player;
    player.BetStrategyNumber = 1;
    BetPlan plan;
    BetStrategyContext context;
    context.DataFolder = folder;
    LoadBetStrategy(plan, player, context);
    return 0;
}
