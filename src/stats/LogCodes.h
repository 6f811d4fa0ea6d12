#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ovanta {

// Which logs a reader takes. Each scope is a fixed statement with bound numbers; Custom runs one
// statement per condition of the log tree (user, trip or session keys).
enum class LogScope : std::int16_t { Session = 0, Trip = 1, User = 2, All = 4, Custom = 100 };

// A scope value as stored in the player record; nullopt for a value that is no scope (3, 55...).
std::optional<LogScope> LogScopeFromValue(std::int16_t value);

// One condition of the custom scope, as a value: the node of the log tree it stands for.
struct LogNodeKey {
    enum class Kind : std::uint8_t { User, Trip, Session } Level = Kind::User;
    std::int32_t User = 0;
    std::int32_t Trip = 0;
    std::int32_t Session = 0;
    friend bool operator==(const LogNodeKey&, const LogNodeKey&) = default;
};

// The character code of a whole percentage 0..100: 100 x errors / decisions, half to even; 0 when
// the kind has no decision yet. Damaged tallies are clamped into 0..100.
std::uint8_t PercentCode(std::int64_t errors, std::int64_t decisions);

// The second character of a result label (" Win " -> 'W', "sweep" -> 'w'); 'L' when the hand's
// bet on the dealer hand being settled is gone. ' ' for a label too short to have one.
char ResultLetter(std::string_view resultLabel, bool betGone);

// The letter of the play the player should have made ("Hit" -> 'i', "Stand" -> 't', "DD" -> 'D',
// "Split" -> 'p', "Surr." -> 'u', "Insure" -> 'n', "B.O." -> '.', "Pass" -> 'a'); nullopt for
// another label. CorrectPlayLabel turns a letter back; 'Y', 'N' and unknown letters carry none.
std::optional<char> CorrectPlayLetter(std::string_view playLabel);
std::string_view CorrectPlayLabel(char letter);

// The one test every reader uses: a row is a played hand when it has a row kind that is neither a
// checkpoint ('C') nor a tournament row ('X') and a bet.
bool CountedHandRow(std::optional<char> logbj, std::int64_t logbet);

}  // namespace ovanta
