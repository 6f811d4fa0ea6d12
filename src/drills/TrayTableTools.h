#pragma once

#include <functional>

class QWidget;

namespace ovanta {

struct Game;
struct Services;
class TableTools;
class frmcust;
class frmtable;

// The table's ways into the tray look dialog at the decks in play: the tray panel (cmdTray) edits
// the table's own look (TableTrayLookBits, drawn styles only), the Head-On table's "Customize"
// button (cmdcust) the drills' look (TrayLookBits, photos offered). Afterwards the Head-On tray is
// laid out again and the tray redrawn. `introduce` is the helper character's introduction of the
// dialog; unset, there is none.
void CustomizeTableTray(Game& game, Services& services, frmtable& table, bool editsTable,
                        const std::function<void(QWidget*, int)>& introduce = {},
                        const std::function<void(frmcust&)>& shown = {});

// The Head-On table's tray laid out again from the table's look (after a table dialog).
void RelayHeadOnTray(Game& game, Services& services);

// "cmdtray" and "cmdcust": the table's two tray controls as openers.
void RegisterTrayTools(TableTools& tools, std::function<void(QWidget*, int)> introduce = {});

}  // namespace ovanta
