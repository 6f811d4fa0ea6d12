#pragma once

#include <cstdint>
#include <string>

#include "base/OwnFileNames.h"
#include "engine/CasinoRecord.h"

namespace ovanta {

// The casino data base file: "back3b.rle", or "skdb.bin" for a player whose CasinoBaseChoice is set.
inline constexpr const char* kCasinoFileDefault = OwnFiles::kCasinoDefault;
inline constexpr const char* kCasinoFileAlternate = OwnFiles::kCasinoAlternate;

// The casino buffer and the settings of the casino screens around it.
struct CasinoState {
    CasinoRecord CasinoBuffer;
    std::string CasinoFileName = kCasinoFileDefault;
    // -1 while the data base editing dialog is open: ApplyCasino then keeps the player's rules.
    std::int16_t KeepRules = 0;
    // Record being browsed; -1 = none (ApplyCasino then leaves CasinoName).
    std::int16_t CasinoCursor = -1;
    // The applied casino's trimmed name, shown in the table's caption.
    std::string CasinoName;
    // 2 = city maps, anything else = state maps.
    std::int16_t MapType = 0;
    std::int16_t UltraReal = 0;
    // -1 while the Settings window shows the buffer's rules read-only (it then saves nothing).
    std::int16_t ShowCasinoRules = 0;
    // -1 once a window of the casino chain has applied a rule set: each opener then closes too.
    std::int16_t RuleSetChosen = 0;
    // -1 while the data base editor picks a casino: the online link is not offered.
    std::int16_t NoOnlineRules = 0;
    // The Settings folder the casino windows' Rules open on (0 = Basic Rules).
    std::int16_t SettingsFolder = 0;
    // -1 while the helper's "Options" opens Settings (on the helper's folder), and while the table
    // opens it after the tournament format was chosen (on the Tournament folder).
    std::int16_t HelperOptionsRequest = 0;
    std::int16_t TournamentSetupRequest = 0;
    // The padded name of the casino under the mouse on a map, or empty: the map's balloon.
    std::string MapHoverText;
};

}  // namespace ovanta
