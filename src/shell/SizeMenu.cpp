/*
 * Turns a size class and screen width into the state of the size tools and the use of option 162.
 */
#include "shell/SizeMenu.h"

#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

SizeMenuState SizeMenuFor(int sizeClass, int maxSizeClass) {
    SizeMenuState menu;
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Class 0 shows whatever the maximum: 1 shows classes 0 and 1, and a negative maximum
        // still leaves 0.
        menu.Visible[i] = k == 0 || maxSizeClass >= k;
        menu.Checked[i] = k == sizeClass;
    }
    return menu;
}

void SwitchOnSmallScreenOption(PlayerRecord& player, int screenWidth) {
    if (player.Option162Locked.At(0) == 'Y') return;
    if (screenWidth < kNarrowScreenWidth) SetOption(player, Opt::MaximiseOnSmallScreen, true);
}

bool MaximisesOnSmallScreen(const PlayerRecord& player, int maxSizeClass, int screenWidth) {
    // The limits differ: a 1100-pixel screen gets the option switched on but is not maximised.
    return GetOption(player, Opt::MaximiseOnSmallScreen) && player.SizeClass == maxSizeClass &&
           screenWidth < kSmallScreenWidth;
}

}  // namespace ovanta
