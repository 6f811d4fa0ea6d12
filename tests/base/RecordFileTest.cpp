#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "base/RecordFile.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Bytes = std::vector<std::uint8_t>;

class RecordFileTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
};

TEST_F(RecordFileTest, MissingFileIsCreatedOnlyWhenAsked) {
    RecordFile file;
    EXPECT_FALSE(file.Open(folder / "names.dat", 4, RecordFile::OpenMode::ExistingOnly));
    EXPECT_NE(file.LastError(), "");
    EXPECT_FALSE(file.Open(folder / "names.dat", 4, RecordFile::OpenMode::ReadOnly));
    EXPECT_FALSE(std::filesystem::exists(folder / "names.dat"));

    ASSERT_TRUE(file.Open(folder / "names.dat", 4, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_TRUE(std::filesystem::exists(folder / "names.dat"));
    EXPECT_EQ(file.RecordCount(), 0);
}

TEST_F(RecordFileTest, OpenRefusesFoldersAndZeroLength) {
    RecordFile file;
    EXPECT_FALSE(file.Open(folder.Path(), 4, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_FALSE(file.Open(folder / "a.dat", 0, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(RecordFileTest, CreatingKeepsAnExistingFile) {
    folder.WriteFile("a.dat", {1, 2, 3, 4});
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 4, RecordFile::OpenMode::CreateIfMissing));
    EXPECT_EQ(file.RecordCount(), 1);
}

TEST_F(RecordFileTest, WritingPastTheEndFillsTheGapWithZeros) {
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 3, RecordFile::OpenMode::CreateIfMissing));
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
    ASSERT_TRUE(file.Open(folder / "a.dat", 4, RecordFile::OpenMode::ReadOnly));
    EXPECT_EQ(file.ByteLength(), 7u);
    EXPECT_EQ(file.RecordCount(), 1);
    EXPECT_TRUE(file.HasPartialRecord());
    std::array<std::uint8_t, 4> out{9, 9, 9, 9};
    EXPECT_FALSE(file.Read(2, out));  // only three of its four bytes exist
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{}));

    // ReadAvailable takes the bytes there are and pads the rest with zeros.
    out.fill(9);
    EXPECT_EQ(file.ReadAvailable(2, out), 3u);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{5, 6, 7, 0}));
    EXPECT_EQ(file.ReadAvailable(1, out), 4u);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    out.fill(9);
    EXPECT_EQ(file.ReadAvailable(3, out), 0u);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{}));
}

TEST_F(RecordFileTest, BadReadsFailWithAZeroedBuffer) {
    folder.WriteFile("a.dat", {1, 2, 3, 4});
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "a.dat", 4, RecordFile::OpenMode::ExistingOnly));
    for (const std::int64_t n : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{2}, std::int64_t{1} << 62}) {
        std::array<std::uint8_t, 4> out{9, 9, 9, 9};
        EXPECT_FALSE(file.Read(n, out)) << n;
        EXPECT_EQ(out, (std::array<std::uint8_t, 4>{})) << n;
    }
    std::array<std::uint8_t, 3> wrongSize{9, 9, 9};
    EXPECT_FALSE(file.Read(1, wrongSize));
    std::array<std::uint8_t, 4> out{};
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
    EXPECT_EQ(file.ByteLength(), 0u);
    file.Close();
    EXPECT_FALSE(file.Write(1, Bytes{1, 2}));
}

TEST_F(RecordFileTest, MovedFileStaysOpen) {
    RecordFile a;
    ASSERT_TRUE(a.Open(folder / "a.dat", 2, RecordFile::OpenMode::CreateIfMissing));
    RecordFile b = std::move(a);
    EXPECT_TRUE(b.IsOpen());
    EXPECT_TRUE(b.Write(1, Bytes{4, 5}));
    EXPECT_EQ(b.Path(), folder / "a.dat");
}

}  // namespace
}  // namespace ovanta
