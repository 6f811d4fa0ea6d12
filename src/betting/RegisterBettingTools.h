#pragma once

class QWidget;

namespace ovanta {

class TableTools;
struct Game;
struct Services;

// The table tools of the betting windows ("betting strategy": the simple betting dialog).
void RegisterBettingTools(TableTools& tools);

// What the table does after a betting dialog closed: save the player and load its betting
// strategy into the plan; a refusal is shown. True when the plan was loaded.
bool ReloadBetStrategy(Game& game, Services& services, QWidget* table);

}  // namespace ovanta
