#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/OverUnderRecord.h"
#include "engine/StrategyMaskRecord.h"

namespace ovanta {

// The files the first opening of User Setup reads for the rest of the program. Their records
// belong to other parts of the program; here they are read whole.
struct StartupFileState {
    static constexpr std::size_t kTrayAdjustEntries = 728;

    // adjfile.bbb in the program folder: loop counts of the tray drawing and the depth drill.
    std::array<std::int16_t, kTrayAdjustEntries> TrayAdjustTable{};
    // ou.dat record 1, the Over/Under strategy in use (the count, the shuffle's starting count and
    // the deal's check read it; CountInputs::OverUnder is its copy), and the names of records 5 to 7.
    OverUnderRecord OverUnderStrategy;
    std::array<std::string, 3> OverUnderSlotNames;
    // PMask.dat records 1 and 2, shared by every player of the installation.
    StrategyMaskRecord IndexMask;
    StrategyMaskRecord DrillCellMask;
};

}  // namespace ovanta
