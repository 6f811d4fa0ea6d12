#pragma once

#include <vector>

#include "round/OptionFlags.h"

namespace ovanta {

struct TableModel;

struct RebetResult {
    bool Ran = false;                 // false: nothing happened (tournament of humans, hand running, no bet)
    std::vector<int> Placed;          // first hands of the spots rebet; each needs its money redrawn
    std::vector<int> NotEnoughMoney;  // first hands whose recorded bets cost more than the bankroll
};

// Puts last round's bets back on the user's spots: the chips now on the user's own seats go back to
// Bankroll (never other seats' chips lying between them), then each spot with a recorded main bet is
// refilled from LastBets when the bankroll covers it. The caller shows "Not enough money" for each
// spot in NotEnoughMoney, redraws and deals.
RebetResult Rebet(TableModel& table, bool humansTournament, const OptionFlags& options);

}  // namespace ovanta
