/*
 * Turns casino record fields into the texts, colours and numbers that the casino windows show. The
 * functions keep no state and can be called in any order, though ShortEdgeText expects a value
 * that RoundedEdge has already rounded. The unknown edge is a marker value and is tested before
 * any rounding or colouring.
 */
#include "casinos/CasinoTexts.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "base/Format.h"
#include "engine/CasinoRules.h"

namespace ovanta {
namespace {

std::string_view Trim(std::string_view v) {
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0'))
        v.remove_suffix(1);
    return v;
}

// The text after the first comma and the blank that follows it; the whole text without a comma.
std::string_view AfterComma(std::string_view v) {
    const auto comma = v.find(',');
    if (comma == std::string_view::npos) return v;
    // Skips the comma and one more character. A text that ends at its comma gives an empty result,
    // as substr would throw for a start past the end.
    const auto start = comma + 2;
    return start >= v.size() ? std::string_view() : v.substr(start);
}

}  // namespace

// "Reno, Nevada" gives "Nevada". "Nassau, New Providence, Bahamas" is cut twice and gives
// "Bahamas". A text without a comma comes back whole.
std::string CasinoPlace(std::string_view location) {
    std::string_view place = Trim(AfterComma(location));
    if (place.find(',') != std::string_view::npos) place = Trim(AfterComma(place));
    return std::string(place);
}

std::string SideGameName(const CasinoRecord& c) {
    struct Test {
        int First;
        int Second;
        const char* Name;
    };
    static constexpr std::array<Test, 11> kTests = {{
        {38, 65, "Multi-Action 1"},
        {38, 66, "Multi-Action 2"},
        {38, 67, "Multi-Action 3"},
        {14, -1, "Double Exposure"},
        {54, -1, "Bust Out"},
        {55, -1, "Super 7's"},
        {56, -1, "Red/Black"},
        {39, -1, "Royal Match"},
        {97, -1, "21 Madness"},
        {11, -1, "Over/Under 13"},
        {64, -1, "Seven & One/Half"},
    }};
    std::string name;
    // The loop does not stop at a match, so the order of the rows is their rank: with 14 and 39
    // both on, the name is "Royal Match". Flag 38 alone names nothing; it needs 65, 66 or 67
    // beside it.
    for (const Test& t : kTests)
        if (c.RuleOn(t.First) && (t.Second < 0 || c.RuleOn(t.Second))) name = t.Name;
    return name;
}

float CasinoEdgeOf(const CasinoRecord& casino) {
    return GetCasinoEdge(casino);
}

std::string TreeEdgeText(float edge) {
    // Written as a negation so that a NaN gives "?" too.
    if (!(edge <= 10.0F)) return "?";
    return FormatNumber(static_cast<double>(edge), "#.00");
}

float RoundedEdge(float edge) {
    // The marker is compared exactly elsewhere, so it must come back unchanged.
    if (edge == kUnknownCasinoEdge) return edge;
    const std::string text = FormatNumber(static_cast<double>(edge), "0.00");
    float value = 0.0F;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string ShortEdgeText(float rounded) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.2f", static_cast<double>(rounded));
    std::string text = buffer.data();
    // "-0.10" becomes "-0.1" and "10.00" becomes "10": the point stops the loop before it reaches
    // the zeros of the whole number. "-0.00" ends as "-0" and loses its sign.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

EdgeBand EdgeBandOf(float value) {
    // Tested first, because the marker is a large positive number and would come out green.
    if (value == kUnknownCasinoEdge) return EdgeBand::Unknown;
    if (value >= -0.2F) return EdgeBand::Green;
    if (value >= -0.35F) return EdgeBand::Cyan;
    if (value >= -0.5F) return EdgeBand::Yellow;
    return EdgeBand::Red;
}

std::uint32_t BandRgb(EdgeBand band) {
    switch (band) {
        case EdgeBand::Green:
            return 0x00FF00;
        case EdgeBand::Cyan:
            return 0x00FFFF;
        case EdgeBand::Yellow:
            return 0xFFFF00;
        case EdgeBand::Red:
            return 0xFF0000;
        case EdgeBand::Unknown:
            break;
    }
    return 0xC0C0C0;
}

std::optional<std::int16_t> RuleSetKeyNumber(std::string_view key) {
    // Five digits at most keep the value well inside an int, so the range test below sees the true
    // number: "00012" gives 12, "32768" gives none.
    if (key.empty() || key.size() > 5) return std::nullopt;
    for (const char c : key)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    std::from_chars(key.data(), key.data() + key.size(), value);
    if (value < 1 || value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace ovanta
