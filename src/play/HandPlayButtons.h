#pragma once

#include "play/HandPlay.h"

namespace ovanta {

class frmtable;

// The control bar's Hit, Stand, Double, Split and Surrender buttons drive the hand's play.
void ConnectHandPlayButtons(frmtable& table, HandPlay& play);

}  // namespace ovanta
