#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/IndexCodes.h"
#include "engine/PlayStrategyRecord.h"

namespace ovanta {

// Working copy of a strategy's rule-variant table codes: element variant + 8 * row, variants
// 0..7, rows 0..5 the decision tables and 6 the variant as a whole.
using TableStatus =
    std::array<std::int16_t, PlayStrategyRecord::kVariants * PlayStrategyRecord::kStoredKinds>;

constexpr std::size_t TableStatusIndex(int variant, int row) {
    return static_cast<std::size_t>(variant + PlayStrategyRecord::kVariants * row);
}

// Codes of TableStatus.
enum TableCode : std::int16_t {
    kTableEdited = 0,
    kTableCopied = 1,
    kTablePresent = 2,
    kVariantCopyable = 3,
    kTableAbsent = 4,
};

// The four rule options that call for tables of their own.
struct AffectingOptions {
    bool DoubleAfterSplit = false;
    bool MultipleDeck = false;
    bool HitSoft17 = false;
    bool NoHoleCard = false;
    bool Any() const { return DoubleAfterSplit || MultipleDeck || HitSoft17 || NoHoleCard; }
};

// Insurance rule choices, top to bottom on the insurance page.
enum class InsuranceChoice { None = -1, Never = 0, RedSeven = 1, DecksTable = 2, HandTable = 3 };

inline constexpr std::int16_t kColourTag = 10000;  // a rank whose value depends on its colour
inline constexpr std::int16_t kRedSevenInsure = -9999;
inline constexpr std::int16_t kInsureByHand = 9998;
inline constexpr int kTagLimit = 67;

// What the wizard's pages show: grid cells as texts, choices as values.
struct DefinePageValues {
    std::array<std::string, 8> StartCounts;  // 1..8 decks
    std::array<std::string, 10> RedTags;     // ranks A, 2 .. 10
    std::array<std::string, 10> BlackTags;
    int Divisor = -1;  // ConversionUnit; -1 none chosen
    bool HalfPoints = false;
    bool SeparateColours = false;

    std::array<std::string, 8> InsuranceDecks;
    std::array<std::string, 10> InsuranceHands;  // <13, 13..20, BJ
    InsuranceChoice Insurance = InsuranceChoice::None;

    AffectingOptions Affecting;
    std::array<std::string, 40> Groups;  // group g, d decks at g * 8 + d - 1
    std::array<bool, 10> SideCards{};
};

// A value in tenths as the pages show it: 5 "0.5", -10 "-1".
std::string FormatTenths(std::int16_t tenths);

// Sets the pages from the record. Derives the starting counts from base and step the first time
// (and marks the record), and takes the table codes of variants 0..6 into status.
DefinePageValues FillPageValues(PlayStrategyRecord& record, TableStatus& status);

// Writes the pages into the record. Red card values are corrected on the page first (no number
// 0, clamped to +-67); a cell that cannot be stored keeps the record's element.
void SavePageValues(DefinePageValues& pages, const TableStatus& status, PlayStrategyRecord& record);

// Codes of variants 0..6 from the affecting options; variant 7 is kept.
void RebuildTableStatus(const AffectingOptions& options, TableStatus& status);

// A typed cell checked as the grid leaves it: Accepted with the text to show, or the message.
struct CellCheck {
    bool Accepted = false;
    std::string Text;
    std::string Message;
};
inline constexpr std::string_view kNonNumericText = "Non-numeric character";
inline constexpr std::string_view kOutOfRangeText = "The number is too large to be stored.";

CellCheck CheckTagCell(std::string_view text, bool halfPoints);
CellCheck CheckStartCountCell(std::string_view text);  // also the group indexes
CellCheck CheckInsuranceCell(std::string_view text);

// "Half point support" unchecked: every number shown loses its fraction, cut toward zero.
void DropFractions(DefinePageValues& pages);

}  // namespace ovanta
