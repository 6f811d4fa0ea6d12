#pragma once

#include <cstdint>
#include <string>

#include "stats/StatsAccumulators.h"
#include "stats/StatsGrid.h"
#include "stats/StatsViews.h"

namespace ovanta {

// What the window shows: the statistics grid G1, the bankroll and bets grid GS and the view
// caption pnlTable.
struct StatsTables {
    StatsGrid G1;
    StatsGrid GS;
    std::string pnlTable;
    // The derived figures the reports read with the grids.
    std::int64_t BankrollAverage = 0;  // quarter units
    std::int64_t BetAverage = 0;       // quarter units
};

// How wide the grid is (pixels) and how wide the window is, for the column widths and the number
// limits of dfd, and the player's StatsNumberFormat word.
struct StatsGridSpace {
    int GridWidth = 660;
    bool WideWindow = false;
    std::int16_t StatsNumberStyle = 0;
};

// Turns the accumulators into the grids of a view. Keeps no state: the same accumulators and view
// give the same tables.
StatsTables BuildStatsTables(const StatsAccumulators& acc, const StatsViewState& view,
                             const StatsGridSpace& space);

// Quarter units (the accumulators' money) in a display pattern.
std::string FormatQuarters(std::int64_t quarters, std::string_view pattern);

}  // namespace ovanta
