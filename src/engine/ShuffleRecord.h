#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/RecordCodec.h"

namespace ovanta {

// One shuffle, record 1 of "USH<n>.dat": a Start step in slot 1, executable steps in slots 2..77,
// the engine's scratch step in slot 78, slots 79..200 carried as stored.
struct ShuffleRecord {
    static constexpr std::size_t kSize = 6080;
    static constexpr int kSlots = 200;
    static constexpr int kFirstStep = 2;
    static constexpr int kLastStep = 77;
    static constexpr int kScratchStep = 78;
    using Steps = std::array<std::int16_t, kSlots>;

    FixedText<80> LegacyText;
    Steps FromPile{};
    Steps ToPile{};
    Steps ByCards{};
    Steps Amount{};
    Steps GrabPlusMinus{};
    Steps GrabPairs{};
    FixedText<kSlots> StepType;
    Steps PlusMinus{};
    Steps Amount2{};
    Steps KeepGrab{};
    FixedText<50> ShuffleName;
    // Stored column after column, the step fastest: [column 0..4][slot - 1].
    std::array<Steps, 5> RiffleDrop{};
    Reserved<150> ReservedText;

    // Slot s (1..200) of a per-step array.
    static std::int16_t& At(Steps& a, int s) { return a[static_cast<std::size_t>(s - 1)]; }
    static std::int16_t At(const Steps& a, int s) { return a[static_cast<std::size_t>(s - 1)]; }
    char Type(int s) const { return StepType.At(static_cast<std::size_t>(s - 1)); }
    void SetType(int s, char c) { StepType.Set(static_cast<std::size_t>(s - 1), c); }
    std::int16_t Drop(int s, int column) const {
        return RiffleDrop[static_cast<std::size_t>(column)][static_cast<std::size_t>(s - 1)];
    }

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.LegacyText);
        v(80, r.FromPile);
        v(480, r.ToPile);
        v(880, r.ByCards);
        v(1280, r.Amount);
        v(1680, r.GrabPlusMinus);
        v(2080, r.GrabPairs);
        v(2480, r.StepType);
        v(2680, r.PlusMinus);
        v(3080, r.Amount2);
        v(3480, r.KeepGrab);
        v(3880, r.ShuffleName);
        v(3930, r.RiffleDrop);
        v(5930, r.ReservedText);
    }
    friend bool operator==(const ShuffleRecord&, const ShuffleRecord&) = default;
};

// The older 80-step layout of 4696 bytes.
struct ShuffleRecordOld {
    static constexpr std::size_t kSize = 4696;
    static constexpr int kSlots = 80;
    using Steps = std::array<std::int16_t, kSlots>;

    Reserved<16> Dropped0;
    FixedText<80> LegacyText;
    Reserved<80> Dropped96;
    Steps FromPile{};
    Steps ToPile{};
    Steps ByCards{};
    Steps Amount{};
    Steps GrabPlusMinus{};
    Steps GrabPairs{};
    FixedText<kSlots> StepType;
    Steps PlusMinus{};
    Steps Amount2{};
    Steps KeepGrab{};
    Reserved<2000> Dropped1696;
    FixedText<50> ShuffleName;
    std::array<Steps, 5> RiffleDrop{};
    Reserved<150> Dropped4546;

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.Dropped0);
        v(16, r.LegacyText);
        v(96, r.Dropped96);
        v(176, r.FromPile);
        v(336, r.ToPile);
        v(496, r.ByCards);
        v(656, r.Amount);
        v(816, r.GrabPlusMinus);
        v(976, r.GrabPairs);
        v(1136, r.StepType);
        v(1216, r.PlusMinus);
        v(1376, r.Amount2);
        v(1536, r.KeepGrab);
        v(1696, r.Dropped1696);
        v(3696, r.ShuffleName);
        v(3746, r.RiffleDrop);
        v(4546, r.Dropped4546);
    }
};

// The one-line description of slot `step` (1..200) that the step lists show.
std::string DescribeStep(const ShuffleRecord& shuffle, int step);

// The older layout's fields moved into a record that is otherwise zero bytes.
ShuffleRecord ConvertOldShuffle(const ShuffleRecordOld& old);

// A shuffle file's bytes: 6080 decode as they are, 4696 convert; any other length is refused.
std::optional<ShuffleRecord> ReadShuffleBytes(std::span<const std::uint8_t> bytes);

}  // namespace ovanta
