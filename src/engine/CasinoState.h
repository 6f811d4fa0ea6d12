#pragma once

#include <cstdint>
#include <string>

#include "engine/CasinoRecord.h"

namespace ovanta {

// The casino data base file: "back3b.rle", or "skdb.bin" for a player whose CasinoBaseChoice is set.
inline constexpr const char* kCasinoFileDefault = "back3b.rle";
inline constexpr const char* kCasinoFileAlternate = "skdb.bin";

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
};

}  // namespace ovanta
