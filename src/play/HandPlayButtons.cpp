/*
 * Routes the table's action buttons into RunUserAction; play must outlive the handler.
 */
#include "play/HandPlayButtons.h"

#include "shell/frmtable.h"

namespace ovanta {

void ConnectHandPlayButtons(frmtable& table, HandPlay& play) {
    table.SetActionHandler([&play](ActionButton button) { play.RunUserAction(button); });
}

}  // namespace ovanta
