#pragma once

#include <functional>

class QWidget;

namespace ovanta {

struct Game;
struct Services;
class TableTools;

// The Settings dialog over the run's player, modal. In casino mode (the casino state's
// ShowCasinoRules set) it shows the casino buffer's rules and writes nothing to names.dat.
// `introduce` is the helper's introduction of a screen over a window; empty: none.
void RunSettings(Game& game, Services& services, QWidget* parent,
                 std::function<void(QWidget*, int)> introduce = {});
// The table's "settings", "seat selection", "table format" and "deck edit" tools.
// `hideHelper` moves the helper out of the deck editor's way (empty: nothing).
void RegisterSettingsTools(TableTools& tools, std::function<void(QWidget*, int)> introduce = {},
                           std::function<void()> hideHelper = {});

}  // namespace ovanta
