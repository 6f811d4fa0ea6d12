#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// The statistics state other windows read: whether the statistics window is open (set once it
// has run its first query), the bet classes and counted rows per seat of its last query, whether
// a tournament row was met, and the bankrolls it measured from.
struct StatsShared {
    bool StatsWindowOpen = false;
    std::array<std::int64_t, 11> BetClasses{};
    std::array<std::int64_t, 6> SeatHandCounts{};
    bool MultiSeatLog = false;
    std::int64_t PrevBankroll = 0;
    std::int64_t LastBankroll = 0;
};

}  // namespace ovanta
