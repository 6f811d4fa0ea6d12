/*
 * Derives the full bet tables from a simple strategy's rows, and looks up bets in a finished plan.
 * PrepareSimpleRecord drives the conversion and expects the range and the rows to be set already.
 */
#include "betting/SimpleBetModel.h"

#include <algorithm>

#include "betting/BetCodes.h"
#include "betting/BetTables.h"

namespace ovanta {

void ConvertSimpleTable(BetStrategyRecord& r) {
    r.BetTableFirst = {};
    r.BetTableSecond = {};
    int maxHands = 0;
    const int n = LevelCount(r);
    for (int row = 1; row <= n; ++row) {
        maxHands = std::max<int>(maxHands, RowHandsAt(r, row));
        // Negative codes become 0. The same code goes into the win and loss cells of every last
        // bet, since a simple bet depends on the count alone.
        const std::int16_t code = std::max<std::int16_t>(0, BetCode(RowHandsAt(r, row), RowUnitsAt(r, row)));
        for (int b = 1; b <= kMaxRoundUnits; ++b) {
            WinCell(r, row + r.CountRowOffset, b) = code;
            LossCell(r, row + r.CountRowOffset, b) = code;
        }
    }
    r.SpotsNeeded = static_cast<std::int16_t>(maxHands);
}

void PrepareSimpleRecord(BetStrategyRecord& r, bool runningCount) {
    r.BetOnRunningCount = runningCount ? -1 : 0;
    r.SpotsNeeded = 1;
    // Clears the flag whatever the caller had set.
    r.ResetAfterShuffle = 0;
    if (r.StandardTable != 0) ConvertSimpleTable(r);
    CompleteTables(r);
    // Counted again here because the conversion, which also sets SpotsNeeded, is skipped for a
    // nonstandard table.
    int maxHands = 0;
    for (int row = 1; row <= LevelCount(r); ++row)
        maxHands = std::max<int>(maxHands, RowHandsAt(r, row));
    r.SpotsNeeded = static_cast<std::int16_t>(maxHands);
}

void ResetSimpleLastHandActivity(BetStrategyRecord& r) {
    for (int i = 0; i < 6; ++i)
        r.LastHandRules[static_cast<std::size_t>(i)] = 3;
    r.LastHandRules[6] = 1;
    r.LastHandRules[7] = 0;
}

std::int16_t PlanBetCode(const BetPlan& plan, int count, int lastBet, bool won) {
    const auto& rows = won ? plan.BetPlanFirst : plan.BetPlanSecond;
    if (rows.empty()) return 0;
    // Counts below the range share row 0 and high ones stop at kLastLevel. With a range start of
    // 5, count 7 reads row 3 and count 2 reads row 0. A last bet of 0 is read as 1.
    const int level = std::clamp(count - plan.BetCountRangeStart + 1, 0, kLastLevel);
    const int bet = std::clamp(lastBet, 1, kMaxRoundUnits);
    return rows[static_cast<std::size_t>(level)][static_cast<std::size_t>(bet)];
}

}  // namespace ovanta
