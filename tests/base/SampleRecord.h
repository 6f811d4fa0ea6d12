/*
 * Defines a small test record whose fields sit back to back at explicit byte offsets, from 0 up to
 * the 29 bytes of kSize.
 */
#pragma once

#include "base/RecordCodec.h"

namespace ovanta::testing {

// A record with one field of every kind the codec knows.
struct SampleRecord {
    static constexpr std::size_t kSize = 2 + 4 + 4 + 8 + 3 + 2 + 2 * 2 + 2;
    std::int16_t Small = 0;
    std::int32_t Large = 0;
    float Ratio = 0;
    Money Amount;
    FixedText<3> Code;
    Reserved<2> Spare;
    std::array<std::int16_t, 2> Pair{};
    Bool16 Flag;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        // Each offset is the previous one plus that field's width, so resizing a field shifts all
        // later ones and kSize.
        v(0, r.Small);
        v(2, r.Large);
        v(6, r.Ratio);
        v(10, r.Amount);
        v(18, r.Code);
        v(21, r.Spare);
        v(23, r.Pair);
        v(27, r.Flag);
    }
};

}  // namespace ovanta::testing
