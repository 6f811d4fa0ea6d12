#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/IndexCodes.h"
#include "engine/PlayStrategyRecord.h"

namespace ovanta {

// One index table: element column + 10 * row; row r = 0..8 is the up card r + 2, row 9 the ace.
using IndexTable = std::array<std::int16_t, 100>;
// Six tables in TableKind order.
using IndexTableSet = std::array<IndexTable, kTableKinds>;

constexpr int IndexCell(int column, int row) {
    return column + 10 * row;
}

// What one strategy load produces for play and counting. A depth set keeps one of these per member
// so that switching members mid-shoe copies memory instead of reading files.
struct StrategyValues {
    IndexTableSet IndexTables{};
    std::int16_t InsuranceIndex = kNeverInsure;
    std::array<std::int16_t, 10> InsuranceByHand{};
    std::array<std::int16_t, 11> CountTags{};        // [1..10] by card value, tenths
    std::array<std::int16_t, 11> SecondCountTags{};  // first two suits
    std::int16_t CountConversion = 1;
    std::int16_t Pivot = 1;  // 1 = no pivot
    std::int16_t RealPivot = 0;
    std::array<std::int16_t, 8> StartCounts{};  // d decks at [d - 1]

    const IndexTable& HardStandTable() const { return IndexTables[kHardStandKind]; }
    const IndexTable& HardDoubleTable() const { return IndexTables[kHardDoubleKind]; }
    const IndexTable& SoftDoubleTable() const { return IndexTables[kSoftDoubleKind]; }
    const IndexTable& SplitTable() const { return IndexTables[kSplitKind]; }
    const IndexTable& SoftStandTable() const { return IndexTables[kSoftStandKind]; }
    const IndexTable& SurrenderTable() const { return IndexTables[kSurrenderKind]; }
};

inline constexpr int kDepthEntries = 6;
inline constexpr std::int16_t kDepthUnused = 9999;
inline constexpr std::int16_t kDepthNoneLoaded = -100;

struct DepthStrategies {
    std::array<std::int16_t, 11> DepthStart{};
    std::array<std::int16_t, 11> DepthNumber{};
    std::int16_t DepthCurrent = kDepthNoneLoaded;
    std::int16_t DepthActive = 0;
    std::int16_t DepthLoading = 0;
    std::int16_t SideCountLoading = 0;
    // The members, loaded with the set; MemberLoaded false where a member could not be read.
    std::array<StrategyValues, kDepthEntries> Members{};
    std::array<bool, kDepthEntries> MemberLoaded{};
};

// Order of the side-count adjustment tables.
enum SideCountTableKind : int {
    kSideSoftStand = 0,
    kSideHardStand = 1,
    kSideHardDouble = 2,
    kSideSplit = 3,
    kSideSoftDouble = 4,
    kSideSurrender = 5,
};
inline constexpr int kSideCountTableSize = 301;

struct SideCountTables {
    std::array<std::int16_t, 11> SideCountRanks{};  // 1 = card value i belongs to the side count
    // Element (up - 1) * 30 + hand code.
    std::array<std::array<std::int16_t, kSideCountTableSize>, 6> Tables{};
};

// The active playing strategy after ReloadStrategy.
struct StrategyState : StrategyValues {
    std::string PlayStrategyName;
    PlayStrategyRecord StrategyBuffer;  // the active strategy's record, upgraded, name trimmed
    DepthStrategies Depth;
    SideCountTables SideCount;
    bool Loaded = false;
};

}  // namespace ovanta
