#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Money.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

struct PanelColors {
    std::uint32_t Back = 0;
    std::uint32_t Fore = 0;
};

// What the start-up sets for the rest of the run, besides the player record and the table model.
struct StartupState {
    std::string NamesFile = "names.dat";
    bool StartingUp = true;  // until the table window is first shown; the helper stays still
    bool DrillsOnly = false;
    bool JournalOnly = false;
    bool SetupShown = false;
    bool SetupCancelled = false;
    std::uint32_t UltraRealPanelColor = 0x000080;  // RGB(128, 0, 0)
    int CascadeOffset = 28;                        // pixels right and down of the opening window
    // Working copies of the player's tallies: [check kind 0..15][0 decisions, 1 errors], and play
    // decisions, play errors, bet decisions, bet errors.
    std::array<std::array<std::int16_t, 2>, 16> WorkingTallies{};
    std::array<std::int32_t, 4> AccuracyCounts{};
    PanelColors ErrorPanelColors = {0x000000, 0xFFFFFF};
    std::int16_t AnimSteps = 3;
    std::array<Money, 7> ChipValue = ChipValuesOf(false);

    // 3 animation steps on the two small size classes, 2 above.
    static std::int16_t AnimStepsOf(int sizeClass) { return sizeClass < 2 ? 3 : 2; }
    // 1000, 500, 100, 25, 5, 1 and 0.50, or 2.50 when "$2.50 chips exist".
    static std::array<Money, 7> ChipValuesOf(bool twoFiftyChips);
};

// Copies the player's tallies into the working copies.
void LoadWorkingTallies(const PlayerRecord& record, StartupState& state);

}  // namespace ovanta
