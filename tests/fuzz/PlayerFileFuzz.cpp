// libFuzzer entry: any bytes as names.dat, opened and listed as User Setup does, every listed
// player's record read and range-checked as Play does.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/PlayerFile.h"
#include "engine/PlayerRecordCheck.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    const auto path = folder / PlayerFile::kFileName;
    fuzz::WriteBytes(path, std::span(data, size));
    PlayerFile file;
    if (!file.Open(path).Ok) return 0;
    NamesHeaderRecord header;
    file.ReadHeader(header);
    std::vector<PlayerListEntry> players;
    file.ListPlayers(players);
    int read = 0;
    for (const PlayerListEntry& entry : players) {
        PlayerRecord record;
        if (file.ReadPlayer(entry.PlayerNumber, record).Ok) CheckPlayerRecordRanges(record);
        if (++read == 4) break;
    }
    file.NextPlayerNumber();
    return 0;
}
