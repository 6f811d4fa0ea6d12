#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ovanta {

// The rows of the Log a reader takes, as values: the current session, trip or user of a player,
// every row, or a node of the log tree (a user, a trip, a session of a trip).
struct LogRowCondition {
    enum class Kind : std::uint8_t { All, User, UserTrip, UserTripSession, Trip, TripSession };
    Kind Which = Kind::All;
    std::int32_t User = 0;
    std::int32_t Trip = 0;
    std::int32_t Session = 0;
    friend bool operator==(const LogRowCondition&, const LogRowCondition&) = default;
};

// The fixed WHERE clause of a condition (empty for every row), with one "?" per bound value, in
// order. Nothing of a value ever becomes SQL text.
struct LogStatement {
    std::string Where;
    std::vector<std::int64_t> Values;
};
LogStatement StatementFor(const LogRowCondition& condition);

}  // namespace ovanta
