#pragma once

#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"
#include "round/OptionFlags.h"
#include "round/RoundHost.h"
#include "round/RoundSteps.h"
#include "round/ShoeSettings.h"
#include "round/ShoeTracking.h"
#include "round/TableModel.h"

namespace ovanta {

class LogStore;
class RandomEngine;
class TableView;
class Waits;
struct TableLayout;

// What the count of a shown card needs: the count itself and what it reads.
struct CountContext {
    CountState& Count;
    CountInputs& Inputs;
    const StrategyState& Strategy;
    const PlayerRecord& Player;
};

// Everything a round procedure may touch. Narrow on purpose: no Game, no Services, so a round
// runs headless against a recording view with instant waits.
struct RoundContext {
    TableModel& Table;
    CountContext Counting;
    const TableLayout& Layout;
    TableView& View;
    Waits& RoundWaits;
    RandomEngine& Random;
    LogStore& Log;
    // The options in force: the player's flags with the run-time overlay (options the engine
    // switches for the run only, never saved).
    OptionFlags& Options;
    // What only the table window can do.
    RoundHost& Host;
    // The round's own steps: the full round binds itself here when it is made (the context comes
    // first, the round is made on it); headless step tests bind a stand-in.
    RoundSteps* Round = nullptr;
    // Drills and fast play run the model steps without drawing them.
    bool SkipDrawing = false;
    // Shuffle tracking: discards reported in pick-up order, the tracked shoe. Null: none.
    ShoeTracking* Tracking = nullptr;
    // The shoe's settings in force, the one copy: every card of the round is dealt by them.
    ShoeSettings Shoe{};
};

}  // namespace ovanta
