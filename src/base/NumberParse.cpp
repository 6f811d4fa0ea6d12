/*
 * Reads typed numbers in two steps: Split checks the text and reduces it to a sign and two digit
 * strings, then a conversion gives them a type. Integers and Money go through Scaled in 128-bit
 * integers, with no double involved, while the double version rebuilds a plain text for
 * from_chars. IsNumeric stops after Split, so size plays no part in its answer.
 */
#include "base/NumberParse.h"

#include <charconv>
#include <limits>
#include <string>

#include "base/Rounding.h"

namespace ovanta {

namespace {

// The parts of a typed number, separators and signs removed.
struct TypedNumber {
    bool negative = false;
    std::string whole;     // digits before the point, leading zeros dropped
    std::string fraction;  // digits after the point
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Returns nullopt for text that breaks the typing rules; on success the strings hold digits and
// nothing else, which the conversions rely on without checking again.
std::optional<TypedNumber> Split(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);

    TypedNumber number;
    bool signSeen = false;
    bool dollarSeen = false;
    std::size_t i = 0;
    // Up to one sign and one "$", in either order, before the digits.
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '+' || c == '-') && !signSeen) {
            signSeen = true;
            number.negative = c == '-';
        } else if (c == '$' && !dollarSeen) {
            dollarSeen = true;
        } else {
            break;
        }
        ++i;
    }

    bool pointSeen = false;
    // Counts digits on both sides of the point, dropped zeros included, so "0", ".5" and "5." are
    // numbers while "$" and "." are not.
    std::size_t digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            if (pointSeen)
                number.fraction.push_back(c);
            else if (!number.whole.empty() || c != '0')
                number.whole.push_back(c);
        } else if (c == ',' && !pointSeen) {
            // A separator stands between two digits of the whole part.
            if (i == 0 || !IsDigit(text[i - 1]) || i + 1 >= text.size() || !IsDigit(text[i + 1]))
                return std::nullopt;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return number;
}

// The number times 10^decimals, rounded half to even; nullopt beyond 19 whole digits.
std::optional<Int128> Scaled(const TypedNumber& number, std::size_t decimals) {
    // The largest 64-bit value has 19 digits, so longer ones cannot fit. With leading zeros
    // already gone, 19 digits plus the 4 decimals of Money stay far inside 128 bits.
    if (number.whole.size() > 19) return std::nullopt;
    Int128 value = 0;
    for (const char c : number.whole)
        value = value * 10 + (c - '0');
    for (std::size_t k = 0; k < decimals; ++k)
        value = value * 10 + (k < number.fraction.size() ? number.fraction[k] - '0' : 0);
    if (number.fraction.size() > decimals) {
        // With no decimals, "2.5" has value 2 and next digit 5, and stays 2 because 2 is even;
        // "3.5" goes up to 4, and "2.51" to 3 because of the digit after the 5.
        const int next = number.fraction[decimals] - '0';
        const bool rest = number.fraction.find_first_not_of('0', decimals + 1) != std::string::npos;
        if (next > 5 || (next == 5 && (rest || value % 2 != 0))) ++value;
    }
    // The sign is applied after rounding, so "-2.5" gives -2, mirroring "2.5".
    return number.negative ? -value : value;
}

template <typename Int>
std::optional<Int> ParseScaled(std::string_view text, std::size_t decimals) {
    const auto number = Split(text);
    if (!number) return std::nullopt;
    const auto value = Scaled(*number, decimals);
    // The range is checked on the rounded 128-bit value, before the narrowing cast: "32767.5"
    // rounds to 32768 and is refused as a 16-bit number.
    if (!value || *value < std::numeric_limits<Int>::min() || *value > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(*value);
}

}  // namespace

template <>
std::optional<std::int16_t> ParseNumber<std::int16_t>(std::string_view text) {
    return ParseScaled<std::int16_t>(text, 0);
}

template <>
std::optional<std::int32_t> ParseNumber<std::int32_t>(std::string_view text) {
    return ParseScaled<std::int32_t>(text, 0);
}

template <>
std::optional<std::int64_t> ParseNumber<std::int64_t>(std::string_view text) {
    return ParseScaled<std::int64_t>(text, 0);
}

template <>
std::optional<Money> ParseNumber<Money>(std::string_view text) {
    // Four decimals match Money's raw unit, so "2.5" is read as 25000.
    const auto raw = ParseScaled<std::int64_t>(text, 4);
    if (!raw) return std::nullopt;
    return Money::FromRaw(*raw);
}

template <>
std::optional<double> ParseNumber<double>(std::string_view text) {
    const auto number = Split(text);
    if (!number) return std::nullopt;
    // from_chars takes no plus sign, "$" or separators, so "-$1,234.50" is passed on as
    // "-1234.50".
    std::string plain = number->negative ? "-" : "";
    plain += number->whole.empty() ? "0" : number->whole;
    if (!number->fraction.empty()) plain += "." + number->fraction;
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

bool IsNumeric(std::string_view text) {
    return Split(text).has_value();
}

}  // namespace ovanta
