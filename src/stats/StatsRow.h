#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ovanta {

struct LogRow;

// The columns of a Log row the statistics read, compact so that a large log fits in memory. Money
// is DoubledMoney clamped to the writers' 32-bit range, counts the stored OffsetCount. A text
// column without a value is '\0'; the hand text keeps its length (after trimming blanks, at most
// 255) and its first, second and last characters.
struct StatsRow {
    std::int32_t currentmoney = 0;
    std::int32_t tips = 0;
    std::int32_t logmarkers = 0;
    std::int32_t logbet = 0;
    std::int32_t logoverunder = 0;
    std::int32_t trip = 0;
    std::int32_t logsession = 0;
    std::int16_t loguser = 0;
    std::int16_t logcounttrue_before = 100;
    std::int16_t logcountwhole = 100;
    std::int16_t loghand = 0;
    std::int16_t logdepth = 0;
    std::int16_t logdecks = 0;
    char logbj = '\0';
    char logins = '\0';
    char logsidebet = '\0';
    char logdd = '\0';
    char logstat = '\0';
    char logsplit = '\0';
    std::uint8_t handLength = 0;
    char handFirst = '\0';
    char handSecond = '\0';
    char handLast = '\0';

    // Sets the hand-text fields from a Hands value (blanks around it trimmed).
    void SetHands(std::string_view hands);
};

StatsRow MakeStatsRow(const LogRow& row);

}  // namespace ovanta
