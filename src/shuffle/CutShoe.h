#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PlayerRecord.h"

namespace ovanta {

class RandomEngine;

inline constexpr int kCutMaxCards = 416;
inline constexpr int CutStripLeft = 80;  // pixel column of position 1 is CutStripLeft
inline constexpr int CutStripHeight = 203;

// The shoe of the cut window: position p (1..Size) at index p - 1. Before keeps the shoe as it
// came; After is what a real cut writes back. Codes and marks are kept as given, whatever they
// hold, so a cut never loses or invents a card.
struct CutShoe {
    int Size = 0;  // CutShoeSize: decks in play x 52
    std::vector<std::int16_t> Before, After, MarksBefore, MarksAfter;
    int CutPoint = 0;  // -5 while the pointer is off the strip
    bool CutDone = false;
};

// The shoe as the table holds it: decks clamped to 1..8, missing places read as 0.
CutShoe LoadCutShoe(std::span<const std::int16_t> shoeCards, std::span<const std::int16_t> shoeMarks,
                    int decksInPlay);
// Outside a real cut the before shoe is a fresh random shoe of the decks as the table lays them out
// (40 cards a deck under "Seven and 1/2", empty places after the last card); marks and the after
// shoe keep what LoadCutShoe copied.
void RandomizeCutShoe(CutShoe& shoe, bool sevenAndAHalf, RandomEngine& random);

// Moves the first c cards of the before shoe, in order, to the back: card c + 1 is dealt first.
// Every cut starts from the before shoe. A c outside 1..Size - 1 changes nothing (false).
bool CutTheShoe(CutShoe& shoe, int c);
// "Cut 78 cards or 1.5 decks".
std::string CutMessage(int c);
// The other player's cut from one random draw r in [0, 1): round(r x n), kept 10 cards from either end.
int OtherPlayerCut(int size, double r);
// The cut point under the pointer at pixel (x, y) of the picture, or nothing off the strip (the
// first card and the margin count as off). Columns beyond the last card give the last card.
std::optional<int> PointerCutPoint(int x, int y, int stripTop, int size);
// CutStripTop: the strip centred in a picture of this height.
int CutStripTopFor(int pictureHeight);

// The cut window's stored options (CutAnalysisSettings in SegmentSettings).
namespace CutSetting {
inline constexpr std::size_t GraphType = 0;
inline constexpr std::size_t CountMethod = 1;
inline constexpr std::size_t ShowTens = 2;
inline constexpr std::size_t ShowAces = 3;
inline constexpr std::size_t SameColor = 4;
inline constexpr std::size_t InvertGraph = 5;
inline constexpr std::size_t SegmentSize = PlayerRecord::kSegmentSize;
inline constexpr std::size_t AverageCards = 7;
inline constexpr std::size_t ShowMarked = 8;
}  // namespace CutSetting

enum CutGraphType : int { kRunningTotal = 0, kBySegment = 1, kMovingAverage = 2 };
enum CutCountMethod : int {
    kTrueCount = 0,
    kRunningCount = 1,
    kCustomCountTC = 2,
    kTenCount = 3,
    kAceTenCount = 4,
    kCustomCountRC = 5,
    kAceCount = 6,
};

struct CutSettings {
    int GraphType = kRunningTotal;
    int CountMethod = kTrueCount;
    bool ShowTens = false;
    bool ShowAces = false;
    bool SameColor = false;
    bool InvertGraph = false;
    int SegmentSize = 26;   // 1..52
    int AverageCards = 13;  // 1..26
    bool ShowMarked = false;
    friend bool operator==(const CutSettings&, const CutSettings&) = default;
};
// A stored value outside its control's range reads as that control's default.
CutSettings CutSettingsFrom(const PlayerRecord& player);
void StoreCutSettings(PlayerRecord& player, const CutSettings& settings);

// The play zone: Start Card, End Card, IRC, TC Numerator.
using PlayZoneValues = std::array<std::int32_t, 4>;
inline constexpr PlayZoneValues kPlayZoneDefaults{1, 26, 0, 26};
// The stored zone, or the defaults when its Start Card is 0.
PlayZoneValues PlayZoneFrom(const PlayerRecord& player);
// Writes the four values and PlayZoneOn (1 on, 0 off).
void StorePlayZone(PlayerRecord& player, const PlayZoneValues& values, bool on);
// Readers take any non-zero PlayZoneOn as on.
inline bool PlayZoneIsOn(const PlayerRecord& player) {
    return player.PlayZoneOn != 0;
}
// A zone cell about to be accepted: empty gives "0", a number its whole part toward zero (clamped
// to 32 bits), anything else nothing (refused).
std::optional<std::string> AcceptZoneCell(std::string_view text);
// A cell's text at the close; what does not read as a number gives 0.
std::int32_t ZoneCellValue(std::string_view text);

// Custom count cells: a value in tenths shown as the shortest decimal (10 "1", -15 "-1.5").
std::string CustomValueText(std::int16_t tenths);
// Empty stays empty; a number becomes its whole part; anything else nothing (refused).
std::optional<std::string> AcceptCustomCell(std::string_view text);
// At the close: not a number gives 0, limits -67..67, stored in tenths.
std::int16_t CustomCellValue(std::string_view text);

}  // namespace ovanta
