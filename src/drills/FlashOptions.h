#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ErrorTablesRecord.h"
#include "engine/PlayerRecord.h"
#include "engine/StrategyMaskRecord.h"
#include "engine/StrategyState.h"

namespace ovanta {

// The "Hands" buttons, by control index.
enum FlashHands : int {
    kHandsDefault = 0,
    kHandsPlayErrors = 1,
    kHandsMask = 2,
    kHandsIllustrious = 3,
    kHandsDrillErrors = 4,
    kHandsBothErrors = 5,
    kHandsIndexes = 6,
};

// The "Count" buttons.
enum FlashCount : int { kCountZero = 0, kCountRandom = 1, kCountSetTo = 2, kCountIndexTest = 3 };

// The "Situations" boxes, by control index.
enum FlashBox : int {
    kBoxHardDouble = 0,
    kBoxSoftDouble = 1,
    kBoxSplits = 2,
    kBoxHardHitStand = 3,
    kBoxSurrender = 4,
    kBoxSoftHitStand = 5,
};

// Kinds of a situation in the list (the drill's own numbering, not TableKind).
enum FlashKind : int {
    kFlashHardHitStand = 0,
    kFlashSplit = 1,
    kFlashSoftHitStand = 2,
    kFlashHardDouble = 3,
    kFlashSoftDouble = 4,
    kFlashSurrender = 5,
};

// The flash card drill's option page as values.
struct FlashDrillOptions {
    bool Gorilla = false;
    int Hands = kHandsDefault;
    int Count = kCountZero;
    std::array<bool, 6> Situations{true, true, true, true, true, true};
    int TimerMode = 0;  // 0 "Auto", 1 "Count Down", 2 "Count Up"
    int Cards = 0;      // 0 "Two" .. 3 "Two to Five"
    int Testing = 0;    // 0 "Warn on Error", 1 "Errors at end", 2 "No tests (quick drill)"
    int SetCount = 0;   // "Set to:", -100..100
    int Rounds = 50;    // situations in a run
    int Decks = 4;      // 1..8
    int Speed = 50;     // tenths of a second in Auto, alarm seconds otherwise

    bool AnySituation() const;
    bool ErrorSet() const {
        return Hands == kHandsPlayErrors || Hands == kHandsDrillErrors || Hands == kHandsBothErrors;
    }
    bool operator==(const FlashDrillOptions&) const = default;
};

inline constexpr int kFlashSpeedAutoLow = 5;
inline constexpr int kFlashSpeedAutoHigh = 100;
inline constexpr int kFlashAlarmLow = 10;
inline constexpr int kFlashAlarmHigh = 1000;
inline constexpr int kFlashSetLimit = 100;

// 28 bits, "Gorilla Mode" in bit 27 down to "No tests (quick drill)" in bit 0.
std::int32_t PackFlashOptions(const FlashDrillOptions& options);
// A word of 0 gives the page of a new player; bits 28 to 31 are ignored. A set bit chooses its
// button (the later of a group wins); a clear bit leaves the page's design state.
FlashDrillOptions UnpackFlashOptions(std::int32_t word);

// The page from the record, every setting brought within its control first.
FlashDrillOptions LoadFlashOptions(const PlayerRecord& record);
void StoreFlashOptions(const FlashDrillOptions& options, PlayerRecord& record);
// The speed bar's range in a timer mode.
int FlashSpeedInRange(int speed, int timerMode);

// The step text of a test script step: the chosen "Hands" caption, "(click below)" removed.
std::string FlashStepText(int hands);

// One entry of the list a run draws from: up-card row x 256 + hand code, and its kind.
struct FlashSituation {
    std::int16_t Code = 0;
    std::int16_t Kind = 0;
    bool operator==(const FlashSituation&) const = default;
};

inline constexpr std::size_t kFlashListCapacity = 551;

std::vector<FlashSituation> DefaultFlashHands();
std::vector<FlashSituation> IllustriousHands();

// What the launch builds from; empty Message means the list is usable.
struct FlashListSources {
    const StrategyMaskRecord* DrillCells = nullptr;
    const IndexTableSet* Indexes = nullptr;
    const ErrorTablesRecord* Errors = nullptr;
};

struct FlashListResult {
    std::vector<FlashSituation> List;
    std::string Message;
};

FlashListResult BuildFlashList(const FlashDrillOptions& options, const FlashListSources& sources);

// The statistics row of a run: the one box checked, 6 for two or more, -1 for none.
int FlashSubDrill(const std::array<bool, 6>& situations);

}  // namespace ovanta
