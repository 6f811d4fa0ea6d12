/*
 * Converts betting side-count cells between typed text and stored tenths of a point, and tells
 * whether a set of tags counts anything.
 */
#include "betting/BetSideCountModel.h"

#include <algorithm>
#include <cmath>

#include "base/NumberParse.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {

bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

std::optional<std::string> CheckBetSideCountCell(std::string_view text) {
    // An empty string is an accepted answer, unlike nullopt, so a cell can be cleared.
    if (Blank(text)) return std::string();
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value) return std::nullopt;
    // Huge values are clamped at the close anyway; keep the text short.
    const double whole = std::clamp(std::trunc(*value), -1e9, 1e9);
    return std::to_string(static_cast<long long>(whole));
}

std::int16_t BetSideCountTenths(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value) return 0;
    const double points =
        std::clamp(*value, -static_cast<double>(kBetSideCountLimit), static_cast<double>(kBetSideCountLimit));
    // "1.25" gives 12.5 and is stored as 12, the even neighbour. The clamp above keeps the result
    // within 670 either way.
    return ClampTo16(RoundHalfEven(points * 10.0));
}

std::string BetSideCountText(std::int16_t tenths) {
    const int whole = tenths / 10;
    const int tenth = std::abs(tenths % 10);
    // Division drops the sign of values between -9 and -1, so it is put back here: -5 becomes "-0"
    // and then "-0.5".
    std::string text = (tenths < 0 && whole == 0) ? "-0" : std::to_string(whole);
    if (tenth != 0) text += "." + std::to_string(tenth);
    return text;
}

bool BetSideCountActive(const std::array<std::int16_t, 11>& tags) {
    // Index 0 is no rank, so a value there does not switch the count on.
    return std::any_of(tags.begin() + 1, tags.end(), [](std::int16_t v) { return v != 0; });
}

}  // namespace ovanta
