#pragma once

#include <cstddef>
#include <cstdint>

#include "base/FixedText.h"
#include "base/RecordCodec.h"

namespace ovanta {

// Record 1 of names.dat: the last player started and the file-wide counters of user file numbers.
// Only the first 252 bytes of the 8780-byte slot are used. Reserved bytes are ReservedOOO by
// offset and are written back as read.
struct NamesHeaderRecord {
    static constexpr std::size_t kSize = 252;

    FixedText<30> LastPlayerName;              // 0: blank in a new file
    Reserved<118> Reserved30;                  // 30: blanks in a new file
    Reserved<2> Reserved148;                   // 148
    Reserved<2> Reserved150;                   // 150: int16 300 in a new file
    Reserved<4> Reserved152;                   // 152
    Reserved<4> Reserved156;                   // 156
    Reserved<4> Reserved160;                   // 160
    std::int16_t SettingsHeaderWord = 0;       // 164
    std::int32_t LastUserStrategyNumber = 0;   // 166: "USP" + n + ".dat"
    std::int32_t LastTestScriptNumber = 0;     // 170: "UST" + n + ".dat"
    std::int32_t LastBetStrategyNumber = 0;    // 174: "dazazu" + n + ".ov"
    std::int32_t LastShuffleNumber = 0;        // 178: "USH" + n + ".dat"
    Reserved<4> Reserved182;                   // 182
    std::int32_t LastMultiStrategyNumber = 0;  // 186
    std::int16_t ShufflesConverted = 0;        // 190
    Reserved<60> Reserved192;                  // 192

    friend bool operator==(const NamesHeaderRecord&, const NamesHeaderRecord&) = default;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.LastPlayerName);
        v(30, r.Reserved30);
        v(148, r.Reserved148);
        v(150, r.Reserved150);
        v(152, r.Reserved152);
        v(156, r.Reserved156);
        v(160, r.Reserved160);
        v(164, r.SettingsHeaderWord);
        v(166, r.LastUserStrategyNumber);
        v(170, r.LastTestScriptNumber);
        v(174, r.LastBetStrategyNumber);
        v(178, r.LastShuffleNumber);
        v(182, r.Reserved182);
        v(186, r.LastMultiStrategyNumber);
        v(190, r.ShufflesConverted);
        v(192, r.Reserved192);
    }
};

}  // namespace ovanta
