#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Clock.h"

namespace ovanta {

// A session's date, with the time of day when one was stored.
struct JournalDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    bool HasTime = false;
    friend bool operator==(const JournalDate&, const JournalDate&) = default;
};

// Reads the short date "M/d/yyyy" or ISO "yyyy-MM-dd", each optionally followed by a time
// "H:mm" or "H:mm:ss" (after a blank, or "T" for ISO). Impossible dates (February 31) fail.
std::optional<JournalDate> ParseJournalDate(std::string_view text);
// The stored form: "yyyy-MM-dd", with " HH:mm:ss" when the date has a time.
std::string JournalDateIso(const JournalDate& date);
// The short date shown and typed: "M/d/yyyy", with " HH:mm:ss" when the date has a time.
std::string JournalShortDate(const JournalDate& date);
// Today as a date without time.
JournalDate JournalToday(const LocalTime& now);
// A number that orders dates as time does.
double JournalDateKey(const JournalDate& date);

}  // namespace ovanta
