#pragma once

#include <QPixmap>

namespace ovanta {

// Flag n (1..23) of the data base view, 32 x 32 pixels, a simplified design drawn here; a null
// pixmap for any other n.
QPixmap CasinoFlagIcon(int flag);

}  // namespace ovanta
