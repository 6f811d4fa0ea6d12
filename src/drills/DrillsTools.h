#pragma once

class QWidget;

namespace ovanta {

class Helper;
struct Game;
struct Services;
class TableTools;

// The drills screen over the table (the table is hidden meanwhile) or, under "/DR", alone.
// The drills work on copies: the table's decks, count, strategy and layout stay as they were.
// A run that starts moves the helper character (when there is one) off the screen.
void RunDrills(Game& game, Services& services, QWidget* table, bool drillsOnly, Helper* helper = nullptr);

// The table tool "drills".
void RegisterDrillsTools(TableTools& tools, Helper* helper = nullptr);

}  // namespace ovanta
