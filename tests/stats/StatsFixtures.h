/*
 * Builds the StatsRow values the statistics tests feed in, converting whole dollars to the doubled
 * row units. Opening reuses Checkpoint and changes just the kind, which leaves a row with money
 * but no bet.
 */
#pragma once

#include <string>

#include "stats/StatsRow.h"

namespace ovanta::testing {

// Rows for the statistics fixtures: money in whole dollars (stored doubled), counts as counts.
inline StatsRow Checkpoint(int bankroll) {
    StatsRow r;
    r.logbj = 'C';
    r.currentmoney = 2 * bankroll;
    r.logsidebet = r.logdd = r.logsplit = r.logins = 'N';
    return r;
}

inline StatsRow Opening(int bankroll) {
    StatsRow r = Checkpoint(bankroll);
    r.logbj = 'N';
    return r;
}

// The defaults describe a plain $10 hand in round 1. Bankroll is the balance afterwards, so a test
// sets the result by its distance from the row before.
struct HandSpec {
    int Bankroll = 0;  // after the hand
    int Bet = 10;
    std::string Hands = "T7v9";
    char bj = 'N';
    char dd = 'N';
    char ins = 'N';
    char split = 'N';
    char stat = 'W';
    char side = 'N';
    int OverUnder = 0;  // doubled
    int TrueCount = 0;
    int RunningCount = 0;
    int Round = 1;
    int Tips = 0;
};

inline StatsRow Hand(const HandSpec& s) {
    StatsRow r;
    r.logbj = s.bj;
    r.currentmoney = 2 * s.Bankroll;
    r.logbet = 2 * s.Bet;
    r.logdd = s.dd;
    r.logins = s.ins;
    r.logsplit = s.split;
    r.logstat = s.stat;
    r.logsidebet = s.side;
    r.logoverunder = s.OverUnder;
    // Counts are stored with 100 added, so -3 becomes 97.
    r.logcounttrue_before = static_cast<std::int16_t>(s.TrueCount + 100);
    r.logcountwhole = static_cast<std::int16_t>(s.RunningCount + 100);
    r.loghand = static_cast<std::int16_t>(s.Round);
    r.logdepth = 20;
    r.logdecks = 6;
    r.tips = s.Tips;
    r.SetHands(s.Hands);
    return r;
}

}  // namespace ovanta::testing
