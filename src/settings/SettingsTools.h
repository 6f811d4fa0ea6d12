#pragma once

class QWidget;

namespace ovanta {

struct Game;
struct Services;
class TableTools;

// The Settings dialog over the run's player, modal. In casino mode (the casino state's
// ShowCasinoRules set) it shows the casino buffer's rules and writes nothing to names.dat.
void RunSettings(Game& game, Services& services, QWidget* parent);
// The table's "settings", "seat selection", "table format" and "deck edit" tools.
void RegisterSettingsTools(TableTools& tools);

}  // namespace ovanta
