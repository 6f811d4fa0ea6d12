#pragma once

class QWidget;

namespace ovanta {

struct Game;
struct Services;
class TableTools;

// The drills screen over the table (the table is hidden meanwhile) or, under "/DR", alone.
// The drills work on copies: the table's decks, count, strategy and layout stay as they were.
void RunDrills(Game& game, Services& services, QWidget* table, bool drillsOnly);

// The table tool "drills".
void RegisterDrillsTools(TableTools& tools);

}  // namespace ovanta
