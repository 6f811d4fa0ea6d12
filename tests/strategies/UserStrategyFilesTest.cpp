/*
 * Checks the functions behind user strategy files: picking a new number, converting an imported
 * record, finding the file to rename and changing a name inside raw record bytes. It all runs on
 * values in memory. For renaming, RenameTargetFor comes first, since its result is what the two
 * byte functions take.
 */
#include <gtest/gtest.h>

#include <set>

#include "strategies/UserStrategyFiles.h"

namespace ovanta {
namespace {

TEST(UserStrategyFilesTest, NewNumbersStayInTheListedRange) {
    struct Case {
        int Counter;
        std::set<int> Taken;
        std::optional<int> Number;
    };
    // The search starts one past the counter, never below 1000, and after 19999 goes on at 2000,
    // not 1000. With 19999 and 2000 taken, a counter of 19998 therefore gives 2001.
    const Case cases[] = {
        {0, {}, 1000},     {998, {}, 1000},   {1000, {1001}, 1002},         {19998, {}, 19999},
        {19999, {}, 2000}, {29999, {}, 2000}, {19998, {19999, 2000}, 2001}, {-5, {1000}, 1001},
    };
    for (const Case& c : cases) {
        const auto taken = [&](int n) { return c.Taken.count(n) > 0; };
        EXPECT_EQ(NextUserStrategyNumber(c.Counter, taken), c.Number) << c.Counter;
    }
    // With every number taken the search must end empty-handed instead of going round for ever.
    EXPECT_EQ(NextUserStrategyNumber(5000, [](int) { return true; }), std::nullopt);
}

TEST(UserStrategyFilesTest, ImportNamesAndReversedSplits) {
    // The number in the file name is the choice plus seven.
    EXPECT_EQ(ImportFileName(1), "US8.bin");
    EXPECT_EQ(ImportFileName(5), "US12.bin");
    EXPECT_EQ(ImportFileName(10), "US17.bin");

    PlayStrategyRecord record;
    // Split values strictly between 31000 and 32000 have 63000 taken off, so 31001 becomes -31999
    // and 31500 becomes -31500. The two bounds and an ordinary value such as 120 stay as they are.
    const int values[] = {31001, 31999, 31000, 32000, 31500, 120};
    // Each value goes into a different variant, so converting only the first one would fail the
    // test.
    for (int i = 0; i < 6; ++i)
        record.SetVariantCell(i % 8, 0, i, 3, static_cast<std::int16_t>(values[i]));
    record.SetVariantCell(7, 0, 9, 9, 31200);
    record.SetVariantCell(0, 1, 2, 2, 31200);  // hard stand table: not a split index
    ConvertImportedRecord(record);
    EXPECT_EQ(record.VariantCell(0, 0, 0, 3), -31999);
    EXPECT_EQ(record.VariantCell(1, 0, 1, 3), -31001);
    EXPECT_EQ(record.VariantCell(2, 0, 2, 3), 31000);
    EXPECT_EQ(record.VariantCell(3, 0, 3, 3), 32000);
    EXPECT_EQ(record.VariantCell(4, 0, 4, 3), -31500);
    EXPECT_EQ(record.VariantCell(5, 0, 5, 3), 120);
    EXPECT_EQ(record.VariantCell(7, 0, 9, 9), -31800);
    EXPECT_EQ(record.VariantCell(0, 1, 2, 2), 31200);
}

TEST(UserStrategyFilesTest, RenameTargetsPerKind) {
    struct Case {
        RenameKind Kind;
        std::string Number;
        std::optional<std::string> File;
        std::size_t Width;
    };
    // A minus is accepted for play strategies only; it selects the USC prefix and is dropped from
    // the name. Text that is not a plain number, such as "1e3", gives no target, so it never
    // becomes part of a file name.
    const Case cases[] = {
        {RenameKind::BetStrategy, "101", "dazazu101.ov", 26},
        {RenameKind::PlayStrategy, "1001", "USP1001.dat", 30},
        {RenameKind::PlayStrategy, "-150", "USC150.dat", 40},
        {RenameKind::Shuffle, "3", "USH3.dat", 50},
        {RenameKind::PlayStrategy, "../x", std::nullopt, 0},
        {RenameKind::PlayStrategy, "1e3", std::nullopt, 0},
        {RenameKind::PlayStrategy, "99999", std::nullopt, 0},
        {RenameKind::BetStrategy, "-5", std::nullopt, 0},
        {RenameKind::PlayStrategy, "", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto target = RenameTargetFor(c.Kind, c.Number);
        ASSERT_EQ(target.has_value(), c.File.has_value()) << c.Number;
        if (!target) continue;
        EXPECT_EQ(target->FileName, *c.File);
        EXPECT_EQ(target->NameWidth, c.Width);
    }
}

TEST(UserStrategyFilesTest, NamesAreCutPaddedAndTrimmed) {
    const auto play = *RenameTargetFor(RenameKind::PlayStrategy, "1001");
    // The filler shows a write past the field: byte 30 must still be 'z' afterwards.
    std::string bytes(play.RecordSize, 'z');
    ASSERT_TRUE(WriteNameIntoRecord(bytes, play, "  Café count that is far too long for it"));
    // Leading blanks are kept here and count towards the 30 stored bytes: 2 blanks and 28
    // characters, with é taking one byte.
    EXPECT_EQ(NameInRecord(bytes, play), "  Café count that is far too l");
    EXPECT_EQ(bytes[2 + 3], '\xE9');  // one byte in Windows-1252
    EXPECT_EQ(bytes[30], 'z');

    const auto shuffle = *RenameTargetFor(RenameKind::Shuffle, "2");
    std::string shuffleBytes(shuffle.RecordSize, '\0');
    ASSERT_TRUE(WriteNameIntoRecord(shuffleBytes, shuffle, "   Riffle  "));
    // Shuffle names lose the blanks at both ends, then are padded to 50. Bytes 3879 and 3930 are
    // the neighbours of the field and must stay zero.
    EXPECT_EQ(NameInRecord(shuffleBytes, shuffle), "Riffle" + std::string(44, ' '));
    EXPECT_EQ(shuffleBytes[3879], '\0');
    EXPECT_EQ(shuffleBytes[3930], '\0');

    ASSERT_TRUE(WriteNameIntoRecord(shuffleBytes, shuffle, ""));
    EXPECT_EQ(NameInRecord(shuffleBytes, shuffle), std::string(50, ' '));
    // 100 bytes end long before the shuffle's name field, so the write is refused.
    std::string shortBytes(100, '\0');
    EXPECT_FALSE(WriteNameIntoRecord(shortBytes, shuffle, "x"));
}

}  // namespace
}  // namespace ovanta
