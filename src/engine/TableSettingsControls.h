#pragma once

#include <array>
#include <cstdint>

namespace ovanta {

// The Settings dialog's table controls as ApplyTableSettings reads them on OK.
struct TableSettingsControls {
    std::int16_t optdecks = 0;        // decks spin box
    std::int16_t optdealpercent = 0;  // penetration percent the label shows
    std::array<std::int16_t, 5>
        optspeed{};                // 0..3 the speed bars " Dealer" .. " Payoffs", 4 the player speed bar
    std::int16_t opterrspeed = 0;  // dealer-error bar
    std::int16_t optplayers = 0;   // other players spin box
    std::int16_t optburn = 0;      // burn cards spin box
};

}  // namespace ovanta
