#pragma once

namespace ovanta {

// The size class a table is built at for the size class the player chose: at 1280 x 1024 only the
// Ultra-Real tables exist (the other tables' card, chip and shoe pictures stop at 1024 x 768), so
// any other table is built at 1024 x 768 there. The chosen class stays for the next Ultra-Real
// table.
int BuiltSizeClass(int chosenSizeClass, bool ultraReal);

}  // namespace ovanta
