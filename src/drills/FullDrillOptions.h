#pragma once

#include <array>
#include <cstdint>

#include "engine/PlayerRecord.h"

namespace ovanta {

// The full-table drills' "Hands" group.
enum class FullHands { Full = 0, Starting = 1, Scattered = 2 };

// The full-table drills' sub-drills (the "Drills" button's index).
inline constexpr int kFullAcesLeft = 1;
inline constexpr int kFullAcesDealt = 2;
inline constexpr int kFullRunningCount = 3;
inline constexpr int kFullAceInsureDelta = 7;
inline constexpr int kFullTenSideCount = 8;
inline constexpr int kFullOtherSideDealt = 9;
inline constexpr int kFullOverUnder = 10;
inline constexpr int kFullTwoTables = 11;
// The buttons of the page, top to bottom.
inline constexpr std::array<int, 8> kFullDrillButtons = {3, 1, 2, 7, 8, 10, 9, 11};

// The full-table drills' option page as values.
struct FullDrillOptions {
    int Hands = 0;  // FullHands
    int Bias = 0;   // 0 "None", 1 "Negative", 2 "Positive"
    bool TwoCounts = false;
    int Drill = kFullAcesLeft;
    int Accuracy = 0;   // 0 "Exact", 1 one off, 2 two off
    int DealUntil = 0;  // 0 "End", 1 "1 Card", 2 "2 Cards"
    int TimerMode = 0;  // 0 "Auto", 1 "Count Down", 2 "Count Up"
    // "Other Side Cards" by rank 1, 2, 7, 8, 9: never stored.
    std::array<bool, 10> SideCards{};
    int FlashSpeed = 50;    // tenths of a second, 1..400
    int Decks = 4;          // 1..8
    int TestSpeed = 60;     // 5..400
    int ScatterCount = 10;  // 5..20

    bool operator==(const FullDrillOptions&) const = default;
};

// The 24-bit option word, first control pushed in the highest bit.
std::int32_t PackFullOptions(const FullDrillOptions& options);
// A set bit chooses its button, the later one of a group wins; a group without a bit keeps base.
FullDrillOptions UnpackFullOptions(std::int32_t word, FullDrillOptions base = {});

// The page from the player's record, every plain field clamped to its control (0 = default).
FullDrillOptions LoadFullOptions(const PlayerRecord& record);
void StoreFullOptions(const FullDrillOptions& options, PlayerRecord& record);

}  // namespace ovanta
