#pragma once

#include <memory>

namespace ovanta {

struct Game;
struct Services;
struct StartupHooks;
class Helper;
class TableTools;
class frmtable;

// The helper character of the run: loaded as User Setup first opens, following the table, and
// introducing User Setup's pages through the start-up hooks.
std::unique_ptr<Helper> CreateHelper(Game& game, Services& services, frmtable& table, StartupHooks& hooks);

// Shows the Quick Start Wizard modally over the table (helper may be null).
void RunQuickStart(Game& game, Services& services, frmtable& table, Helper* helper);

// The table's first activation in ordinary play, for a player who has not seen the wizard
// (QuickStartShown not "Y"): the wizard, then the player marked and saved and the bankroll and
// " Place your bets " shown again. Team play watches without it. Chains onto hooks.OpeningPlay.
void ConnectQuickStart(StartupHooks& hooks, Game& game, Services& services, frmtable& table, Helper* helper);

// The table's tools of the helper: "Quick Start Wizard".
void RegisterHelperTools(TableTools& tools, Helper* helper);

// The character's "Options": the table's Settings tool, opening on the helper's folder.
void ConnectHelperOptions(Helper* helper, Game& game, Services& services, frmtable& table);

}  // namespace ovanta
