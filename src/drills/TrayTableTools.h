#pragma once

#include <functional>

namespace ovanta {

struct Game;
struct Services;
class TableTools;
class frmcust;
class frmtable;

// The table's ways into the tray look dialog: the tray panel (cmdTray) and the Head-On table's
// "Customize" button (cmdcust). Both edit the table's own look (TableTrayLookBits) at the decks in
// play, so that what the table shows survives its next layout; afterwards the Head-On tray is laid
// out again and the tray redrawn.
void CustomizeTableTray(Game& game, Services& services, frmtable& table,
                        const std::function<void(frmcust&)>& shown = {});

// The Head-On table's tray laid out again from the table's look (after a table dialog).
void RelayHeadOnTray(Game& game, Services& services);

// "cmdtray" and "cmdcust": the table's two tray controls as openers.
void RegisterTrayTools(TableTools& tools);

}  // namespace ovanta
