/*
 * Checks a file of fixed-length records, numbered from 1, against real files in a temporary
 * folder. Open takes the record length and a mode, and a failed call returns false. A save cut off
 * midway leaves its record in a side file ending in .pending, and the next Open either finishes
 * that save or drops a torn copy. ReplaceWhole puts new content in place of a whole file, and
 * FinishCutOffSaves settles the leftovers of a folder by the same rules.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "base/RecordFile.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Bytes = std::vector<std::uint8_t>;

// GoogleTest builds a new fixture object for every test, so no test works through the folder
// object of another.
class RecordFileTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
};

TEST_F(RecordFileTest, MissingFileIsCreatedOnlyWhenAsked) {
    RecordFile file;
    EXPECT_FALSE(file.Open(folder / "names.dat", 4, RecordFile::OpenMode::ExistingOnly));
    EXPECT_NE(file.LastError(), "");
    // Neither of the two modes that need an existing file may create one as a side effect of
    // failing.
    EXPECT_FALSE(file.Open(folder / "names.dat", 4, RecordFile::OpenMode::ReadOnly));
    EXPECT_FALSE(std::filesystem::exists(folder / "names.dat"));

    // The file is made by its first write, whole, so that a kill before it leaves none.
    ASSERT_TRUE(file.Open(folder / "names.dat", 4, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_FALSE(std::filesystem::exists(folder / "names.dat"));
    EXPECT_EQ(file.RecordCount(), 0);
    const std::vector<std::uint8_t> record{1, 2, 3, 4};
    // Writing record 2 of an empty file also brings record 1 into being as four zero bytes, so the
    // count goes from 0 to 2.
    ASSERT_TRUE(file.Write(2, record)) << file.LastError();
    EXPECT_EQ(file.RecordCount(), 2);
    file.Close();
    EXPECT_EQ(folder.ReadFile("names.dat"), (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST_F(RecordFileTest, OpenRefusesFoldersAndZeroLength) {
    RecordFile file;
    // CreateIfMissing would accept a missing file, so these refusals can only come from the path
    // being a folder and from the record length of 0.
    EXPECT_FALSE(file.Open(folder.Path(), 4, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_FALSE(file.Open(folder / "a.dat", 0, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(RecordFileTest, CreatingKeepsAnExistingFile) {
    folder.WriteFile("a.dat", {1, 2, 3, 4});
    RecordFile file;
    // Creating must not truncate: the four bytes have to remain as one record.
    ASSERT_TRUE(file.Open(folder / "a.dat", 4, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_EQ(file.RecordCount(), 1);
}

TEST_F(RecordFileTest, WritingPastTheEndFillsTheGapWithZeros) {
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 3, RecordFile::OpenMode::CreateIfMissing));
    // Record 3 starts at byte (3 - 1) * 3 = 6, so bytes 0 to 5 are filled with zeros; the next
    // write then replaces the first three of them.
    ASSERT_TRUE(file.Write(3, Bytes{7, 8, 9}));
    ASSERT_TRUE(file.Write(1, Bytes{1, 2, 3}));
    // Flushed at once: another reader sees the bytes while the file is still open.
    EXPECT_EQ(folder.ReadFile("a.dat"), (Bytes{1, 2, 3, 0, 0, 0, 7, 8, 9}));
    EXPECT_EQ(file.RecordCount(), 3);
    std::array<std::uint8_t, 3> out{};
    ASSERT_TRUE(file.Read(2, out));
    EXPECT_EQ(out, (std::array<std::uint8_t, 3>{0, 0, 0}));
}

TEST_F(RecordFileTest, PartialLastRecordIsNotCounted) {
    folder.WriteFile("a.dat", {1, 2, 3, 4, 5, 6, 7});
    RecordFile file;
    // Seven bytes at a record length of 4 make one whole record with three bytes left over.
    ASSERT_TRUE(file.Open(folder / "a.dat", 4, RecordFile::OpenMode::ReadOnly));
    EXPECT_EQ(file.ByteLength(), 7u);
    EXPECT_EQ(file.RecordCount(), 1);
    EXPECT_TRUE(file.HasPartialRecord());
    std::array<std::uint8_t, 4> out{9, 9, 9, 9};
    EXPECT_FALSE(file.Read(2, out));  // only three of its four bytes exist
    // A failed Read clears the buffer, so a caller cannot take old content for record data.
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{}));

    // ReadAvailable takes the bytes there are and pads the rest with zeros.
    out.fill(9);
    EXPECT_EQ(file.ReadAvailable(2, out), 3u);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{5, 6, 7, 0}));
    EXPECT_EQ(file.ReadAvailable(1, out), 4u);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    // Record 3 would start at byte 8, past the end at 7, so there is nothing to copy and the
    // buffer is only cleared.
    out.fill(9);
    EXPECT_EQ(file.ReadAvailable(3, out), 0u);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{}));
}

TEST_F(RecordFileTest, BadReadsFailWithAZeroedBuffer) {
    folder.WriteFile("a.dat", {1, 2, 3, 4});
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 4, RecordFile::OpenMode::ExistingOnly));
    // 0 and -1 lie below the first record, 2 is one past the last, and 2^62 times the record
    // length 4 no longer fits 64 bits.
    for (const std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{2}, std::int64_t{1} << 62}) {
        std::array<std::uint8_t, 4> out{9, 9, 9, 9};
        EXPECT_FALSE(file.Read(n, out)) << n;
        EXPECT_EQ(out, (std::array<std::uint8_t, 4>{})) << n;
    }
    // The buffer must have exactly the record length, even when the record itself exists.
    std::array<std::uint8_t, 3> wrongSize{9, 9, 9};
    EXPECT_FALSE(file.Read(1, wrongSize));
    std::array<std::uint8_t, 4> out{};
    // A good read after the failures shows that they leave the file open and usable.
    ASSERT_TRUE(file.Read(1, out));
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST_F(RecordFileTest, ReadOnlyRefusesWrites) {
    folder.WriteFile("a.dat", {1, 2});
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 2, RecordFile::OpenMode::ReadOnly));
    EXPECT_FALSE(file.Write(1, Bytes{5, 5}));
    EXPECT_EQ(file.LastError(), "file is read-only");
    EXPECT_EQ(folder.ReadFile("a.dat"), (Bytes{1, 2}));
}

TEST_F(RecordFileTest, WritesRefuseBadNumbersAndSizes) {
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 2, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_FALSE(file.Write(0, Bytes{1, 2}));
    EXPECT_FALSE(file.Write(1, Bytes{1, 2, 3}));
    EXPECT_FALSE(file.Write(std::int64_t{1} << 62, Bytes{1, 2}));  // the offset would not fit
    // A refused write must not extend the file, not even by the zeros that fill a gap.
    EXPECT_EQ(file.ByteLength(), 0u);
    file.Close();
    EXPECT_FALSE(file.Write(1, Bytes{1, 2}));
}

TEST_F(RecordFileTest, MovedFileStaysOpen) {
    RecordFile a;
    ASSERT_TRUE(a.Open(folder / "a.dat", 2, RecordFile::OpenMode::CreateIfMissing));
    // The file is not on disk yet at this point, so b must take over the pending creation along
    // with the path and the record length.
    RecordFile b = std::move(a);
    EXPECT_TRUE(b.IsOpen());
    EXPECT_TRUE(b.Write(1, Bytes{4, 5}));
    EXPECT_EQ(b.Path(), folder / "a.dat");
}

// A pending copy as a save leaves it when killed between its two writes: magic, offset, length and
// an FNV-1a sum of offset, length and record, then the record.
Bytes PendingCopy(std::uint64_t offset, const Bytes& record) {
    // The magic takes eight bytes, so the offset lies at 8, the length at 16, the sum at 24 and
    // the record from 32 on.
    Bytes bytes = {'O', 'V', 'P', 'E', 'N', 'D', '1', 0};
    // Writes eight bytes, lowest first, on any machine: 3 becomes 03 and seven zeros.
    auto put = [&bytes](std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(offset);
    put(record.size());
    // The start value of 64-bit FNV-1a; a byte is XORed in before the multiplication, and changing
    // that order would give another sum.
    std::uint64_t sum = 14695981039346656037ull;
    // Bytes 8 to 23 are the offset and the length; the magic stays out of the sum.
    for (std::size_t i = 8; i < 24; ++i)
        sum = (sum ^ bytes[i]) * 1099511628211ull;
    for (const std::uint8_t b : record)
        sum = (sum ^ b) * 1099511628211ull;
    put(sum);
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

TEST_F(RecordFileTest, OpenFinishesAWholePendingSaveAndDropsATornOne) {
    // Two records of three bytes, so offset 3 is record 2 and offset 6 is the end of the file.
    const Bytes old = {1, 1, 1, 2, 2, 2};
    const struct {
        const char* Case;
        Bytes Pending;
        Bytes Expected;
    } cases[] = {
        // Killed after the pending copy was synced, with the record half written in place.
        {"whole", PendingCopy(3, {7, 8, 9}), {1, 1, 1, 7, 8, 9}},
        // An append cut off: the pending copy carries the record past the end.
        {"append", PendingCopy(6, {4, 5, 6}), {1, 1, 1, 2, 2, 2, 4, 5, 6}},
        // Killed while the pending copy itself was written: the file was not touched yet.
        {"torn",
         [] {
             Bytes b = PendingCopy(3, {7, 8, 9});
             // The header still promises three record bytes, but only two follow.
             b.pop_back();
             return b;
         }(),
         old},
        {"bad sum",
         [] {
             Bytes b = PendingCopy(3, {7, 8, 9});
             // Byte 24 is the first of the stored sum; flipping one bit there leaves the record
             // whole but makes the sum disagree.
             b[24] ^= 1;
             return b;
         }(),
         old},
        {"not ours", {'x', 'y'}, old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        folder.WriteFile("a.dat", old);
        folder.WriteFile("a.dat.pending", c.Pending);
        // ReadOnly comes first and so meets the pending copy: even this mode must repair the file.
        // ExistingOnly then opens the settled file and must find it unchanged.
        for (const auto mode : {RecordFile::OpenMode::ReadOnly, RecordFile::OpenMode::ExistingOnly}) {
            RecordFile file;
            ASSERT_TRUE(file.Open(folder / "a.dat", 3, mode)) << file.LastError();
            EXPECT_EQ(folder.ReadFile("a.dat"), c.Expected);
            EXPECT_FALSE(std::filesystem::exists(folder / "a.dat.pending"));
        }
    }
}

// A write-ahead copy left by a save of the old file (its in-place write failed) must not land on
// the file that replaced it whole.
TEST_F(RecordFileTest, ReplaceWholeLeavesNoOlderSaveToReplay) {
    folder.WriteFile("a.dat", {1, 1, 1, 2, 2, 2});
    folder.WriteFile("a.dat.pending", PendingCopy(3, {7, 8, 9}));
    std::string error;
    // ReplaceWhole has to get rid of the pending copy; otherwise the Open below would write 7, 8,
    // 9 at offset 3, right behind the new content.
    ASSERT_TRUE(RecordFile::ReplaceWhole(folder / "a.dat", Bytes{5, 5, 5}, error)) << error;
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 3, RecordFile::OpenMode::ReadOnly)) << file.LastError();
    EXPECT_EQ(folder.ReadFile("a.dat"), (Bytes{5, 5, 5}));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.dat.pending"));
}

// The start-up sweep of the data folder (which may be any folder the user names) touches only the
// temporary and write-ahead copies of files the program writes.
TEST_F(RecordFileTest, TheFolderSweepTouchesOnlyCopiesOfOurOwnFiles) {
    const Bytes sound = {1, 1, 1, 2, 2, 2};
    const Bytes stale = PendingCopy(3, {7, 8, 9});
    for (const char* name : {"names.dat", "USP12.dat", "stata.102", "tourown.dat", "notes.txt"})
        folder.WriteFile(name, sound);
    // The name decides what is ours: USP and USH with a number count, USPx does not, and
    // names.dat.bak.tmp is a copy of names.dat.bak, not of names.dat.
    const struct {
        const char* Name;
        Bytes Content;
        // True when the sweep must remove the leftover; if it is a whole pending copy and its file
        // exists, the record is written into that file first.
        bool Ours;
    } leftovers[] = {
        {"names.dat.tmp", {9}, true},         {"USP12.dat.pending", stale, true},
        {"stata.102.pending", {'x'}, true},  // torn: dropped
        {"USH7.dat.pending", stale, true},   // its file is gone
        {"report.doc.tmp", {9}, false},       {"notes.txt.pending", stale, false},
        {"photo.jpg.pending", {'x'}, false},  {"names.dat.bak.tmp", {9}, false},
        {"USPx.dat.tmp", {9}, false},         {"tourown.dat.tmp", {9}, true},
        {"tourown.dat.pending", stale, true}, {"ovanta.ini.tmp", {9}, true},
    };
    for (const auto& leftover : leftovers)
        folder.WriteFile(leftover.Name, leftover.Content);
    RecordFile::FinishCutOffSaves(folder.Path());
    for (const auto& leftover : leftovers) {
        SCOPED_TRACE(leftover.Name);
        EXPECT_EQ(std::filesystem::exists(folder / leftover.Name), !leftover.Ours);
        if (!leftover.Ours) {
            EXPECT_EQ(folder.ReadFile(leftover.Name), leftover.Content);
        }
    }
    // The copy holds 7, 8, 9 for offset 3, so the first record stays and the second is replaced.
    EXPECT_EQ(folder.ReadFile("USP12.dat"), (Bytes{1, 1, 1, 7, 8, 9}));
    EXPECT_EQ(folder.ReadFile("tourown.dat"), (Bytes{1, 1, 1, 7, 8, 9}));
    // Its pending copy was whole and would fit, yet nothing is replayed because the name is not
    // one of the program's.
    EXPECT_EQ(folder.ReadFile("notes.txt"), sound);
}

TEST_F(RecordFileTest, ASaveLeavesNoPendingCopyAndReplaceWholeLeavesNoTemporary) {
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 3, RecordFile::OpenMode::CreateIfMissing));
    ASSERT_TRUE(file.Write(2, Bytes{4, 5, 6}));
    EXPECT_EQ(folder.ReadFile("a.dat"), (Bytes{0, 0, 0, 4, 5, 6}));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.dat.pending"));

    // The old content is longer than the new, so a plain overwrite from the start would leave
    // three of the 9s behind.
    folder.WriteFile("b.dat", {9, 9, 9, 9, 9});
    std::string error;
    ASSERT_TRUE(RecordFile::ReplaceWhole(folder / "b.dat", Bytes{1, 2}, error)) << error;
    EXPECT_EQ(folder.ReadFile("b.dat"), (Bytes{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(folder / "b.dat.tmp"));
    // With the parent folder missing there is nowhere to write; the call must return false with a
    // reason in error rather than throw.
    EXPECT_FALSE(RecordFile::ReplaceWhole(folder / "missing" / "c.dat", Bytes{1}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ovanta
