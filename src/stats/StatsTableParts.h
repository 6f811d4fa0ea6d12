#pragma once

#include "stats/StatsTables.h"

// The views the table builder dispatches to; each sets up its grid and fills it.
namespace ovanta::statsviews {

void SetUpHandTypes(StatsGrid& g, int gridWidth);
void FillHandTypes(StatsGrid& g, int viewCode, const HandTypeGrid<std::int64_t>& money,
                   const HandTypeGrid<std::int64_t>& decided, const HandTypeGrid<std::int64_t>& pushes,
                   const HandTypeGrid<std::int64_t>& losses);
void SetUpSummary(StatsGrid& g, int gridWidth);
void FillSummary(StatsGrid& g, const StatsAccumulators& acc);
void SetUpStreaks(StatsGrid& g, int gridWidth);
void FillStreaks(StatsGrid& g, const StatsAccumulators& acc);
void SetUpCounts(StatsGrid& g, int gridWidth);
void FillCounts(StatsGrid& g, const std::array<ResultTally, kCountSlots>& slots);
void SetUpDepth(StatsGrid& g, int gridWidth);
void FillDepth(StatsGrid& g, const StatsAccumulators& acc);
void SetUpFirstTwoCards(StatsGrid& g, int gridWidth);
void FillFirstTwoCards(StatsGrid& g, int measure, const StatsAccumulators& acc, const StatsGridSpace& space);

// A quotient formatted from the floating value directly.
std::string Percent(double part, double whole);

}  // namespace ovanta::statsviews
