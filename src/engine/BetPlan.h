#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/BetStrategyRecord.h"

namespace ovanta {

// The betting plan the round engine's bet check reads, built by LoadBetStrategy.
// A bet cell holds (hands - 1) * 1000 + units.
struct BetPlan {
    static constexpr int kRowsPerStrategy = BetStrategyRecord::kRows;
    static constexpr int kSetEntries = 6;
    static constexpr int kLastCardPosition = 415;  // eight decks
    using BetPlanRow = std::array<std::int16_t, BetStrategyRecord::kPreviousBets>;

    // Rows 22 * s .. 22 * s + 21 belong to entry s of a set; a single strategy has rows 0..21.
    std::vector<BetPlanRow> BetPlanFirst;
    std::vector<BetPlanRow> BetPlanSecond;
    // By card position 0..500: the set's entry in force and its first plan row.
    std::array<std::int16_t, 501> BetSubByCard{};
    std::array<std::int16_t, 501> BetRowBase{};
    std::array<std::int16_t, 8> BetSubNumbers{};
    std::array<std::int16_t, 8> BetSubStarts{};
    std::int16_t BetUsesRunningCount = 0;
    std::int16_t BetMultiActive = 0;
    std::int16_t ShuffleBetCode = 0;
    std::int16_t BetCountRangeStart = 0;
    std::array<std::int16_t, 7> StartRuleBySub{};
    std::array<std::int16_t, 7> StartValueBySub{};
    std::array<std::int16_t, 7> StopRuleBySub{};
    std::array<std::int16_t, 7> StopValueBySub{};
    std::int16_t BackcountActive = 0;
    // -1 waiting for the start rule, 0 playing, 1 stopped for the rest of the shoe.
    std::int16_t BackcountState = 0;
    std::int16_t RestartMode = 1;
    std::array<std::int16_t, 8> LastHandCodes{};
    std::int16_t LastHandRulesActive = 0;

    // The record last loaded (for a set, its last entry).
    BetStrategyRecord BetStrategyBuffer;
};

}  // namespace ovanta
