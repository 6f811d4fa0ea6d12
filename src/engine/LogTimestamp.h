#pragma once

namespace ovanta {

// The local date and time of a Log row, to the second. A row written with today's date alone
// holds midnight.
struct LogTimestamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LogTimestamp&, const LogTimestamp&) = default;
};

}  // namespace ovanta
