#pragma once

#include "engine/BetPlan.h"
#include "engine/BetStrategyRecord.h"

namespace ovanta {

// The simple strategy: one standard table whose bets do not depend on the last bet.
inline constexpr int kSimpleBetStrategy = 0;
inline constexpr const char* kSimpleBetStrategyName = "Simple";
inline constexpr int kSimpleMaxHands = 3;

// Both bet tables from the standard table, the same code for every last bet; SpotsNeeded the
// most hands.
void ConvertSimpleTable(BetStrategyRecord& r);
// What OK stores: the conversion, the levels past the range repeating its edges, empty entries
// filled from the next last bet.
void PrepareSimpleRecord(BetStrategyRecord& r, bool runningCount);
// Split, double and surrender by the hand's result; ties lost below the pivot, won above.
void ResetSimpleLastHandActivity(BetStrategyRecord& r);

// The bet code the plan makes at a count after a last bet of lastBet units won or lost.
std::int16_t PlanBetCode(const BetPlan& plan, int count, int lastBet, bool won);

}  // namespace ovanta
