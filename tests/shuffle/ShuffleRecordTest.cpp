/*
 * Pins the byte layout of shuffle records and the text shown for a step. Raw byte vectors are
 * filled at fixed offsets and passed to ReadShuffleBytes, which takes the current length or the
 * old one and returns a current record in both cases; EncodeRecord then turns it back into bytes
 * for comparison. The step texts are checked through a table of small records with one described
 * slot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shuffle/ShuffleRecord.h"

namespace ovanta {
namespace {

// Stores the low byte first, whatever the byte order of the machine. The cast to unsigned comes
// before the shift so that a negative value keeps its bit pattern: -1 becomes ff ff, and 17
// becomes 11 00.
void Put16(std::vector<std::uint8_t>& b, std::size_t offset, std::int16_t v) {
    b[offset] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) & 0xff);
    b[offset + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8);
}

TEST(ShuffleRecord, LayoutsTileTheirRecords) {
    EXPECT_EQ(CheckRecordLayout<ShuffleRecord>(), "");
    EXPECT_EQ(CheckRecordLayout<ShuffleRecordOld>(), "");
}

TEST(ShuffleRecord, BytesDecodeAtTheirOffsetsAndRoundTrip) {
    // Slots count from 1, so slot n of a 16-bit field lies at its start plus 2 * (n - 1):
    // FromPile(5) is at 80 + 8 = 88. A drop column holds 200 steps, which puts Drop(3, 2) at 3930
    // + 2 * 402 = 4734.
    std::vector<std::uint8_t> bytes(ShuffleRecord::kSize);
    Put16(bytes, 1280, 6);                           // Amount(1): decks
    Put16(bytes, 80 + 2 * 4, 2);                     // FromPile(5)
    bytes[2480 + 1] = 'G';                           // StepType(2)
    Put16(bytes, 3930 + 2 * (200 * 2 + 3 - 1), 17);  // RiffleDrop(3, 2): column after column
    Put16(bytes, 3480 + 2 * 199, -1);                // KeepGrab(200)
    std::memcpy(bytes.data() + 3880, "Plain", 5);
    bytes[6079] = 0x5a;  // reserved bytes are kept

    const auto r = ReadShuffleBytes(bytes);
    ASSERT_TRUE(r);
    EXPECT_EQ(ShuffleRecord::At(r->Amount, 1), 6);
    EXPECT_EQ(ShuffleRecord::At(r->FromPile, 5), 2);
    EXPECT_EQ(r->Type(2), 'G');
    EXPECT_EQ(r->Drop(3, 2), 17);
    EXPECT_EQ(ShuffleRecord::At(r->KeepGrab, 200), -1);
    EXPECT_EQ(r->ShuffleName.Trimmed(), "Plain");
    // Comparing all the bytes also covers what no field shows, such as the 5a in the last reserved
    // byte.
    EXPECT_EQ(EncodeRecord(*r), bytes);
}

TEST(ShuffleRecord, OldLayoutConvertsStepsOneToEightyAndDropsTheRest) {
    std::vector<std::uint8_t> old(ShuffleRecordOld::kSize, 0);
    std::memcpy(old.data(), "lost-sixteen----", 16);
    std::memcpy(old.data() + 16, "kept text", 9);
    std::memcpy(old.data() + 96, "lost too", 8);
    Put16(old, 176 + 2 * 79, 3);  // FromPile(80)
    Put16(old, 656, 8);           // Amount(1)
    old[1136] = 'Z';
    old[1136 + 79] = 'T';
    std::memcpy(old.data() + 1696, "step comment", 12);
    std::memcpy(old.data() + 3696, "Old shuffle", 11);
    // Old drop columns hold 80 steps and new ones 200, so a block copy would misplace them:
    // Drop(10, 4) moves from index 80 * 4 + 9 = 329 to 200 * 4 + 9 = 809.
    Put16(old, 3746 + 2 * (80 * 4 + 10 - 1), 25);  // RiffleDrop(10, 4)
    Put16(old, 3746 + 2 * 5, 9);                   // RiffleDrop(6, 0)
    // Fills the old record's last 150 bytes, 4546 to 4695, so that a copied tail would show up in
    // the zero check below.
    std::memset(old.data() + 4546, 'x', 150);

    const auto r = ReadShuffleBytes(old);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->LegacyText.Trimmed(), "kept text");
    EXPECT_EQ(ShuffleRecord::At(r->FromPile, 80), 3);
    EXPECT_EQ(ShuffleRecord::At(r->Amount, 1), 8);
    EXPECT_EQ(r->Type(1), 'Z');
    EXPECT_EQ(r->Type(80), 'T');
    // Step 81 is the first one the old layout has no room for, so it must come out empty.
    EXPECT_EQ(r->Type(81), '\0');
    EXPECT_EQ(r->Drop(10, 4), 25);
    EXPECT_EQ(r->RiffleDrop[0][5], 9);
    EXPECT_EQ(r->ShuffleName.Trimmed(), "Old shuffle");
    const auto bytes = EncodeRecord(*r);
    // Nothing of the dropped texts survives: past the name only the drops of steps 1..80 are set.
    for (std::size_t i = 5930; i < ShuffleRecord::kSize; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    // The kept text moves from offset 16 in the old record to offset 0 in the new one.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), "kept text");
}

TEST(ShuffleRecord, OtherLengthsAreRefused) {
    // Only 4696 and 6080 are valid lengths; the cases are an empty input and the lengths one byte
    // to either side of both.
    for (std::size_t n : {0u, 4695u, 4697u, 6079u, 6081u})
        EXPECT_FALSE(ReadShuffleBytes(std::vector<std::uint8_t>(n))) << n;
}

struct DescribeCase {
    char type;
    int slot;
    int from, to, byCards, amount, pairs, keep, previousKeep;
    const char* text;
};

TEST(ShuffleRecord, DescribeStep) {
    // A grab with keep set names no target pile. With the previous slot's keep set, T, B and P
    // take the grab as their source in slot 5 but still name the pile in slot 2, while R uses the
    // grab in both. A negative pair count keeps its sign for '&' and loses it for 'L'. Unknown
    // types give an empty text.
    const DescribeCase cases[] = {
        {'G', 2, 2, 3, 0, 50, 0, 0, 0, "GRAB 50% from pile 2 to 3"},
        {'G', 4, 2, 3, 1, 12, 0, -1, 0, "GRAB 12 cards from pile 2"},
        {'R', 5, 9, 3, 0, 0, 0, 0, -1, "RIFFLE grab and pile 3"},
        {'R', 2, 9, 3, 0, 0, 0, 0, -1, "RIFFLE grab and pile 3"},  // slot 1's keep counts for a riffle
        {'R', 5, 4, 3, 0, 0, 0, 0, 0, "RIFFLE pile 4 and pile 3"},
        {'&', 5, 2, 4, 0, 0, -3, 0, 0, "RIFFLE & RESTACK -3 Grabs "},
        {'L', 5, 2, 4, 0, 0, -3, 0, 0, "STEPLADDER 3 Grabs "},
        {'T', 5, 7, 3, 0, 0, 0, 0, -1, "TOP grab on pile 3"},
        {'T', 2, 7, 3, 0, 0, 0, 0, -1, "TOP pile 7 on pile 3"},
        {'B', 5, 7, 3, 0, 0, 0, 0, -1, "BOTTOM grab under pile 3"},
        {'B', 2, 7, 3, 0, 0, 0, 0, -1, "BOTTOM pile 7 under pile 3"},
        {'P', 5, 4, 3, 0, 40, 0, 0, 0, "PLUG pile 4 40% into 3"},
        {'P', 5, 4, 3, 1, 20, 0, 0, -1, "PLUG grab 20 cards into pile 3"},
        {'P', 2, 4, 3, 1, 20, 0, 0, -1, "PLUG pile 4 20 cards into 3"},
        {'S', 5, 4, 0, 0, 5, 0, 0, 0, "STRIP  pile 4"},
        {'Z', 1, 0, 0, 0, 6, 0, 0, 0, "START "},
        {'M', 5, 4, 0, 1, 50, 0, 0, 0, "MOVE pile 4"},
        {'X', 78, 4, 3, 1, 50, 0, 0, 0, ""},
        {' ', 5, 4, 3, 1, 50, 0, 0, 0, ""},
        {'\0', 5, 4, 3, 1, 50, 0, 0, 0, ""},
        {'Q', 5, 4, 3, 1, 50, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        ShuffleRecord r{};
        r.SetType(c.slot, c.type);
        ShuffleRecord::At(r.FromPile, c.slot) = static_cast<std::int16_t>(c.from);
        ShuffleRecord::At(r.ToPile, c.slot) = static_cast<std::int16_t>(c.to);
        ShuffleRecord::At(r.ByCards, c.slot) = static_cast<std::int16_t>(c.byCards);
        ShuffleRecord::At(r.Amount, c.slot) = static_cast<std::int16_t>(c.amount);
        ShuffleRecord::At(r.GrabPairs, c.slot) = static_cast<std::int16_t>(c.pairs);
        ShuffleRecord::At(r.KeepGrab, c.slot) = static_cast<std::int16_t>(c.keep);
        // Slots start at 1, so the first step has no slot before it to write to.
        if (c.slot > 1) ShuffleRecord::At(r.KeepGrab, c.slot - 1) = static_cast<std::int16_t>(c.previousKeep);
        EXPECT_EQ(DescribeStep(r, c.slot), c.text) << c.type << " slot " << c.slot;
    }
}

}  // namespace
}  // namespace ovanta
