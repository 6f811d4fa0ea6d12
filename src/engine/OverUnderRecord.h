#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/RecordCodec.h"
#include "engine/CountState.h"

namespace ovanta {

// One Over/Under 13 strategy, a 158-byte record of ou.dat: record 1 the strategy in use, 2 to 4
// the fixed presets, 5 to 7 the user presets.
struct OverUnderRecord {
    static constexpr std::size_t kSize = 158;
    static constexpr int kInUse = 1;
    static constexpr int kFirstPreset = 2;
    static constexpr int kFirstUserPreset = 5;
    static constexpr int kRecords = 7;

    FixedText<26> OverUnderName;
    std::array<std::int16_t, 11> OverUnderPoints{};  // [1] ace .. [10] tens; [0] unused
    std::int16_t OverThreshold = 0;
    std::int16_t UnderThreshold = 0;
    std::int16_t OverUnderStartCount = 0;  // at the start of a one-deck shoe
    std::int16_t OverUnderStartStep = 0;   // added for each deck beyond the first
    std::int16_t OverUnderDivisor = 0;     // 0 half decks remaining, 1 decks remaining, 2 none
    FixedText<100> OverUnderText;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.OverUnderName);
        v(26, r.OverUnderPoints);
        v(48, r.OverThreshold);
        v(50, r.UnderThreshold);
        v(52, r.OverUnderStartCount);
        v(54, r.OverUnderStartStep);
        v(56, r.OverUnderDivisor);
        v(58, r.OverUnderText);
    }
};

// The text is the last field, at 58.
static_assert(58 + codec::EncodedSizeOf<decltype(OverUnderRecord::OverUnderText)>::value ==
              OverUnderRecord::kSize);

// A divisor from the file outside 0..2 is taken as the nearest valid one.
std::int16_t ClampOverUnderDivisor(std::int16_t divisor);

// The count's copy of the record's points and divisor.
OverUnderCountRule OverUnderCountRuleOf(const OverUnderRecord& record);

// The over/under count at the start of a shoe of `decks` decks.
std::int16_t OverUnderStartingCount(const OverUnderCountRule& rule, int decks);
std::int16_t OverUnderStartingCount(const OverUnderRecord& record, int decks);

}  // namespace ovanta
