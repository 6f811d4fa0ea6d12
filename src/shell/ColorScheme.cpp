/*
 * Picks the window colours from the player's options and the display, and the page transition
 * time.
 */
#include "shell/ColorScheme.h"

#include "base/Speeds.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {}  // namespace

void SetColorScheme(FormLook& look, const PlayerRecord& record) {
    if (GetOption(record, Opt::OldGreyBackground) || look.LowColor) {
        // Form and panel share one grey; the bar is black.
        look.Colors = {{192, 192, 192}, {192, 192, 192}, {0, 0, 0}};
    } else {
        look.Colors = ColorScheme{};
    }
}

int PageTransitionTime(const PlayerRecord& record) {
    return record.TransitionsOff == -1 ? 0 : Speeds::kPageTransitionMs;
}

}  // namespace ovanta
