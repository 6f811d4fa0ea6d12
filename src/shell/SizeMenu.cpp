#include "shell/SizeMenu.h"

namespace ovanta {

SizeMenuState SizeMenuFor(int sizeClass, int maxSizeClass) {
    SizeMenuState menu;
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        menu.Visible[i] = k == 0 || maxSizeClass >= k;
        menu.Checked[i] = k == sizeClass;
    }
    return menu;
}

}  // namespace ovanta
