/*
 * Turns typed or stored dates into checked calendar values and writes them back as ISO or short
 * text. ParseJournalDate walks one position through the trimmed text with Digits and Expect, and
 * the first step that fails ends the whole parse with no result. Its output feeds the two writers
 * and JournalDateKey, which trust the ranges checked there.
 */
#include "journal/JournalDates.h"

#include <cstdio>

#include "base/AsciiCase.h"

namespace ovanta {

namespace {

// Reads 1..maxDigits digits at pos; advances pos.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t minDigits,
                          std::size_t maxDigits) {
    int value = 0;
    std::size_t count = 0;
    // Stops at maxDigits even when more digits follow, so an overlong number fails at the caller's
    // next step: a month of "123" reads 12, then Expect meets "3" instead of the slash.
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) return std::nullopt;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1..12, because it indexes the table directly.
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<JournalDate> ParseJournalDate(std::string_view input) {
    const std::string_view text = Trim(input);
    std::size_t pos = 0;
    JournalDate date;
    // A dash anywhere selects the ISO order, with no second try at the other form.
    const bool iso = text.size() >= 5 && text.find('-') != std::string_view::npos;
    if (iso) {
        auto y = Digits(text, pos, 4, 4);
        if (!y || !Expect(text, pos, '-')) return std::nullopt;
        auto m = Digits(text, pos, 1, 2);
        if (!m || !Expect(text, pos, '-')) return std::nullopt;
        auto d = Digits(text, pos, 1, 2);
        if (!d) return std::nullopt;
        date.Year = *y, date.Month = *m, date.Day = *d;
    } else {
        auto m = Digits(text, pos, 1, 2);
        if (!m || !Expect(text, pos, '/')) return std::nullopt;
        auto d = Digits(text, pos, 1, 2);
        if (!d || !Expect(text, pos, '/')) return std::nullopt;
        auto y = Digits(text, pos, 4, 4);
        if (!y) return std::nullopt;
        date.Year = *y, date.Month = *m, date.Day = *d;
    }
    // The month range is tested before DaysInMonth runs, which keeps its table index valid.
    if (date.Year < 100 || date.Month < 1 || date.Month > 12 || date.Day < 1 ||
        date.Day > DaysInMonth(date.Year, date.Month))
        return std::nullopt;
    // Text left after the day or year must be a time; "1/2/20245" leaves a "5" here and fails.
    if (pos < text.size()) {
        if (text[pos] != ' ' && !(iso && text[pos] == 'T')) return std::nullopt;
        ++pos;
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        auto h = Digits(text, pos, 1, 2);
        if (!h || !Expect(text, pos, ':')) return std::nullopt;
        auto mi = Digits(text, pos, 2, 2);
        if (!mi) return std::nullopt;
        int s = 0;
        if (pos < text.size()) {
            if (!Expect(text, pos, ':')) return std::nullopt;
            auto sec = Digits(text, pos, 2, 2);
            if (!sec) return std::nullopt;
            s = *sec;
        }
        // Nothing may follow the time, so "9:05:30 PM" is refused rather than read as morning.
        if (pos != text.size() || *h > 23 || *mi > 59 || s > 59) return std::nullopt;
        date.Hour = *h, date.Minute = *mi, date.Second = s;
        // Set even for 0:00, so a typed midnight stays distinct from a date without time.
        date.HasTime = true;
    }
    return date;
}

std::string JournalDateIso(const JournalDate& date) {
    char buffer[40];
    if (date.HasTime)
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", date.Year, date.Month, date.Day,
                      date.Hour, date.Minute, date.Second);
    else
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return buffer;
}

std::string JournalShortDate(const JournalDate& date) {
    char buffer[48];
    if (date.HasTime)
        std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %02d:%02d:%02d", date.Month, date.Day, date.Year,
                      date.Hour, date.Minute, date.Second);
    else
        std::snprintf(buffer, sizeof buffer, "%d/%d/%04d", date.Month, date.Day, date.Year);
    return buffer;
}

JournalDate JournalToday(const LocalTime& now) {
    return JournalDate{now.Year, now.Month, now.Day, 0, 0, 0, false};
}

double JournalDateKey(const JournalDate& date) {
    // Seconds of the day stay below 86400, so they never reach the date part: 2024-03-15 01:02:03
    // gives 2024031500000 + 3723 = 2024031503723. A date without time gets the same key as its
    // midnight.
    return (date.Year * 10000.0 + date.Month * 100.0 + date.Day) * 100000.0 + date.Hour * 3600.0 +
           date.Minute * 60.0 + date.Second;
}

}  // namespace ovanta
