// libFuzzer entry: any bytes as tourown.dat, read as a tournament's set-up and its leave read it
// (the held record given back into a new player's options), then written again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/NewPlayerDefaults.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/TournamentOwnOptions.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    fuzz::WriteBytes(folder / TournamentOwnOptionsRecord::kFileName, std::span(data, size));
    PlayerRecord player;
    ApplyNewPlayerDefaults(player, "Ann", 3, true);
    for (int number = 1; number <= 3; ++number) {
        TournamentOwnOptionsRecord kept;
        CompanionFiles::ReadTournamentOwnOptions(folder, number, kept);
        if (CompanionFiles::ReadHeldTournamentOwnOptions(folder, number, kept).Ok)
            GiveBackOwnOptions(player, kept);
        CompanionFiles::WriteTournamentOwnOptions(folder, number, KeepOwnOptions(player));
    }
    return 0;
}
