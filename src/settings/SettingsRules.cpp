/*
 * Brings values typed or set in the Settings dialog into the ranges the game accepts. Typed text
 * is trimmed, tested with IsNumeric, parsed as Money and then clamped; text that is not a number
 * is reported to the caller, while a number out of range is corrected without complaint. The
 * functions keep no state between calls. CheckTournamentTexts is the one that also writes to its
 * argument, putting corrected values back into the texts.
 */
#include "settings/SettingsRules.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "base/NumberParse.h"

namespace ovanta {
namespace {

// Removes spaces and tabs only. The result points into the caller's text, and blank text gives an
// empty view. For "  25\t" the first kept position is 2 and the last 3, so two characters remain.
std::string_view Trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The whole part of the number's magnitude; numbers past Money's range saturate, so a huge typed
// value ends in the clamp instead of wrapping.
std::optional<std::int64_t> WholeMagnitude(std::string_view text) {
    if (!IsNumeric(text)) return std::nullopt;
    auto value = ParseNumber<Money>(text);
    if (!value) return std::numeric_limits<std::int64_t>::max();
    std::int64_t whole = value->TruncatedWhole();
    return whole < 0 ? -whole : whole;
}

// Clamps in 64 bits before narrowing, so 40000 with an upper limit of 32767 gives 32767 rather
// than a wrapped negative number. Both limits must themselves fit in 16 bits.
std::int16_t Clamp16(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return static_cast<std::int16_t>(std::clamp(v, lo, hi));
}

// Holds a member pointer instead of a text, so the constant tables below can be applied to
// whichever TournamentTexts is being checked.
struct BoxInfo {
    TournamentBox Box;
    std::string TournamentTexts::*Text;
    std::string_view Message;
    int Folder;
};

constexpr BoxInfo kLimit[] = {
    {TournamentBox::MinBet, &TournamentTexts::MinBet, "Non-numeric character found in limit box", 8},
    {TournamentBox::MaxBet, &TournamentTexts::MaxBet, "Non-numeric character found in limit box", 8},
};
// Checked after each limit box, in this order.
constexpr BoxInfo kOthers[] = {
    {TournamentBox::Rounds, &TournamentTexts::Rounds, "Non-numeric character found in rounds box", 8},
    {TournamentBox::BuyIn, &TournamentTexts::BuyIn, "Non-numeric character found in Buy In box", 8},
    {TournamentBox::Increment, &TournamentTexts::Increment,
     "Non-numeric character found in Bankroll Increment box", 8},
    {TournamentBox::Hands, &TournamentTexts::Hands, "Non-numeric character found in Hands box", 8},
    {TournamentBox::Wong, &TournamentTexts::Wong, "Non-numeric character found in Wonging box", 7},
};

}  // namespace

// The floor of 25 always applies; the upper caps wait until settings are loaded and vanish with
// Allow100. A bar at 90 with one deck and three other players drops to 80, then to 60.
int LimitPenetration(int bar, const PenetrationContext& c) {
    bar = std::max(bar, 25);
    if (c.Loaded && !c.Allow100) {
        bar = std::min(bar, 80);
        if (c.Decks == 1 && c.OtherPlayers > 2) bar = std::min(bar, 60);
    }
    return bar;
}

// A seat count of zero or less counts as 6. With ultraReal that leaves 4, so the result is 3 for
// one human and 2 otherwise. Small tables end at 0, not below.
int OtherPlayersMaximum(int seatCount, bool ultraReal, bool oneHuman) {
    int room = (seatCount > 0 ? seatCount : 6) - (ultraReal ? 2 : 0);
    return std::clamp(oneHuman ? room - 1 : room - 2, 0, 7);
}

std::optional<Money> NormaliseStartingMoney(std::string_view text) {
    text = Trim(text);
    if (!IsNumeric(text)) return std::nullopt;
    auto value = ParseNumber<Money>(text);
    // Numeric text that Money cannot hold takes the nearer end of the range: 10000, or 10 if it
    // starts with a minus sign.
    std::int64_t whole = value ? value->TruncatedWhole() : 10000;
    if (!value && Trim(text).starts_with('-')) whole = 10;
    return Money::FromWhole(std::clamp<std::int64_t>(whole, 10, 10000));
}

// Rounds toward zero to steps of 0.50 and caps at 100: 1.75 doubled is 3.5, cut to 3, which gives
// 1.50. Negative amounts that parse are kept, but a negative one too large to parse counts as no
// value.
std::optional<Money> NormaliseHandCharge(std::string_view text) {
    text = Trim(text);
    if (!IsNumeric(text)) return std::nullopt;
    auto value = ParseNumber<Money>(text);
    if (!value) return text.starts_with('-') ? std::nullopt : std::optional(Money::FromWhole(100));
    // Twice the value cut toward zero, halved: a multiple of 0.50.
    std::int64_t halves = value->Raw() * 2 / Money::kScale;
    Money cut = Money::FromCents(halves * 50);
    return cut > Money::FromWhole(100) ? Money::FromWhole(100) : cut;
}

std::string FormatStartingMoney(Money value) {
    return FormatNumber(value, "###,##0");
}
std::string FormatHandCharge(Money value) {
    return FormatNumber(value, "#,##0.00");
}

// Stops at the first problem and names its box, message and folder. By then the limit texts may
// already be trimmed or rewritten, but Values is filled only on success.
TournamentCheck CheckTournamentTexts(TournamentTexts& t) {
    TournamentCheck result;
    auto fail = [&](const BoxInfo& box) {
        result.Failed = box.Box;
        result.Message = box.Message;
        result.Folder = box.Folder;
        return result;
    };
    std::int64_t limits[2] = {1, 1};
    for (int i = 0; i < 2; ++i) {
        std::string& text = t.*kLimit[i].Text;
        text = std::string(Trim(text));
        if (!IsNumeric(text)) return fail(kLimit[i]);
        // Since these checks run inside the first pass, a bad Rounds text is reported before a bad
        // MaxBet.
        for (const BoxInfo& other : kOthers)
            if (!IsNumeric(Trim(t.*other.Text))) return fail(other);
        // A limit that is or truncates to 0 would block every bet: the lowest limit is 1.
        limits[i] = std::max<std::int64_t>(*WholeMagnitude(text), 1);
        text = std::to_string(limits[i]);
    }
    limits[0] = std::min<std::int64_t>(limits[0], 1000);
    limits[1] = std::min<std::int64_t>(limits[1], 5000);
    // Written back before the two are compared, so even a refused pair shows its capped values.
    // Limits of 600 and 500 are refused, with MinBet named as the box at fault.
    t.MinBet = std::to_string(limits[0]);
    t.MaxBet = std::to_string(limits[1]);
    if (limits[1] < limits[0]) {
        result.Failed = TournamentBox::MinBet;
        result.Message = "Upper limit lower than lower limit";
        result.Folder = 8;
        return result;
    }
    constexpr std::int64_t kMax16 = std::numeric_limits<std::int16_t>::max();
    TournamentValues& v = result.Values;
    v.MinBet = static_cast<std::int16_t>(limits[0]);
    v.MaxBet = static_cast<std::int16_t>(limits[1]);
    // The sign is dropped before clamping, so "-3" rounds become 3, while "2" hands are raised to
    // 4.
    v.Rounds = Clamp16(*WholeMagnitude(t.Rounds), 1, kMax16);
    v.Hands = Clamp16(*WholeMagnitude(t.Hands), 4, kMax16);
    v.Wong = Clamp16(*WholeMagnitude(t.Wong), 0, 15);
    v.BuyIn = Clamp16(*WholeMagnitude(t.BuyIn), 100, 10000);
    v.Increment = Clamp16(*WholeMagnitude(t.Increment), 0, 10000);
    t.Rounds = std::to_string(v.Rounds);
    t.Hands = std::to_string(v.Hands);
    t.Wong = std::to_string(v.Wong);
    t.BuyIn = std::to_string(v.BuyIn);
    t.Increment = std::to_string(v.Increment);
    return result;
}

}  // namespace ovanta
