/*
 * Keeps the cut window's rules apart from its drawing: loading and cutting a shoe, finding the cut
 * point, and converting settings and typed cells to and from the player's record. CutTheShoe reads
 * Before and writes After, so a second cut starts again from the uncut order. Before, After and
 * their marks must all keep Size entries, because the rotation copies into existing storage.
 */
#include "shuffle/CutShoe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/NumberParse.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "round/ShoeRules.h"

namespace ovanta {

namespace {

// Positions outside the span read as 0, which pads a short shoe.
std::int16_t At(std::span<const std::int16_t> values, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0;
}

// The whole part of a typed number toward zero, within 32 bits.
std::optional<std::int64_t> WholePart(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    const double whole = std::trunc(*value);
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, since converting a double that is out of range is undefined.
    // ZoneCellValue also relies on this limit when it narrows to 32 bits.
    return static_cast<std::int64_t>(std::clamp(whole, lo, hi));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// The deck count sets the size, not the spans: surplus cards are dropped and absent ones become 0.
CutShoe LoadCutShoe(std::span<const std::int16_t> shoeCards, std::span<const std::int16_t> shoeMarks,
                    int decksInPlay) {
    CutShoe shoe;
    shoe.Size = std::clamp(decksInPlay, 1, 8) * 52;
    const auto n = static_cast<std::size_t>(shoe.Size);
    shoe.Before.resize(n);
    shoe.MarksBefore.resize(n);
    for (int i = 0; i < shoe.Size; ++i) {
        shoe.Before[static_cast<std::size_t>(i)] = At(shoeCards, i);
        shoe.MarksBefore[static_cast<std::size_t>(i)] = At(shoeMarks, i);
    }
    // Gives After its full length, which CutTheShoe needs for its copy.
    shoe.After = shoe.Before;
    shoe.MarksAfter = shoe.MarksBefore;
    return shoe;
}

void RandomizeCutShoe(CutShoe& shoe, bool sevenAndAHalf, RandomEngine& random) {
    std::vector<std::int16_t> cards = RandomizeShoe(shoe.Size / 52, sevenAndAHalf, random);
    // Holds Before at Size entries whatever length came back, so it still matches After.
    cards.resize(static_cast<std::size_t>(shoe.Size), 0);
    shoe.Before = std::move(cards);
}

// Moves the first c cards behind the rest: c = 2 turns 1 2 3 4 5 into 3 4 5 1 2. Marks rotate by
// the same amount and stay with their cards. A cut of 0 or of the whole shoe is refused and
// changes nothing.
bool CutTheShoe(CutShoe& shoe, int c) {
    if (c < 1 || c > shoe.Size - 1) return false;
    const auto cut = static_cast<long>(c);
    std::rotate_copy(shoe.Before.begin(), shoe.Before.begin() + cut, shoe.Before.end(), shoe.After.begin());
    std::rotate_copy(shoe.MarksBefore.begin(), shoe.MarksBefore.begin() + cut, shoe.MarksBefore.end(),
                     shoe.MarksAfter.begin());
    shoe.CutPoint = c;
    shoe.CutDone = true;
    return true;
}

std::string CutMessage(int c) {
    return "Cut " + std::to_string(c) + " cards or " + FormatNumber(c / 52.0, "##0.0") + " decks";
}

// Takes r as a fraction of the shoe and keeps 10 cards on either side of the cut: with 52 cards, r
// = 0.9 gives 47, held to 42. The final clamp matters only for shoes of fewer than 11 cards, where
// that margin cannot be kept.
int OtherPlayerCut(int size, double r) {
    int c = RoundToInt(r * size);
    if (c < 10) c = 10;
    if (c > size - 10) c = size - 10;
    return std::clamp(c, 1, std::max(size - 1, 1));
}

// The strict test on x makes the result at least 1, and a pointer beyond the last card gives size
// - 1, so a returned value is always a cut that CutTheShoe accepts for that size.
std::optional<int> PointerCutPoint(int x, int y, int stripTop, int size) {
    const bool over = x > CutStripLeft && y > stripTop && y < stripTop + CutStripHeight - 1;
    if (!over || size < 2) return std::nullopt;
    return std::min(x - CutStripLeft, size - 1);
}

int CutStripTopFor(int pictureHeight) {
    return std::max(0, RoundToInt((pictureHeight - CutStripHeight) / 2.0));
}

// A stored value out of range is replaced by its default, not moved to the nearest limit: a
// SegmentSize of 60 does not become 52. Flags count as valid only when they are 0 or 1.
CutSettings CutSettingsFrom(const PlayerRecord& player) {
    const auto& s = player.SegmentSettings;
    const CutSettings d;
    const auto pick = [](int value, int lo, int hi, int fallback) {
        return value >= lo && value <= hi ? value : fallback;
    };
    const auto flag = [&](std::size_t i, bool fallback) {
        return s[i] == 0 || s[i] == 1 ? s[i] == 1 : fallback;
    };
    CutSettings c;
    c.GraphType = pick(s[CutSetting::GraphType], 0, 2, d.GraphType);
    c.CountMethod = pick(s[CutSetting::CountMethod], 0, 6, d.CountMethod);
    c.ShowTens = flag(CutSetting::ShowTens, d.ShowTens);
    c.ShowAces = flag(CutSetting::ShowAces, d.ShowAces);
    c.SameColor = flag(CutSetting::SameColor, d.SameColor);
    c.InvertGraph = flag(CutSetting::InvertGraph, d.InvertGraph);
    c.SegmentSize = pick(s[CutSetting::SegmentSize], 1, 52, d.SegmentSize);
    c.AverageCards = pick(s[CutSetting::AverageCards], 1, 26, d.AverageCards);
    c.ShowMarked = flag(CutSetting::ShowMarked, d.ShowMarked);
    // Marked cards and card values never colour the strip together.
    if (c.ShowMarked) c.ShowTens = c.ShowAces = false;
    return c;
}

// Only the two sizes are limited on writing; CutSettingsFrom checks the rest when they are read
// back.
void StoreCutSettings(PlayerRecord& player, const CutSettings& c) {
    auto& s = player.SegmentSettings;
    s[CutSetting::GraphType] = static_cast<std::int16_t>(c.GraphType);
    s[CutSetting::CountMethod] = static_cast<std::int16_t>(c.CountMethod);
    s[CutSetting::ShowTens] = c.ShowTens ? 1 : 0;
    s[CutSetting::ShowAces] = c.ShowAces ? 1 : 0;
    s[CutSetting::SameColor] = c.SameColor ? 1 : 0;
    s[CutSetting::InvertGraph] = c.InvertGraph ? 1 : 0;
    s[CutSetting::SegmentSize] = ClampTo16(std::clamp(c.SegmentSize, 1, 52));
    s[CutSetting::AverageCards] = ClampTo16(std::clamp(c.AverageCards, 1, 26));
    s[CutSetting::ShowMarked] = c.ShowMarked ? 1 : 0;
}

PlayZoneValues PlayZoneFrom(const PlayerRecord& player) {
    PlayZoneValues v{};
    for (int i = 0; i < 4; ++i)
        v[static_cast<std::size_t>(i)] = player.PlayZone[PlayerRecord::PlayZoneIndex(i, 0)];
    // A first value of 0 means that no zone is stored, and then all four defaults apply together.
    return v[0] == 0 ? kPlayZoneDefaults : v;
}

void StorePlayZone(PlayerRecord& player, const PlayZoneValues& values, bool on) {
    for (int i = 0; i < 4; ++i)
        player.PlayZone[PlayerRecord::PlayZoneIndex(i, 0)] = values[static_cast<std::size_t>(i)];
    player.PlayZoneOn = on ? 1 : 0;
}

// Gives the text the cell should take: blank becomes 0, 12.7 becomes 12, and nullopt refuses the
// edit.
std::optional<std::string> AcceptZoneCell(std::string_view text) {
    if (IsBlank(text)) return std::string("0");
    const auto whole = WholePart(text);
    if (!whole) return std::nullopt;
    return std::to_string(*whole);
}

std::int32_t ZoneCellValue(std::string_view text) {
    return static_cast<std::int32_t>(WholePart(text).value_or(0));
}

// Works on the magnitude so that -5 becomes -0.5 and not 0.5; whole values show no decimal.
std::string CustomValueText(std::int16_t tenths) {
    std::string text = std::to_string(std::abs(tenths) / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(std::abs(tenths) % 10);
    return tenths < 0 ? "-" + text : text;
}

// Unlike a zone cell, an empty cell stays empty here.
std::optional<std::string> AcceptCustomCell(std::string_view text) {
    if (text.empty()) return std::string();
    const auto whole = WholePart(text);
    if (!whole) return std::nullopt;
    return std::to_string(*whole);
}

std::int16_t CustomCellValue(std::string_view text) {
    const std::optional<double> value = ParseNumber<double>(text);
    if (!value || !std::isfinite(*value)) return 0;
    // Unlike AcceptCustomCell this keeps tenths: 1.5 gives 15. The limit of 67 holds the result
    // within -670 to 670.
    return ClampTo16(RoundHalfEven(std::clamp(*value, -67.0, 67.0) * 10));
}

}  // namespace ovanta
