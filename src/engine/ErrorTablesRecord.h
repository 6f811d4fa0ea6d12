#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/RecordCodec.h"

namespace ovanta {

// The play checker's error tables of one player: record n of errs.dat belongs to player n.
// Twelve 10 x 10 tables of int16, then a text no one reads (kept as read).
struct ErrorTablesRecord {
    static constexpr std::size_t kSize = 2800;
    static constexpr std::size_t kTableCount = 12;
    static constexpr std::size_t kCells = 100;

    std::array<std::int16_t, kTableCount * kCells> Tables{};
    Reserved<400> Reserved2400;

    // All tables empty; the text stays.
    void Clear() { Tables.fill(0); }

    friend bool operator==(const ErrorTablesRecord&, const ErrorTablesRecord&) = default;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.Tables);
        v(2400, r.Reserved2400);
    }
};

}  // namespace ovanta
