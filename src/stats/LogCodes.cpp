/*
 * Converts log values to compact codes and back: a stored number to a scope, error tallies to a
 * percentage, result and play labels to single letters. One table serves both directions of the
 * play letters, so the two lookups agree. Nothing here keeps state.
 */
#include "stats/LogCodes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Rounding.h"

namespace ovanta {

namespace {

// Each letter is its label's second character. Letters must stay distinct, because the reverse
// lookup returns the first match.
constexpr std::array<std::pair<std::string_view, char>, 8> kPlayLetters{{
    {"Hit", 'i'},
    {"Stand", 't'},
    {"DD", 'D'},
    {"Split", 'p'},
    {"Surr.", 'u'},
    {"Insure", 'n'},
    {"B.O.", '.'},
    {"Pass", 'a'},
}};

}  // namespace

std::optional<LogScope> LogScopeFromValue(std::int16_t value) {
    switch (value) {
        case 0:
            return LogScope::Session;
        case 1:
            return LogScope::Trip;
        case 2:
            return LogScope::User;
        case 4:
            return LogScope::All;
        case 100:
            return LogScope::Custom;
        default:
            return std::nullopt;
    }
}

std::uint8_t PercentCode(std::int64_t errors, std::int64_t decisions) {
    if (decisions <= 0) return 0;
    // Clamping first bounds the quotient: 7 errors in 5 decisions count as 5 and give 100. One
    // error in 8 is 12.5 and gives 12, the even neighbour.
    errors = std::clamp<std::int64_t>(errors, 0, decisions);
    // errors <= decisions, so 100 x errors fits as long as decisions does.
    const Int128 scaled = static_cast<Int128>(errors) * 100;
    return static_cast<std::uint8_t>(
        std::clamp<std::int64_t>(DivideRoundHalfEven128(scaled, decisions), 0, 100));
}

char ResultLetter(std::string_view resultLabel, bool betGone) {
    if (betGone) return 'L';
    return resultLabel.size() >= 2 ? resultLabel[1] : ' ';
}

std::optional<char> CorrectPlayLetter(std::string_view playLabel) {
    for (const auto& [label, letter] : kPlayLetters)
        if (label == playLabel) return letter;
    return std::nullopt;
}

std::string_view CorrectPlayLabel(char letter) {
    for (const auto& [label, l] : kPlayLetters)
        if (l == letter) return label;
    return {};
}

bool CountedHandRow(std::optional<char> logbj, std::int64_t logbet) {
    return logbj && *logbj != 'C' && *logbj != 'X' && logbet != 0;
}

}  // namespace ovanta
