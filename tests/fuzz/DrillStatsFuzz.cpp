// libFuzzer entry: any bytes as a player's drill statistics file, prepared as Play prepares it,
// every drill's record read, and a run appended as a finished drill does.
#include <cstddef>
#include <cstdint>
#include <span>

#include "drills/DrillStats.h"
#include "engine/PlayerCompanionFiles.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    fuzz::WriteBytes(folder / CompanionFiles::DrillStatsName(2), std::span(data, size));
    // The decoder alone, on the bytes as they come.
    DecodeDrillStats(std::span(data, size));
    if (!CompanionFiles::PrepareDrillStats(folder, 2).Ok) return 0;
    for (int kind = 1; kind <= 6; ++kind) {
        DrillStatsRecord record;
        ReadDrillStats(folder, 2, static_cast<DrillKind>(kind), record);
    }
    DrillRun run;
    run.Kind = DrillKind::Counting;
    run.Speed = 12.5;
    run.Rounds = 10;
    run.Errors = 1;
    run.ElapsedSeconds = 48;
    run.Decks = 6;
    AppendDrillRunToFile(folder, 2, run);
    return 0;
}
