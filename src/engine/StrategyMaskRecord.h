#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/RecordCodec.h"

namespace ovanta {

// One record of PMask.dat: eight blocks of 100 cells in TableKind order (6 and 7 are stored, never
// used); cell (h, d) of a block is element 10 x d + h. -1 = in the mask, 0 = not.
struct StrategyMaskRecord {
    static constexpr std::size_t kSize = 1600;
    static constexpr std::int16_t kOn = -1;
    static constexpr std::int16_t kOff = 0;

    std::array<std::array<std::int16_t, 100>, 8> Blocks{};

    std::int16_t Cell(int kind, int element) const {
        return Blocks[static_cast<std::size_t>(kind)][static_cast<std::size_t>(element)];
    }
    void SetCell(int kind, int element, std::int16_t value) {
        Blocks[static_cast<std::size_t>(kind)][static_cast<std::size_t>(element)] = value;
    }

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.Blocks);
    }

    friend bool operator==(const StrategyMaskRecord&, const StrategyMaskRecord&) = default;
};

struct StrategyMaskFileStatus {
    bool Ok = true;
    std::string Message;  // for the user; may be set with Ok (a short file was padded)
};

// PMask.dat of the data folder: record 1 the index mask, record 2 the drill-cell mask. A missing or
// empty file is created from the masks given; a short one is read as far as it goes (the rest off)
// and left as it is on disk.
StrategyMaskFileStatus ReadStrategyMasks(const std::filesystem::path& dataFolder,
                                         StrategyMaskRecord& indexMask, StrategyMaskRecord& drillCellMask);

// Writes both records at once.
StrategyMaskFileStatus WriteStrategyMasks(const std::filesystem::path& dataFolder,
                                          const StrategyMaskRecord& indexMask,
                                          const StrategyMaskRecord& drillCellMask);

}  // namespace ovanta
