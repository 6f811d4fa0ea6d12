// libFuzzer entry: any bytes as PMask.dat, read as User Setup reads the index and drill-cell masks,
// then written back as the strategy window saves them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/StrategyMaskRecord.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    fuzz::WriteBytes(folder / "PMask.dat", std::span(data, size));
    StrategyMaskRecord indexMask;
    StrategyMaskRecord drillCellMask;
    if (!ReadStrategyMasks(folder, indexMask, drillCellMask).Ok) return 0;
    WriteStrategyMasks(folder, indexMask, drillCellMask);
    return 0;
}
