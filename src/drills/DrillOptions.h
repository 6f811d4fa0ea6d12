#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The counting drills' option page as values: which button of each group is chosen.
struct CountDrillOptions {
    int Drill = 0;  // the SubDrill: 0 "Quick Count" .. 11 "Other SC Delta"
    bool TwoCounts = false;
    int Resolution = 0;   // 0 "Card", 1 8 cards, 2 16 cards, 3 36 cards
    int Accuracy = 0;     // 0 "Exact", 1 one off, 2 two off
    int Bias = 0;         // 0 "None", 1 "Negative", 2 "Positive"
    int DealUntil = 0;    // 0 "End", 1 "1 Card", 2 "2 Cards"
    int Placement = 0;    // 0 "Vertical", 1 "Horizontal", 2 "Diagonal", 3 "Mixed"
    int Orientation = 0;  // 0 "Vertical", 1 "Horizontal", 2 "Mixed"
    int CardsMode = 0;    // 0 "Single", 1 "Double", 2 "Triple", 3 "Mixed 1-2", 4 "Mixed 1-3"
    int TimerMode = 0;    // 0 "Automatic", 1 "Count Down", 2 "Count Up"
    // "Other Side Cards" boxes by rank: 1 (aces), 2, 7, 8, 9.
    std::array<bool, 10> SideCards{};
    int DealSpeed = 184;  // 4..200
    int Decks = 4;        // 1..8
    int TestSpeed = 10;   // 5..400

    bool operator==(const CountDrillOptions&) const = default;
};

inline constexpr int kCountDrillCount = 12;

struct CountOptionWords {
    std::int32_t Word1 = 0;
    std::int32_t Word2 = 0;
};

// Packs the page into its two words, first control pushed in the highest bit.
CountOptionWords PackCountOptions(const CountDrillOptions& options);
// Restores the groups as the page does: a set bit chooses its button, the later one of a group
// wins, and a group with no bit keeps the choice it had in base.
CountDrillOptions UnpackCountOptions(const CountOptionWords& words, CountDrillOptions base = {});

// The page from the player's record, every field brought within its control's range first.
CountDrillOptions LoadCountOptions(const PlayerRecord& record);
void StoreCountOptions(const CountDrillOptions& options, PlayerRecord& record);

// Seconds between deals shown under "Deal Speed"; the bar's range keeps the divisor above 0.
double DealIntervalSeconds(int dealSpeed);

// The unit a bar's number box shows its value in.
enum class DrillBarUnit {
    DealInterval,  // seconds between deals, 20 / (204 - value)
    Tenths,        // seconds, value / 10
    Whole,         // the value itself
};
// A number typed into a bar's box, as the bar's value: beyond the bar's ends it takes the nearer
// end; none when the text is not a number or no value can show it.
std::optional<int> TypedBarValue(std::string_view text, DrillBarUnit unit, int low, int high);

// The general drill options, clamped to their controls.
struct GeneralDrillOptions {
    int InputMode = 0;      // 0 Mouse, 1 NumPad, 2 Custom Keys, 3 Numeric Input
    int KeyCount = 5;       // 3..6
    int Countdown = 2;      // seconds, 0..5
    int RatingBalance = 2;  // 0..4
};

GeneralDrillOptions LoadGeneralDrillOptions(const PlayerRecord& record);
void StoreGeneralDrillOptions(const GeneralDrillOptions& options, PlayerRecord& record);

}  // namespace ovanta
