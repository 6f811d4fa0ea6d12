#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/FixedText.h"
#include "base/RecordCodec.h"

namespace ovanta {

// A count-by-inference strategy: record 1 of "USC" + m + ".dat", 1002 bytes.
// No decision reads its tables; the strategy lists show its name.
struct CountInferenceRecord {
    static constexpr std::size_t kSize = 1002;

    std::array<std::int16_t, 80> InferenceByHand{};   // 0: seven per up card 1..10
    std::array<std::int16_t, 200> InferenceByCard{};  // 160: twenty per up card 1..10
    std::int16_t InferenceMode = 0;                   // 560: 0, 1 or 2
    FixedText<40> InferenceName;                      // 562
    FixedText<400> InferenceText;                     // 602

    template <typename Self, typename Visitor>
    static void VisitFields(Self& r, Visitor&& v) {
        v(0, r.InferenceByHand);
        v(160, r.InferenceByCard);
        v(560, r.InferenceMode);
        v(562, r.InferenceName);
        v(602, r.InferenceText);
    }

    friend bool operator==(const CountInferenceRecord&, const CountInferenceRecord&) = default;
};

}  // namespace ovanta
