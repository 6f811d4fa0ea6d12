/*
 * Checks how strategy files are found, saved, imported and split into index tables, using small
 * files written to a temporary folder. Names are matched without regard to case, and a save goes
 * into the file that already exists under any spelling. The last test needs no files and works on
 * a record in memory.
 */
#include <gtest/gtest.h>

#include "base/RecordCodec.h"
#include "strategies/DefineFiles.h"
#include "strategies/ModifyTablesModel.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

TEST(DefineFilesTest, NumbersAreTakenByPlayingAndInferenceFilesInAnyCase) {
    testing::TempFolder folder;
    folder.WriteFile("usp1001.DAT", {1});
    folder.WriteFile("Usc1002.dat", {1});
    std::filesystem::create_directory(folder / "USP1003.dat");  // a folder is no strategy
    EXPECT_TRUE(UserStrategyNumberTaken(folder.Path(), 1001));
    EXPECT_TRUE(UserStrategyNumberTaken(folder.Path(), 1002));
    EXPECT_FALSE(UserStrategyNumberTaken(folder.Path(), 1003));
    EXPECT_FALSE(UserStrategyNumberTaken(folder.Path(), 1004));
}

TEST(DefineFilesTest, SavingCreatesOrRewritesRecordOne) {
    testing::TempFolder folder;
    PlayStrategyRecord record;
    record.StrategyName.Assign("First");
    std::string error;
    ASSERT_TRUE(SaveUserStrategy(folder.Path(), 1000, record, error)) << error;
    // Two records long and spelled in lower case: the save must replace the first record only, and
    // must not create a second file in the standard spelling used for number 1000.
    folder.WriteFile("usp1001.dat", std::vector<std::uint8_t>(2 * PlayStrategyRecord::kSize, 7));
    ASSERT_TRUE(SaveUserStrategy(folder.Path(), 1001, record, error)) << error;
    EXPECT_EQ(folder.ReadFile("USP1000.dat"), EncodeRecord(record));
    const auto rewritten = folder.ReadFile("usp1001.dat");
    ASSERT_EQ(rewritten.size(), 2 * PlayStrategyRecord::kSize);  // the later bytes stay
    EXPECT_EQ(rewritten.back(), 7);
    EXPECT_FALSE(std::filesystem::exists(folder / "USP1001.dat"));

    CountInferenceRecord inference;
    EXPECT_FALSE(ReadInferenceFile(folder.Path(), 5, inference, error));
    // An existing file of 100 bytes is refused like the missing one above, but with a message of
    // its own.
    folder.WriteFile("USC5.dat", std::vector<std::uint8_t>(100, 0));
    EXPECT_FALSE(ReadInferenceFile(folder.Path(), 5, inference, error));
    EXPECT_NE(error.find("no whole record"), std::string::npos);
}

TEST(DefineFilesTest, ImportSourceIsFoundTrimmedAndConverted) {
    testing::TempFolder folder;
    PlayStrategyRecord record;
    record.SetVariantCell(0, 0, 1, 1, 31999);
    folder.WriteFile("us17.bin", EncodeRecord(record));
    std::string error;
    const auto read = ReadImportSource("  " + folder.Path().string() + "  ", 10, error);
    ASSERT_TRUE(read.has_value()) << error;
    // The stored 31999 comes back as -31001, so an import is not a plain copy of the record's
    // cells.
    EXPECT_EQ(read->VariantCell(0, 0, 1, 1), -31001);
    EXPECT_FALSE(ReadImportSource(folder.Path().string(), 9, error));
    EXPECT_EQ(error, "Not found");
    EXPECT_FALSE(ReadImportSource("   ", 10, error));
    EXPECT_EQ(error, "Not found");
}

// The record and the editing tables number the kinds of table differently, so each value must be
// moved by its named kind and not by position. Distinct values such as 11, 22 and 33 make a mix-up
// show.
TEST(DefineFilesTest, VariantTablesMoveByTheStoredKindOrder) {
    PlayStrategyRecord record;
    record.SetVariantCell(5, kStoredSplit, 3, 4, 11);
    record.SetVariantCell(5, kStoredHardStand, 3, 4, 22);
    record.SetVariantCell(5, kStoredSurrender, 9, 9, 33);
    record.SetVariantCell(5, kStoredSplit, 10, 10, 44);  // outside the tables: kept
    IndexTableSet tables = VariantIndexTables(record, 5);
    EXPECT_EQ(tables[kSplitKind][IndexCell(3, 4)], 11);
    EXPECT_EQ(tables[kHardStandKind][IndexCell(3, 4)], 22);
    EXPECT_EQ(tables[kSurrenderKind][IndexCell(9, 9)], 33);
    tables[kSoftDoubleKind][IndexCell(0, 0)] = 55;
    // Written to variant 4 although it was read from variant 5, so variant 5 must keep its cell
    // (10, 10).
    StoreVariantIndexTables(record, 4, tables);
    EXPECT_EQ(record.VariantCell(4, kStoredSoftDouble, 0, 0), 55);
    EXPECT_EQ(record.VariantCell(4, kStoredSplit, 3, 4), 11);
    EXPECT_EQ(record.VariantCell(5, kStoredSplit, 10, 10), 44);
    EXPECT_EQ(TableKindOfRow(1), kSoftStandKind);
    EXPECT_EQ(TableKindOfRow(4), kSplitKind);
}

}  // namespace
}  // namespace ovanta
