#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/PlayerRecord.h"

namespace ovanta {

// The chip drill's option page as values.
struct ChipDrillOptions {
    std::array<bool, 7> Sizes{};  // [1..6]: "$1" .. "$1,000"
    int TimerMode = 0;            // 0 "Auto", 1 "Count Down", 2 "Count Up"
    int Testing = 0;              // 0 "Warn on Error", 1 "Errors at end", 2 "No tests (quick drill)"
    bool Mixed = false;
    int TestCount = 50;  // questions per run
    int Speed = 50;      // tenths of a second in Auto, alarm seconds otherwise
    std::int32_t TopEnd = 0;
    std::int32_t Tolerance = 0;  // percent
    int MaxHeight = 12;          // 1..30

    bool AnySize() const;
    bool operator==(const ChipDrillOptions&) const = default;
};

inline constexpr int kChipMaxHeightLimit = 30;
inline constexpr std::array<int, 7> kChipValues = {0, 1, 5, 25, 100, 500, 1000};

// 13 bits: "$1" in bit 12 down to "Mixed Chips" in bit 0.
std::int32_t PackChipOptions(const ChipDrillOptions& options);
// A word of 0 gives the page of a new player; a clear bit leaves the page's design state.
ChipDrillOptions UnpackChipOptions(std::int32_t word);

ChipDrillOptions LoadChipOptions(const PlayerRecord& record);
void StoreChipOptions(const ChipDrillOptions& options, PlayerRecord& record);
int ChipSpeedInRange(int speed, int timerMode);

// A typed setting: a number rounded half to even and clamped into its field; none for text that
// is not a number (the field keeps its value).
std::optional<std::int16_t> TypedSetting16(std::string_view text);
std::optional<std::int32_t> TypedSetting32(std::string_view text);

// One chip of a question: its top-left corner, face (1..6) and layer (0 the top face).
struct ChipPlacement {
    int X = 0;
    int Y = 0;
    int Face = 1;
    int Layer = 0;
};

struct ChipPicture {
    int Width = 0;
    int Height = 0;
    int ChipWidth = 66;
    int ChipHeight = 50;
    int ChipStep = 6;
};

struct ChipQuestion {
    std::vector<ChipPlacement> Chips;
    std::int64_t Total = 0;
    bool Impossible = false;  // 200 passes drew fewer than 10 chips
};

// Random stacks of the checked sizes until at least 10 chips lie in the picture.
ChipQuestion DrawChipQuestion(const ChipDrillOptions& options, const ChipPicture& picture,
                              RandomEngine& random);

enum class ChipVerdict { Right, Near, Wrong };

// An answer: exact, or within the tolerance (both bounds strict); text that is no number, or a
// number beyond 32 bits, is wrong.
ChipVerdict JudgeChipAnswer(std::string_view text, std::int64_t total, std::int32_t tolerance);

}  // namespace ovanta
