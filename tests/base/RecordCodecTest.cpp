#include <gtest/gtest.h>

#include "base/RecordCodec.h"

namespace ovanta {
namespace {

struct SampleRecord {
    static constexpr std::size_t kSize = 2 + 4 + 4 + 8 + 3 + 2 + 2 * 2;
    std::int16_t Small = 0;
    std::int32_t Large = 0;
    float Ratio = 0;
    Money Amount;
    FixedText<3> Code;
    Reserved<2> Spare;
    std::array<std::int16_t, 2> Pair{};

    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.Small);
        v(2, r.Large);
        v(6, r.Ratio);
        v(10, r.Amount);
        v(18, r.Code);
        v(21, r.Spare);
        v(23, r.Pair);
    }
};

struct BrokenRecord {
    static constexpr std::size_t kSize = 6;
    std::int16_t A = 0;
    std::int32_t B = 0;
    template <typename Self, typename V>
    static void VisitFields(Self& r, V&& v) {
        v(0, r.A);
        v(3, r.B);
    }
};

TEST(RecordCodec, DecodesLittleEndianFieldsAtTheirOffsets) {
    const std::vector<std::uint8_t> bytes = {0xFE, 0xFF,              // -2
                                             0x01, 0x02, 0x03, 0x04,  // 0x04030201
                                             0x00, 0x00, 0xC0, 0x3F,  // 1.5f
                                             0x10, 0x27, 0x00, 0x00,
                                             0x00, 0x00, 0x00, 0x00,   // 10000 = 1.0000
                                             'Y',  ' ',  0,            // text
                                             0xAA, 0xBB,               // reserved
                                             0x05, 0x00, 0x00, 0x80};  // 5, -32768
    const auto r = DecodeRecord<SampleRecord>(bytes);
    EXPECT_EQ(r.Small, -2);
    EXPECT_EQ(r.Large, 0x04030201);
    EXPECT_FLOAT_EQ(r.Ratio, 1.5F);
    EXPECT_EQ(r.Amount, Money::FromWhole(1));
    EXPECT_EQ(r.Code.Raw(), std::string("Y \0", 3));
    EXPECT_EQ(r.Pair[1], -32768);
    EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST(RecordCodec, LayoutCheckFindsGapsAndShortRecords) {
    EXPECT_EQ(CheckRecordLayout<SampleRecord>(), "");
    EXPECT_NE(CheckRecordLayout<BrokenRecord>(), "");
}

TEST(RecordCodec, ShortInputDecodesToEmptyRecord) {
    const std::vector<std::uint8_t> bytes(5, 0xFF);
    const auto r = DecodeRecord<SampleRecord>(bytes);
    EXPECT_EQ(r.Small, 0);
}

}  // namespace
}  // namespace ovanta
