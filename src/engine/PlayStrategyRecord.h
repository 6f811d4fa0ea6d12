/*
 * Maps one playing strategy between named members and fixed byte offsets. VisitFields hands a
 * visitor each member together with its offset, so a single list describes the layout for whatever
 * walks the record. The large table of variants is held as one flat array, and VariantCell and
 * SetVariantCell both reach it through VariantIndex, which keeps reads and writes on the same
 * element order. Member types, array sizes and offsets depend on one another and must be changed
 * together.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/FixedText.h"
#include "base/RecordCodec.h"

namespace ovanta {

// One playing strategy: record 1 of "USP" + n + ".dat", 14042 bytes, kept byte for byte.
// Arrays whose range starts above 0 keep index k at [k - a] (InsuranceByDecks [1..8]: d at [d - 1]);
// arrays indexed from 0 keep their index.
struct PlayStrategyRecord {
    static constexpr std::size_t kSize = 14042;
    static constexpr int kVariants = 8;
    static constexpr int kStoredKinds = 7;
    static constexpr int kSide = 11;  // rows and columns 0..10; 10 is stored, never read

    // Element of VariantTables: the first index varies fastest.
    static constexpr std::size_t VariantIndex(int variant, int storedKind, int column, int row) {
        // Variant 2, kind 3, column 4, row 5 gives 2 + 8 * 3 + 56 * (4 + 11 * 5) = 3330, which is
        // byte 30 + 2 * 3330 = 6690 of the record. The highest cell, 7, 6, 10, 10, gives 6775, the
        // last element. Nothing checks the ranges: column 11 of row 0 would silently address
        // column 0 of row 1.
        return static_cast<std::size_t>(variant + kVariants * storedKind +
                                        kVariants * kStoredKinds * (column + kSide * row));
    }
    std::int16_t VariantCell(int variant, int storedKind, int column, int row) const {
        return VariantTables[VariantIndex(variant, storedKind, column, row)];
    }
    void SetVariantCell(int variant, int storedKind, int column, int row, std::int16_t value) {
        VariantTables[VariantIndex(variant, storedKind, column, row)] = value;
    }

    FixedText<30> StrategyName;                                                          // 0
    // 8 * 7 * 11 * 11 = 6776 values of two bytes fill 13552 bytes, so the next field starts at 30
    // + 13552 = 13582. A change to any of these dimensions shifts every later offset.
    std::array<std::int16_t, kVariants * kStoredKinds * kSide * kSide> VariantTables{};  // 30
    // In tenths, a tag of 1 is stored as 10 and a tag of -0.5 as -5.
    std::array<std::int16_t, 11> TagValues{};                               // 13582: [0..10], tenths
    std::int16_t InsuranceRule = 0;                                         // 13604
    std::int16_t InsuranceShoe = 0;                                         // 13606: versions below 3
    std::array<std::int16_t, kVariants * kStoredKinds> VariantEditState{};  // 13608
    std::array<std::int16_t, 5> VariantPresent{};                           // 13720
    std::int16_t ConversionUnit = 0;                                        // 13730
    std::int16_t VariantDeckSplit = 0;                                      // 13732
    Reserved<2> Reserved13734;                                              // 13734
    std::int16_t RecordVersion = 0;                                         // 13736
    std::int16_t StartCountOneDeck = 0;                                     // 13738
    // Six decks are at [5], byte 13740 + 2 * 5 = 13750.
    std::array<std::int16_t, 8> InsuranceByDecks{};                         // 13740: [1..8] at [d - 1]
    std::int16_t StartCountStep = 0;                                        // 13756
    Reserved<2> Reserved13758;                                              // 13758
    std::array<std::int16_t, 10> InsuranceByHand{};                         // 13760
    std::array<std::int16_t, 11> SecondTagValues{};                         // 13780
    std::array<std::int16_t, 8> StartCounts{};                              // 13802: d decks at [d - 1]
    std::int16_t StartCountsFilled = 0;                                     // 13818
    std::int16_t SeparateColourTags = 0;                                    // 13820
    std::int16_t HalfPointSupport = 0;                                      // 13822
    std::array<std::int16_t, 8> DepthStrategyNumbers{};                     // 13824
    std::array<std::int16_t, 8> DepthStartCards{};                          // 13840
    std::int16_t DepthSetActive = 0;                                        // 13856
    std::int16_t MultiParameter = 0;                                        // 13858
    std::array<std::int16_t, 11> SideCountCards{};                          // 13860
    // The 40 values are 8 deck counts for each g from 0 to 4. Six decks with g = 2 are at 5 + 8 *
    // 2 = 21, byte 13882 + 42 = 13924.
    std::array<std::int16_t, 40> GroupIndexTable{};                         // 13882: (d - 1) + 8 * g
    FixedText<80> StrategyText;                                             // 13962

    // Self may be a const or a plain record, so the same list serves visitors that read the
    // members and visitors that fill them. The reserved fields are visited too; leaving one out
    // would lose its bytes.
    template <typename Self, typename Visitor>
    static void VisitFields(Self& r, Visitor&& v) {
        v(0, r.StrategyName);
        v(30, r.VariantTables);
        v(13582, r.TagValues);
        v(13604, r.InsuranceRule);
        v(13606, r.InsuranceShoe);
        v(13608, r.VariantEditState);
        v(13720, r.VariantPresent);
        v(13730, r.ConversionUnit);
        v(13732, r.VariantDeckSplit);
        v(13734, r.Reserved13734);
        v(13736, r.RecordVersion);
        v(13738, r.StartCountOneDeck);
        v(13740, r.InsuranceByDecks);
        v(13756, r.StartCountStep);
        v(13758, r.Reserved13758);
        v(13760, r.InsuranceByHand);
        v(13780, r.SecondTagValues);
        v(13802, r.StartCounts);
        v(13818, r.StartCountsFilled);
        v(13820, r.SeparateColourTags);
        v(13822, r.HalfPointSupport);
        v(13824, r.DepthStrategyNumbers);
        v(13840, r.DepthStartCards);
        v(13856, r.DepthSetActive);
        v(13858, r.MultiParameter);
        v(13860, r.SideCountCards);
        v(13882, r.GroupIndexTable);
        // The 80 bytes from 13962 end at 14042, equal to kSize. The fields follow one another
        // without a gap, so each offset is the previous one plus the size of the previous field.
        v(13962, r.StrategyText);
    }

    // Compares every member, the reserved ones included.
    friend bool operator==(const PlayStrategyRecord&, const PlayStrategyRecord&) = default;
};

}  // namespace ovanta
