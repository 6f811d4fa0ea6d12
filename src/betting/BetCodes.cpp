/*
 * Packs hands and units per hand into one number, reads that number from typed text, and turns it
 * back into totals and cell text.
 */
#include "betting/BetCodes.h"

#include <optional>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

int BetTotal(int code) {
    if (code <= 0) return 0;
    return BetHands(code) * BetUnits(code);
}

std::int16_t BetCode(int hands, int units) {
    // The sum is made in 64 bits so that it cannot overflow before the clamp; 2 hands of 3 units
    // give 2000 + 3 - 1000 = 1003.
    return ClampTo16(std::int64_t{hands} * 1000 + units - 1000);
}

std::string ShowX(int code) {
    if (code >= 1000) return std::to_string(BetHands(code)) + "x" + std::to_string(BetUnits(code));
    return std::to_string(code);
}

int SplitX(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        if (!IsNumeric(text)) return 0;
        const auto value = ParseNumber<std::int32_t>(text);
        if (!value || *value > kMaxRoundUnits) return -1;
        return *value >= 1 ? *value : 0;
    }
    const auto hands = ParseNumber<std::int16_t>(text.substr(0, x));
    const auto units = ParseNumber<std::int16_t>(text.substr(x + 1));
    if (!hands || !units || *hands < 1 || *units < 1) return 0;
    if (*hands * *units > kMaxRoundUnits) return -1;
    // The total is tested before the number of hands, so "8x10" gives -1 while "8x5", only 40
    // units, gives 0.
    if (*hands > kMaxTableHands) return 0;
    return BetCode(*hands, *units);
}

std::string CStr3(int value) {
    return std::to_string(value);
}

}  // namespace ovanta
