/*
 * Lowers size class 3 to 2 unless the table is Ultra-Real.
 */
#include "layout/BuiltSizeClass.h"

namespace ovanta {

int BuiltSizeClass(int chosenSizeClass, bool ultraReal) {
    return chosenSizeClass == 3 && !ultraReal ? 2 : chosenSizeClass;
}

}  // namespace ovanta
