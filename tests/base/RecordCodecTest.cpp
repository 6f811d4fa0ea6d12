/*
 * Checks the conversion between a record struct and its fixed-length bytes. A record states its
 * length in kSize and names its fields with their offsets in VisitFields. Numbers are stored low
 * byte first, and content without a plain meaning, such as reserved bytes or an odd boolean, must
 * come back unchanged after decoding and encoding.
 */
#include <gtest/gtest.h>

#include "base/RecordCodec.h"
#include "base/SampleRecord.h"

namespace ovanta {
namespace {

using testing::SampleRecord;

// A layout that is wrong on purpose: A fills bytes 0 and 1 and B bytes 3 to 6, so byte 2 belongs
// to no field and B runs past a length of 6.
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
                                             0x00, 0x00, 0x00, 0x00,  // 10000 = 1.0000
                                             'Y',  ' ',  0,           // text
                                             0xAA, 0xBB,              // reserved
                                             0x05, 0x00, 0x00, 0x80,  // 5, -32768
                                             0xFF, 0xFF};             // true
    const auto r = DecodeRecord<SampleRecord>(bytes);
    EXPECT_EQ(r.Small, -2);
    EXPECT_EQ(r.Large, 0x04030201);
    EXPECT_FLOAT_EQ(r.Ratio, 1.5F);
    EXPECT_EQ(r.Amount, Money::FromWhole(1));
    EXPECT_EQ(r.Code.Raw(), std::string("Y \0", 3));
    EXPECT_EQ(r.Spare.bytes, (std::array<std::uint8_t, 2>{0xAA, 0xBB}));
    EXPECT_EQ(r.Pair[1], -32768);
    EXPECT_TRUE(r.Flag.Get());
    EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST(RecordCodec, NegativeMoneyAndBooleansEncode) {
    SampleRecord r;
    r.Amount = Money::FromCents(-150);  // -15000
    r.Flag = true;
    const auto bytes = EncodeRecord(r);
    // Bytes 10 to 17 hold Amount. -15000 ends in C568 in two's complement, so 68 comes first and
    // the sign fills the rest with FF.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 10, bytes.begin() + 18),
              (std::vector<std::uint8_t>{0x68, 0xC5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // A true set by code is stored as the 16-bit value -1.
    EXPECT_EQ(bytes[27], 0xFF);
    EXPECT_EQ(bytes[28], 0xFF);
    r.Flag = false;
    EXPECT_EQ(EncodeRecord(r)[27], 0x00);
}

TEST(RecordCodec, OddBooleanValuesReadAsTrueAndRoundTrip) {
    std::vector<std::uint8_t> bytes(SampleRecord::kSize, 0);
    bytes[27] = 0x01;  // 1 rather than -1
    const auto r = DecodeRecord<SampleRecord>(bytes);
    EXPECT_TRUE(r.Flag.Get());
    EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST(RecordCodec, LayoutCheckFindsGapsAndShortRecords) {
    EXPECT_EQ(CheckRecordLayout<SampleRecord>(), "");
    EXPECT_NE(CheckRecordLayout<BrokenRecord>(), "");
}

TEST(RecordCodec, ShortInputDecodesToEmptyRecord) {
    // With FF in all five bytes a partial decode would give -1 in Small; the 0 below shows that
    // short input is not decoded in part.
    const std::vector<std::uint8_t> bytes(5, 0xFF);
    const auto r = DecodeRecord<SampleRecord>(bytes);
    EXPECT_EQ(r.Small, 0);
    EXPECT_FALSE(r.Flag.Get());
    std::vector<std::uint8_t> shortOut(5, 0x11);
    EncodeRecord(r, std::span<std::uint8_t>(shortOut));
    EXPECT_EQ(shortOut, std::vector<std::uint8_t>(5, 0x11));  // too small: left alone
}

}  // namespace
}  // namespace ovanta
