/*
 * Checks on a real folder that shuffle files are found, saved, loaded and converted. The tests
 * fill a temporary folder, mostly through WriteBytes, then call the file functions and look at
 * what is left on disk. The length of a file matters more than its content here: it separates
 * current, old and damaged files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/ShuffleFiles.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;
using ovanta::testing::TempFolder;

void WriteBytes(const fs::path& file, std::size_t size, std::uint8_t fill) {
    std::ofstream out(file, std::ios::binary);
    const std::vector<char> bytes(size, static_cast<char>(fill));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(ShuffleFiles, SaveAndLoadFindTheFileInAnyCase) {
    TempFolder dir;
    // The file exists first in mixed case, so the path for number 7 must be this entry; a fresh
    // spelling would create a second file on a case-sensitive disk.
    WriteBytes(dir.Path() / "ush7.DAT", ShuffleRecord::kSize, 0);
    const fs::path file = ShuffleFilePath(dir.Path(), 7);
    EXPECT_EQ(file.filename(), "ush7.DAT");
    ShuffleRecord r{};
    r.ShuffleName.Assign("Mine");
    ASSERT_TRUE(SaveShuffleFile(file, r));
    const auto back = LoadShuffleFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    EXPECT_FALSE(fs::exists(dir.Path() / "ush7.DAT.tmp"));
}

TEST(ShuffleFiles, DamagedFilesLoadAsNothing) {
    TempFolder dir;
    WriteBytes(dir.Path() / "USH1.dat", 100, 0xff);
    EXPECT_FALSE(LoadShuffleFile(dir.Path() / "USH1.dat"));
    // USH2.dat was never created, and loading it gives the same empty result as a damaged file.
    EXPECT_FALSE(LoadShuffleFile(dir.Path() / "USH2.dat"));
}

TEST(ShuffleFiles, ConversionRewritesOnlyOldFilesAndReportsFailures) {
    TempFolder dir;
    WriteBytes(dir.Path() / "USH3.dat", ShuffleRecordOld::kSize, 0);
    WriteBytes(dir.Path() / "ush4.dat", ShuffleRecord::kSize, 7);
    // 999 bytes match neither record size, so USH5 stays as it is and is not reported as failed.
    // other.dat has the old size but no USH name.
    WriteBytes(dir.Path() / "USH5.dat", 999, 1);
    WriteBytes(dir.Path() / "other.dat", ShuffleRecordOld::kSize, 0);
    const ShuffleConversion first = ConvertOldShuffleFiles(dir.Path());
    EXPECT_EQ(first.Converted, 1);
    EXPECT_TRUE(first.Failed.empty());
    EXPECT_EQ(fs::file_size(dir.Path() / "USH3.dat"), ShuffleRecord::kSize);
    EXPECT_EQ(fs::file_size(dir.Path() / "USH5.dat"), 999u);
    EXPECT_EQ(fs::file_size(dir.Path() / "other.dat"), ShuffleRecordOld::kSize);
    EXPECT_EQ(ConvertOldShuffleFiles(dir.Path()).Converted, 0);  // a converted file is never converted again
}

}  // namespace
}  // namespace ovanta
