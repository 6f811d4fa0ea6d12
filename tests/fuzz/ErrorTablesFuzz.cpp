// libFuzzer entry: any bytes as errs.dat, prepared at the start and each player's tables read as
// the table and the strategy windows read them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/PlayerCompanionFiles.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    fuzz::WriteBytes(folder / CompanionFiles::kErrorTables, std::span(data, size));
    CompanionFiles::InitErrorTables(folder, 3);
    for (int player = 1; player <= 3; ++player) {
        ErrorTablesRecord record;
        CompanionFiles::ReadErrorTables(folder, player, record);
    }
    return 0;
}
