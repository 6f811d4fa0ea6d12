#pragma once

#include <functional>

#include "engine/CountState.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyState.h"
#include "round/OptionFlags.h"
#include "round/ShoeTracking.h"
#include "round/TableModel.h"

namespace ovanta {

class LogStore;
class RandomEngine;
class TableView;
class Waits;
struct TableLayout;
struct ShoeSettings;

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
    // Drills and fast play run the model steps without drawing them.
    bool SkipDrawing = false;
    // Stack the Deck: the user picks the card to deal among the cards left in the shoe (1..52; 0
    // when the picker closed without a pick, and the shoe's card is dealt). Unset: no picker.
    std::function<int(const PickableCards&)> PickCard{};
    // Each dealt card forgets the play checker's last error (and hides its info panel). Unset: none.
    std::function<void()> ForgetPlayError{};
    // Shuffle tracking: discards reported in pick-up order, the tracked shoe. Null: none.
    ShoeTrackingHooks* Tracking = nullptr;
    // The shoe's settings in force (the round engine's): every card of the round is dealt by them.
    const ShoeSettings* Shoe = nullptr;
};

}  // namespace ovanta
