/*
 * Checks the layout of OverUnderRecord, its conversion to and from bytes, and the count rule and
 * starting count derived from it. Bytes are built by hand at fixed offsets, decoded, and encoded
 * again to the same bytes.
 */
#include <gtest/gtest.h>

#include "engine/OverUnderRecord.h"

namespace ovanta {
namespace {

TEST(OverUnderRecord, FieldsTileTheRecord) {
    EXPECT_EQ(CheckRecordLayout<OverUnderRecord>(), "");
}

TEST(OverUnderRecord, BytesRoundTrip) {
    std::vector<std::uint8_t> bytes(OverUnderRecord::kSize, ' ');
    const std::string name = "Level one";
    std::copy(name.begin(), name.end(), bytes.begin());
    // Numbers are stored low byte first, two bytes each; the shift keeps the sign bits of negative
    // values.
    auto put = [&bytes](std::size_t at, std::int16_t v) {
        bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    // Points start at byte 26, so value i sits at 26 + 2i: value 1 is -5 and value 10 is 4.
    for (int i = 0; i <= 10; ++i)
        put(26 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(i == 0 ? 0 : i - 6));
    put(48, 3);
    put(50, -2);
    put(52, -4);
    put(54, -4);
    put(56, 1);
    bytes[58] = 'T';

    const OverUnderRecord r = DecodeRecord<OverUnderRecord>(bytes);
    EXPECT_EQ(r.OverUnderName.Trimmed(), "Level one");
    EXPECT_EQ(r.OverUnderPoints[1], -5);
    EXPECT_EQ(r.OverUnderPoints[10], 4);
    EXPECT_EQ(r.OverThreshold, 3);
    EXPECT_EQ(r.UnderThreshold, -2);
    EXPECT_EQ(r.OverUnderStartCount, -4);
    EXPECT_EQ(r.OverUnderStartStep, -4);
    EXPECT_EQ(r.OverUnderDivisor, 1);
    EXPECT_EQ(r.OverUnderText.Trimmed(), "T");
    EXPECT_EQ(EncodeRecord(r), bytes);
}

TEST(OverUnderRecord, CountRuleAndStartingCount) {
    OverUnderRecord r;
    // Element 0 belongs to no card value, so the 9 in it must come out of the rule as 0.
    r.OverUnderPoints = {9, 1, 1, 0, 0, 0, 0, 0, 0, -1, -1};
    r.OverUnderDivisor = 7;  // damaged: clamped
    r.OverUnderStartCount = -2;
    r.OverUnderStartStep = -3;
    const OverUnderCountRule rule = OverUnderCountRuleOf(r);
    EXPECT_EQ(rule.Points[0], 0);
    EXPECT_EQ(rule.Points[10], -1);
    EXPECT_EQ(rule.CountMode, 2);
    // The clamp also works from below: -1 becomes mode 0, as 7 became 2.
    r.OverUnderDivisor = -1;
    EXPECT_EQ(OverUnderCountRuleOf(r).CountMode, 0);
    EXPECT_EQ(OverUnderStartingCount(r, 1), -2);
    // The start count plus one step for each deck after the first: -2 + 5 * -3 = -17.
    EXPECT_EQ(OverUnderStartingCount(r, 6), -17);
    // -2 + 7 * 32000 = 223,998, which is held at 32,767.
    r.OverUnderStartStep = 32000;
    EXPECT_EQ(OverUnderStartingCount(r, 8), 32767);
}

}  // namespace
}  // namespace ovanta
