/*
 * Checks the mask file, which holds two records one after the other: index masks first, then drill
 * masks. One test works on bytes alone, and the others go through a scratch folder to cover a
 * missing, a short and an unwritable file.
 */
#include <gtest/gtest.h>

#include "engine/StrategyMaskRecord.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

TEST(StrategyMaskRecord, LayoutAndBytesRoundTrip) {
    EXPECT_EQ(CheckRecordLayout<StrategyMaskRecord>(), "");
    // Cell (h 3, d 2) of the split block (kind 3) sits at 600 + 2 x (10 x 2 + 3).
    std::vector<std::uint8_t> bytes(StrategyMaskRecord::kSize, 0);
    // Cells are 16 bits, so two 0xFF bytes read as -1.
    bytes[600 + 2 * 23] = 0xFF;
    bytes[600 + 2 * 23 + 1] = 0xFF;
    // Each table takes 200 bytes, so byte 1500 is kind 7, cell (1500 - 1400) / 2 = 50.
    bytes[1500] = 0x07;  // the unused seventh table is kept as read
    const auto record = DecodeRecord<StrategyMaskRecord>(bytes);
    EXPECT_EQ(record.Cell(3, 23), -1);
    EXPECT_EQ(record.Cell(7, 50), 7);
    EXPECT_EQ(EncodeRecord(record), bytes);
}

TEST(StrategyMaskRecord, MissingFileIsCreatedShortFileIsReadAsFarAsItGoes) {
    testing::TempFolder folder;
    StrategyMaskRecord index, drill;
    index.SetCell(0, 5, -1);
    EXPECT_TRUE(ReadStrategyMasks(folder.Path(), index, drill).Ok);
    EXPECT_EQ(folder.ReadFile("PMask.dat").size(), 2 * StrategyMaskRecord::kSize);

    // One full record and 10 bytes of the second: five drill cells, 0 to 4. Cell 5 lies past the
    // end and reads 0.
    std::vector<std::uint8_t> shortFile(StrategyMaskRecord::kSize + 10, 0);
    shortFile[0] = 0xFF;
    shortFile[1] = 0xFF;
    shortFile[StrategyMaskRecord::kSize] = 0xFF;
    shortFile[StrategyMaskRecord::kSize + 1] = 0xFF;
    folder.WriteFile("pmask.DAT", shortFile);
    // The remaining name differs in letter case and must still be found.
    std::filesystem::remove(folder / "PMask.dat");
    StrategyMaskRecord readIndex, readDrill;
    const auto status = ReadStrategyMasks(folder.Path(), readIndex, readDrill);
    EXPECT_TRUE(status.Ok);
    // A short file counts as success but still carries a message.
    EXPECT_NE(status.Message, "");
    EXPECT_EQ(readIndex.Cell(0, 0), -1);
    EXPECT_EQ(readDrill.Cell(0, 0), -1);
    EXPECT_EQ(readDrill.Cell(0, 5), 0);
    // Reading never rewrites a short file.
    EXPECT_EQ(folder.ReadFile("pmask.DAT"), shortFile);
}

TEST(StrategyMaskRecord, WriteFailureIsReported) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder / "PMask.dat");  // a folder where the file belongs
    const auto status = WriteStrategyMasks(folder.Path(), {}, {});
    EXPECT_FALSE(status.Ok);
    EXPECT_NE(status.Message.find("PMask.dat"), std::string::npos);
}

}  // namespace
}  // namespace ovanta
