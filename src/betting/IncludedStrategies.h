#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/BetStrategyRecord.h"

namespace ovanta {

// A betting strategy written as readable lines ("Key = value", "#" comments), made into the record
// the configurator (or, for Kind = Simple, the simple dialog) would store for it, so that opening
// and storing it again changes nothing:
//   Name, ShortName, Text            the strategy's texts
//   Kind = Basic | Advanced | Simple
//   RunningCount = yes | no          levels by running count or true count
//   ShuffleBet = UNITS HANDS         the first bet after a shuffle (sets "Reset after shuffle")
//   Cover = NoIncreaseAfterLoss NoDecreaseAfterWin SameBetAfterPush NoLargeIncreases NoLargeDecreases
//   StartPlay = Off | Shuffle | Hand# N | RC>= N | TC>= N     StopPlay likewise with <=
//   Row = COUNT UNITS HANDS          basic and simple: one line per level, counts in order
//   Levels = FIRST LAST              advanced: the counts of the first and last level
//   Every = BET ...                  advanced: a bet per level after any last bet
//   Won LASTBET = BET ...            advanced: the bets per level after that last bet won
//   Lost LASTBET = BET ...           and lost
// A bet is "UNITS" or "HANDSxUNITS". Empty with the reason in error when the lines are wrong or
// the strategy does not pass the configurator's checks.
std::optional<BetStrategyRecord> BetStrategyFromText(const std::vector<std::string>& lines,
                                                     std::string& error);

}  // namespace ovanta
