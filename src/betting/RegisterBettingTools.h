#pragma once

#include <functional>

class QWidget;

namespace ovanta {

class TableTools;
struct Game;
struct Services;

// The table tools of the betting windows: "betting strategy" (the simple betting dialog),
// "betting strategies (complex)" (the hub) and "over/under strategy". `introduce` is the helper's
// introduction of a screen beside the table; empty: none.
// `hideHelper` moves the helper out of the way of the windows that have no introduction.
void RegisterBettingTools(TableTools& tools, std::function<void(QWidget*, int)> introduce = {},
                          std::function<void()> hideHelper = {});

// What the table does after a betting dialog closed: save the player and load its betting
// strategy into the plan; a refusal is shown. True when the plan was loaded.
bool ReloadBetStrategy(Game& game, Services& services, QWidget* table);

// The count's copy of the Over/Under strategy in use, after the strategy changed.
void RefreshOverUnderCount(Game& game);

}  // namespace ovanta
