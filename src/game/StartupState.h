#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphics/ChipSplit.h"

namespace ovanta {

struct PanelColors {
    std::uint32_t Back = 0;
    std::uint32_t Fore = 0;
};

// What the start-up sets for the rest of the run, besides the player record, the table model and
// the play checker's tallies (LoadDecisionTallies).
struct StartupState {
    std::string NamesFile = "names.dat";
    bool StartingUp = true;  // until the table window is first shown; the helper stays still
    bool DrillsOnly = false;
    bool JournalOnly = false;
    bool SetupShown = false;
    bool SetupCancelled = false;
    std::uint32_t UltraRealPanelColor = 0x000080;  // RGB(128, 0, 0)
    int CascadeOffset = 28;                        // pixels right and down of the opening window
    std::int16_t AnimSteps = 3;
    ChipValues ChipValue = StandardChipValues(false);

    // 3 animation steps on the two small size classes, 2 above.
    static std::int16_t AnimStepsOf(int sizeClass) { return sizeClass < 2 ? 3 : 2; }
};

}  // namespace ovanta
