/*
 * Turns Money and double values into display text by way of one decimal form. FormatNumber
 * converts its value to a Decimal, FormatDecimal picks the pattern section by sign and zero,
 * ParseSection turns that section into digit counts and literal texts, and Render builds the
 * result, with ToFixed doing the rounding. Once a double has been read to 15 digits, the work is
 * all on digit strings and integer exponents, so both entry points round ties alike.
 */
#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/AsciiCase.h"
#include "base/Rounding.h"

namespace ovanta {

namespace {

// An exact decimal value: digits × 10^exponent, digits without leading zeros ("" is zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void StripLeadingZeros(std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

// Collects digits lowest first and then reverses them: 2.50 is raw 25000, giving digits "25000"
// and exponent -4. Zero never enters the loop and keeps the empty digits that IsZero looks for.
Decimal FromMoney(Money value) {
    Decimal d;
    d.negative = value.Raw() < 0;
    // Widened before negating, because the smallest 64-bit value has no positive counterpart in 64
    // bits.
    Int128 magnitude = value.Raw();
    if (magnitude < 0) magnitude = -magnitude;
    while (magnitude > 0) {
        d.digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    std::reverse(d.digits.begin(), d.digits.end());
    d.exponent = -4;
    return d;
}

// 15 significant digits, as far as a double is trusted when shown.
Decimal FromDouble(double value) {
    char buffer[64];
    // Precision 14 means one digit before the point and 14 after it. 0.1 + 0.2 is written as
    // 3.00000000000000e-01, which ends up as digits "3" with exponent -1.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    int exponent = 0;
    if (i + 1 < text.size()) {
        std::size_t start = i + 1;
        // from_chars does not accept a leading plus sign.
        if (text[start] == '+') ++start;
        std::from_chars(text.data() + start, text.data() + text.size(), exponent);
    }
    // The digits are now read as a whole number, with the 14 decimals moved into the exponent.
    d.exponent = exponent - 14;
    StripLeadingZeros(d.digits);
    // Dropping trailing zeros keeps the value and leaves an exponent that tells how many decimals
    // it needs; the plain form relies on this.
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

bool IsZero(const Decimal& d) {
    return d.digits.empty();
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when all digits were nines: "99" becomes "100", one digit longer, so callers must
    // split the result from its end.
    digits.insert(digits.begin(), '1');
}

struct Fixed {
    std::string whole;  // without leading zeros; "" for zero
    std::string fraction;
};

// Rounds half to even to the given number of decimals.
Fixed ToFixed(const Decimal& d, int decimals) {
    std::string digits = d.digits.empty() ? std::string(1, '0') : d.digits;
    if (d.exponent >= 0) digits.append(static_cast<std::size_t>(d.exponent), '0');
    const std::size_t fractionLength = d.exponent < 0 ? static_cast<std::size_t>(-d.exponent) : 0;
    // Guarantees at least one whole digit: digits "5" with exponent -3 become "0005", which splits
    // into "0" and "005".
    if (digits.size() <= fractionLength) digits.insert(0, fractionLength + 1 - digits.size(), '0');

    const auto keep = static_cast<std::size_t>(decimals);
    std::string whole = digits.substr(0, digits.size() - fractionLength);
    std::string fraction = digits.substr(digits.size() - fractionLength);
    if (fraction.size() > keep) {
        const char next = fraction[keep];
        const bool rest = fraction.find_first_not_of('0', keep + 1) != std::string::npos;
        fraction.resize(keep);
        std::string kept = whole + fraction;
        // The last kept digit decides a tie. With no decimals kept it is the last whole digit,
        // which the padding above ensures is there.
        const bool odd = (kept.back() - '0') % 2 != 0;
        // 9.995 to two decimals keeps "999" with a 5 next and nothing after it; 999 is odd, so it
        // goes up to "1000", split into "10" and "00".
        if (next > '5' || (next == '5' && (rest || odd))) {
            Increment(kept);
            whole = kept.substr(0, kept.size() - keep);
            fraction = kept.substr(kept.size() - keep);
        }
    }
    fraction.append(keep - fraction.size(), '0');
    StripLeadingZeros(whole);
    return {whole, fraction};
}

// One pattern section, parsed. Literal text before the first digit place goes to prefix and all
// later text to suffix, even when it stands between digits in the pattern.
struct Section {
    std::string prefix;
    std::string suffix;
    bool hasDigits = false;
    int wholeZeros = 0;
    bool grouping = false;
    int maxDecimals = 0;
    int minDecimals = 0;
    bool percent = false;
    bool scientific = false;
    bool exponentSignAlways = false;
    char exponentMark = 'e';
    int exponentZeros = 0;
};

Section ParseSection(std::string_view pattern) {
    Section s;
    enum class Part { Whole, Fraction, Exponent } part = Part::Whole;
    auto literal = [&s](std::string_view text) { (s.hasDigits ? s.suffix : s.prefix) += text; };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            s.hasDigits = true;
            if (part == Part::Whole) {
                s.wholeZeros += c == '0';
            } else if (part == Part::Fraction) {
                ++s.maxDecimals;
                // The last "0" sets the minimum, so "0.0#" shows at least one and at most two
                // decimals.
                if (c == '0') s.minDecimals = s.maxDecimals;
            } else {
                s.exponentZeros += c == '0';
            }
        } else if (c == ',' && part == Part::Whole && s.hasDigits) {
            s.grouping = true;
        } else if (c == '.' && part == Part::Whole) {
            part = Part::Fraction;
            // A point counts as a digit place, so in ".00" the number starts here and later
            // literals go to the suffix.
            s.hasDigits = true;
        } else if ((c == 'e' || c == 'E') && part != Part::Exponent && s.hasDigits &&
                   i + 1 < pattern.size() && (pattern[i + 1] == '-' || pattern[i + 1] == '+')) {
            s.scientific = true;
            s.exponentMark = c;
            s.exponentSignAlways = pattern[i + 1] == '+';
            part = Part::Exponent;
            // Steps over the sign, which would otherwise be taken as literal text.
            ++i;
        } else if (c == '%') {
            s.percent = true;
            literal("%");
        } else if (c == '"') {
            const auto end = pattern.find('"', i + 1);
            const auto stop = end == std::string_view::npos ? pattern.size() : end;
            literal(pattern.substr(i + 1, stop - i - 1));
            // Leaves i on the closing quote for the loop to step past; an unclosed quote takes the
            // rest of the pattern.
            i = stop;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal(pattern.substr(++i, 1));
        } else if (c == '_' && i + 1 < pattern.size()) {
            literal(" ");  // room for the next character, as spreadsheets do
            ++i;
        } else if (c == '[') {
            const auto end = pattern.find(']', i);
            i = end == std::string_view::npos ? pattern.size() : end;
        } else {
            literal(std::string_view(&pattern[i], 1));
        }
    }
    return s;
}

std::string Group(const std::string& whole) {
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gets
        // one with 6 left and one with 3 left.
        if (i != 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    return out;
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

std::string Render(Decimal d, const Section& s, bool showMinus) {
    // Percent moves the exponent alone, so multiplying by 100 loses no digits: 0.125 in "0.0%"
    // becomes exactly 12.5.
    if (s.percent) d.exponent += 2;
    std::string number;
    bool nonZero = false;
    if (s.scientific) {
        int exponent = 0;
        Decimal mantissa = d;
        if (!IsZero(d)) {
            // The power of ten of the first digit. For 12345 it is 4, and the mantissa takes
            // exponent -4 to read 1.2345.
            exponent = static_cast<int>(d.digits.size()) - 1 + d.exponent;
            mantissa.exponent = 1 - static_cast<int>(d.digits.size());
        }
        Fixed fixed = ToFixed(mantissa, s.maxDecimals);
        if (fixed.whole.size() > 1) {  // rounded up to 10
            ++exponent;
            fixed.whole = "1";
            fixed.fraction.assign(fixed.fraction.size(), '0');
        }
        while (static_cast<int>(fixed.fraction.size()) > s.minDecimals && fixed.fraction.back() == '0')
            fixed.fraction.pop_back();
        nonZero = !fixed.whole.empty();
        number = fixed.whole.empty() ? "0" : fixed.whole;
        if (!fixed.fraction.empty()) number += "." + fixed.fraction;
        number.push_back(s.exponentMark);
        if (exponent < 0)
            number.push_back('-');
        else if (s.exponentSignAlways)
            number.push_back('+');
        std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
        if (static_cast<int>(digits.size()) < s.exponentZeros)
            digits.insert(0, static_cast<std::size_t>(s.exponentZeros) - digits.size(), '0');
        number += digits;
    } else if (s.hasDigits) {
        Fixed fixed = ToFixed(d, s.maxDecimals);
        // Judged after rounding, so -0.001 in "0.00" counts as zero and gets no minus sign.
        nonZero = !fixed.whole.empty() || !AllZero(fixed.fraction);
        while (static_cast<int>(fixed.fraction.size()) > s.minDecimals && fixed.fraction.back() == '0')
            fixed.fraction.pop_back();
        std::string whole = fixed.whole;
        // Zero has an empty whole part, so 0.5 shows as "0.50" in "0.00" but as ".50" in "#.00".
        if (static_cast<int>(whole.size()) < s.wholeZeros)
            whole.insert(0, static_cast<std::size_t>(s.wholeZeros) - whole.size(), '0');
        number = s.grouping ? Group(whole) : whole;
        if (!fixed.fraction.empty()) number += "." + fixed.fraction;
    }
    // The sign goes before the prefix, giving "-$5" and not "$-5".
    const bool minus = showMinus && d.negative && nonZero;
    return (minus ? "-" : "") + s.prefix + number + s.suffix;
}

// Cuts at semicolons outside quotes. The result holds at least one section, even for an empty
// pattern, so sections[0] can be read.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '"') quoted = !quoted;
        if (pattern[i] == ';' && !quoted) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

std::string FormatDecimal(const Decimal& d, std::string_view pattern) {
    if (EqualsNoCaseAscii(pattern, "Currency")) pattern = "$#,##0.00";
    if (EqualsNoCaseAscii(pattern, "percent")) pattern = "0.00%";
    if (pattern.empty()) {
        // Plain form: no grouping, only the decimals the value needs.
        Section plain;
        plain.hasDigits = true;
        plain.wholeZeros = 1;
        // As many decimals as the value holds, so nothing is rounded. Money 2.50 becomes "2.5000"
        // here and Render trims it to "2.5".
        plain.maxDecimals = std::max(0, -d.exponent);
        return Render(d, plain, true);
    }
    const auto sections = SplitSections(pattern);
    // The choice goes by the value before rounding to the pattern. A missing or empty section
    // falls back to the first one, which then shows the minus sign itself.
    if (d.negative && !IsZero(d) && sections.size() >= 2 && !sections[1].empty())
        return Render(d, ParseSection(sections[1]), false);
    if (IsZero(d) && sections.size() >= 3 && !sections[2].empty())
        return Render(d, ParseSection(sections[2]), false);
    return Render(d, ParseSection(sections[0]), true);
}

}  // namespace

std::string FormatNumber(Money value, std::string_view pattern) {
    return FormatDecimal(FromMoney(value), pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
    // FromDouble would take the letters of "inf" or "nan" for digits.
    if (!std::isfinite(value)) return {};
    return FormatDecimal(FromDouble(value), pattern);
}

}  // namespace ovanta
