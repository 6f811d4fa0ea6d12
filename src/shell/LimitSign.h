#pragma once

#include <cstdint>
#include <string>

#include "base/Money.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// The table-limit sign: the limits in force, its caption and its colours (RGB as 0xBBGGRR).
struct LimitSignLook {
    Money TableMinimum;
    Money TableMaximum;
    std::string Caption;
    std::uint32_t BackColor = 0;
    std::uint32_t ForeColor = 0;
};

// The sign for limit pair `pair` of the player's TableLimits, or for the tournament limits in a
// tournament. A pair outside the six the record holds counts as the first.
LimitSignLook MakeLimitSign(const PlayerRecord& player, int pair, int dealerSide);

// The sign's background by the table minimum, coloured like the casino chip of that value.
std::uint32_t LimitSignBackColor(std::int64_t minimum);

// The caption as the sign shows it: the blanks that made the narrow sign wrap become one line break
// after "Limit" ("Limit\n$10 - $2000"); a caption without them stays one line.
std::string LimitSignText(const std::string& caption);

}  // namespace ovanta
