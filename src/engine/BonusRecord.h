#pragma once

#include <cstddef>

#include "base/RecordCodec.h"

namespace ovanta {

// One player's custom bonus rules: record n of bonuses.dat belongs to player n; record 1 of
// bon.dat holds the defaults a new player copies. The start-up only copies it whole, so it is
// kept as its bytes until the settlement reads its fields.
struct BonusRecord {
    static constexpr std::size_t kSize = 7304;

    Reserved<kSize> Bytes;

    friend bool operator==(const BonusRecord&, const BonusRecord&) = default;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.Bytes);
    }
};

}  // namespace ovanta
