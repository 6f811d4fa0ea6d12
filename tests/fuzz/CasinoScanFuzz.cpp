// libFuzzer entry: any bytes as the casino data base, scanned as the casino windows and the maps
// scan it, every record's fields used as the search and the maps use them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "casinos/CasinoFileScan.h"
#include "engine/CasinoState.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    CasinoState state;
    fuzz::WriteBytes(folder / state.CasinoFileName, std::span(data, size));
    const CasinoFileScan scan = ScanCasinoFile(folder, state);
    for (std::int64_t n = 0; n <= scan.Count() + 1; ++n)
        scan.Record(n);
    return 0;
}
