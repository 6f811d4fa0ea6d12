#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace ovanta {

class Helper;
struct Game;
struct Services;
struct StrategyTableState;
class TableTools;

// What the table lends the drills for the hand-over; unset parts are skipped.
struct DrillsTableHooks {
    // The round's hand-money drawing at the table (hand, mode).
    std::function<void(int, int)> DrawHandMoney;
    // What the strategy-table window keeps for the run: its mode decides the accuracy panel on the
    // way back, and the drills' openings of the window share it. Null: a fresh one each opening.
    std::shared_ptr<StrategyTableState> StrategyTable;
};

// The drills screen over the table (the table is hidden meanwhile) or, under "/DR", alone.
// The drills work on copies: the table's decks, count, strategy and layout stay as they were.
// The helper character (when there is one) introduces the drill windows and steps off the screen
// when a run starts.
// From the table the screen is handed over and back (suspend and resume of the table).
void RunDrills(Game& game, Services& services, QWidget* table, bool drillsOnly, Helper* helper = nullptr,
               const DrillsTableHooks& hooks = {});

// The table tool "drills".
void RegisterDrillsTools(TableTools& tools, Helper* helper = nullptr, DrillsTableHooks hooks = {});

}  // namespace ovanta
