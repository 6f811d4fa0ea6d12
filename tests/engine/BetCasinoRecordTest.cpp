/*
 * Pins the byte layout of the betting strategy and casino records. Values are placed at known
 * offsets in a buffer, decoded into fields and compared one by one; the record is then encoded
 * again and must give back the same buffer. That last comparison also covers reserved bytes and
 * others that have no field check of their own. A generated pattern repeats the round trip with no
 * byte left at a uniform filler.
 */
#include <gtest/gtest.h>

#include "BetCasinoTestFiles.h"
#include "engine/BetStrategyRecord.h"
#include "engine/CasinoRecord.h"

namespace ovanta {
namespace {

using testing::PutInt16;
using testing::PutText;

// Every byte differs from its neighbours, so a field read from the wrong place or a byte left out
// on the way back shows.
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // The bytes run 3, 10, 17 and so on, modulo 256. As 7 is odd, all 256 values come up before
    // the sequence repeats.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
    return bytes;
}

TEST(BetStrategyRecord, FieldsTileTheRecord) {
    EXPECT_EQ(CheckRecordLayout<BetStrategyRecord>(), "");
    EXPECT_EQ(CheckRecordLayout<CasinoRecord>(), "");
}

TEST(BetStrategyRecord, ReadsHandMadeBytesAndWritesThemBack) {
    std::vector<std::uint8_t> bytes(BetStrategyRecord::kSize, 0);
    PutText(bytes, 0, "Ramp 1-8    ");
    // The rest of this name stays zero bytes, while the short name above is padded with blanks to
    // its full 12; Trimmed must cope with both.
    PutText(bytes, 12, "Hi-Lo ramp");
    bytes[38] = 0x5A;  // reserved
    PutInt16(bytes, 39, 5);
    PutInt16(bytes, 41, 2);
    PutInt16(bytes, 43, 3);
    PutInt16(bytes, 45, 4);
    // A negative value shows that the sign survives decoding.
    PutInt16(bytes, 51, -7);
    bytes[53] = 0x11;
    bytes[54] = 0x22;                                // reserved
    PutInt16(bytes, 55 + 2 * 7, 1);                  // LastHandRules[7]
    bytes[80] = 0x33;                                // reserved block at 79
    // A cell lies at 103 + 2 x (row + 22 x previous bet), so the row moves fastest. With 51
    // previous bets the first table takes 2 x 22 x 51 = 2244 bytes, and the second starts at 103 +
    // 2244 = 2347.
    PutInt16(bytes, 103 + 2 * 1, 4);                 // first table, row 1, previous bet 0
    PutInt16(bytes, 103 + 2 * 22, 1002);             // first table, row 0, previous bet 1
    PutInt16(bytes, 2347 + 2 * (21 + 22 * 50), -3);  // second table, last cell
    PutInt16(bytes, 4591, 9);
    // No field check below looks at these three bytes; the final comparison of the whole buffer
    // does.
    bytes[4595] = 0x44;
    bytes[4694] = 0x55;
    bytes[4704] = 0x66;
    PutInt16(bytes, 4701, -1);
    PutInt16(bytes, 4709, 1);
    PutInt16(bytes, 4711 + 2 * 5, 123);
    PutInt16(bytes, 4727 + 2 * 3, 200);
    PutInt16(bytes, 4745, -2);
    PutText(bytes, 4747 + 256, "end.");

    const auto r = DecodeRecord<BetStrategyRecord>(bytes);
    EXPECT_EQ(r.BetShortName.Trimmed(), "Ramp 1-8");
    EXPECT_EQ(r.BetName.Trimmed(), "Hi-Lo ramp");
    EXPECT_EQ(r.ShuffleBetUnits, 5);
    EXPECT_EQ(r.ShuffleBetHands, 2);
    EXPECT_EQ(r.SpotsNeeded, 3);
    EXPECT_EQ(r.StartPlayRule, 4);
    EXPECT_EQ(r.StopPlayValue, -7);
    EXPECT_EQ(r.LastHandRules[7], 1);
    // In memory the previous bet is the first index and the row the second, the same order as in
    // the file.
    EXPECT_EQ(r.BetTableFirst[0][1], 4);
    EXPECT_EQ(r.BetTableFirst[1][0], 1002);
    EXPECT_EQ(r.BetTableSecond[50][21], -3);
    EXPECT_EQ(r.CountRowOffset, 9);
    EXPECT_EQ(r.ResetAfterShuffle, -1);
    EXPECT_EQ(r.MultiStrategySet, 1);
    EXPECT_EQ(r.SubStrategyNumbers[5], 123);
    EXPECT_EQ(r.SubStartCards[3], 200);
    EXPECT_EQ(r.CountRangeStart, -2);
    // The text field is 260 characters long, so these four are its last and prove that its end is
    // reached.
    EXPECT_EQ(r.BetText.Raw().substr(256), "end.");
    EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST(CasinoRecord, ReadsHandMadeBytesAndWritesThemBack) {
    // Filled with blanks, so the text fields are padded the way Trimmed expects.
    std::vector<std::uint8_t> bytes(CasinoRecord::kSize, ' ');
    PutText(bytes, 0, "Silver Mesa");
    bytes[31] = 0x01;  // reserved text
    PutText(bytes, 60, "Reno, Nevada");
    PutText(bytes, 95, "g");
    PutInt16(bytes, 96, 5123);
    PutInt16(bytes, 98, 88);
    // The rule flags take one character each from offset 100, so flag 99 lies at 199.
    PutText(bytes, 100, "YN");
    PutText(bytes, 100 + 99, "Y");
    PutInt16(bytes, 300, 5);
    PutInt16(bytes, 302, 500);
    PutInt16(bytes, 304, 6);
    PutInt16(bytes, 306, 12);
    PutInt16(bytes, 308, -1);
    // This value and the byte at 355 are checked by the round trip alone.
    PutInt16(bytes, 310, 0x1234);
    bytes[355] = 0xFE;

    const auto r = DecodeRecord<CasinoRecord>(bytes);
    EXPECT_EQ(r.CasinoTitle.Trimmed(), "Silver Mesa");
    EXPECT_EQ(r.CasinoCity.Trimmed(), "Reno, Nevada");
    EXPECT_EQ(r.PenetrationClass.At(0), 'g');
    EXPECT_EQ(r.MapX, 5123);
    EXPECT_EQ(r.MapY, 88);
    EXPECT_TRUE(r.RuleOn(0));
    EXPECT_FALSE(r.RuleOn(1));
    EXPECT_TRUE(r.RuleOn(99));
    // Flag 200 would lie at 100 + 200 = 300, where LowLimit starts, so an index past the flags
    // must answer false.
    EXPECT_FALSE(r.RuleOn(200));
    EXPECT_EQ(r.LowLimit, 5);
    EXPECT_EQ(r.HighLimit, 500);
    EXPECT_EQ(r.CasinoDecks, 6);
    EXPECT_EQ(r.CasinoTables, 12);
    EXPECT_EQ(EncodeRecord(r), bytes);
}

// The pattern puts control and high bytes into text fields and odd values into numbers; decoding
// and encoding must not tidy them up.
TEST(BetCasinoRecords, EveryByteRoundTrips) {
    const auto bet = Pattern(BetStrategyRecord::kSize);
    EXPECT_EQ(EncodeRecord(DecodeRecord<BetStrategyRecord>(bet)), bet);
    const auto casino = Pattern(CasinoRecord::kSize);
    EXPECT_EQ(EncodeRecord(DecodeRecord<CasinoRecord>(casino)), casino);
}

}  // namespace
}  // namespace ovanta
