#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "engine/BetPlan.h"
#include "engine/CountState.h"
#include "engine/PlayCheckTallies.h"
#include "engine/ShuffleRecord.h"
#include "engine/StrategyState.h"
#include "game/PeekPanelData.h"
#include "game/PlayerStartState.h"
#include "game/StartupFileState.h"
#include "game/StartupState.h"
#include "game/StatsShared.h"
#include "layout/TableLayout.h"
#include "round/TableModel.h"

namespace ovanta {

// The run state of the whole program in one object, created by the composition root and handed
// by reference to whoever needs it. Plain data: the Qt services live in Services.
struct Game {
    // The current player (PlayerRecord, PlayerNumber, NamesHeaderRecord, bonuses, error tables),
    // the money it brought to the table, the casino and the table size. The one copy of the player.
    PlayerStartState Start;
    StartupState Startup;
    // The files the first opening of User Setup read (tray adjustments, Over/Under, index mask).
    StartupFileState Files;

    StrategyState Strategy;
    CountState Count;
    CountInputs CountIn;
    BetPlan Plan;

    TableModel Table;
    TableLayout Layout;
    // WorkingTallies and AccuracyCounts: the working copies of the record's DecisionTallies.
    PlayCheckTallies WorkingTallies;
    PeekPanelData Peek;
    // What the statistics window shares with the other log readers.
    StatsShared Stats;
    // The run's one random engine; tests seed it.
    RandomEngine Random;

    // Record 1 of the player's current shuffle file ("ush" + ShuffleNumber + ".dat"), decoded;
    // empty when there is none. Re-read whenever the shuffle windows or the table's shuffle load it.
    std::optional<ShuffleRecord> CurrentShuffle;

    // The shortcuts every part uses.
    PlayerRecord& Player() { return Start.Player; }
    const PlayerRecord& Player() const { return Start.Player; }
    int PlayerNumber() const { return Start.PlayerNumber; }
    // The accuracy panels' own colours, chosen by the layout of the table in force.
    PanelColors ErrorPanelColors() const {
        return {Layout.Controls.ErrorPanelBackColor, Layout.Controls.ErrorPanelForeColor};
    }
};

}  // namespace ovanta
