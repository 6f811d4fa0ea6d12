/*
 * Describes how one casino table game lies in its fixed-size record, with VisitFields tying each
 * member to its byte offset for the record codec.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/RecordCodec.h"

namespace ovanta {

// One table game of one casino: a 356-byte record of the casino data base file.
struct CasinoRecord {
    static constexpr std::size_t kSize = 356;
    static constexpr int kRuleFlagCount = 200;

    FixedText<30> CasinoTitle;
    Reserved<30> Reserved30;
    FixedText<35> CasinoCity;
    FixedText<1> PenetrationClass;
    std::int16_t MapX = 0;  // CasinoRegion * 1000 + map x / 2
    std::int16_t MapY = 0;  // map y / 2
    FixedText<kRuleFlagCount> CasinoRuleFlags;
    std::int16_t LowLimit = 0;
    std::int16_t HighLimit = 0;
    std::int16_t CasinoDecks = 0;
    std::int16_t CasinoTables = 0;
    Reserved<2> Reserved308;
    Reserved<2> Reserved310;
    Reserved<44> Reserved312;

    // Only a capital 'Y' turns a rule on; a number outside the flags reads as off instead of
    // indexing past them.
    bool RuleOn(int n) const { return n >= 0 && n < kRuleFlagCount && CasinoRuleFlags.At(n) == 'Y'; }

    // Each offset is the previous one plus that field's size, and the last ends at 312 + 44 = 356,
    // kSize. Resizing a field moves all that follow and breaks existing files.
    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.CasinoTitle);
        v(30, r.Reserved30);
        v(60, r.CasinoCity);
        v(95, r.PenetrationClass);
        v(96, r.MapX);
        v(98, r.MapY);
        v(100, r.CasinoRuleFlags);
        v(300, r.LowLimit);
        v(302, r.HighLimit);
        v(304, r.CasinoDecks);
        v(306, r.CasinoTables);
        v(308, r.Reserved308);
        v(310, r.Reserved310);
        v(312, r.Reserved312);
    }
};

}  // namespace ovanta
