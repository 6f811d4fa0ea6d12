/*
 * Checks a file lookup that ignores letter case within one folder. An exact spelling wins, then
 * other spellings in byte order; without a match the finding call gives nullopt, while the
 * resolving call gives the path in the caller's spelling. Some tests keep two spellings of one
 * name side by side, so they need a file system that tells case apart.
 */
#include <gtest/gtest.h>

#include "base/FileLookup.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

class FileLookupTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
};

TEST_F(FileLookupTest, ExactSpellingWinsOverOtherCases) {
    folder.WriteFile("names.dat", {1});
    folder.WriteFile("NAMES.DAT", {2});
    EXPECT_EQ(FindFileNoCase(folder.Path(), "NAMES.DAT"), folder / "NAMES.DAT");
    EXPECT_EQ(FindFileNoCase(folder.Path(), "names.dat"), folder / "names.dat");
}

TEST_F(FileLookupTest, OtherCasesAreFoundInAFixedOrder) {
    folder.WriteFile("skdb.bin", {1});
    folder.WriteFile("SKDB.bin", {2});
    // Byte order, not directory order: "SKDB.bin" sorts before "skdb.bin".
    EXPECT_EQ(FindFileNoCase(folder.Path(), "Skdb.Bin"), folder / "SKDB.bin");
    folder.WriteFile("USP12.DAT", {3});
    EXPECT_EQ(FindFileNoCase(folder.Path(), "usp12.dat"), folder / "USP12.DAT");
}

TEST_F(FileLookupTest, MissingFilesFoldersAndEscapesAreNotFound) {
    // A folder with a matching name does not count as a file.
    std::filesystem::create_directory(folder / "Errs.dat");
    folder.WriteFile("ou.dat", {1});
    EXPECT_EQ(FindFileNoCase(folder.Path(), "errs.dat"), std::nullopt);
    EXPECT_EQ(FindFileNoCase(folder.Path(), "PMask.dat"), std::nullopt);
    EXPECT_EQ(FindFileNoCase(folder / "missing", "ou.dat"), std::nullopt);
    std::filesystem::create_directory(folder / "sub");
    // ou.dat exists one level up, so a lookup that followed ".." out of sub would find it.
    for (const char* name : {"", ".", "..", "../ou.dat", "sub/../ou.dat", "sub\\ou.dat"})
        EXPECT_EQ(FindFileNoCase(folder / "sub", name), std::nullopt) << name;
}

TEST_F(FileLookupTest, NewFilesKeepTheCallersSpelling) {
    EXPECT_EQ(ResolveFileNoCase(folder.Path(), "bonuses.dat"), folder / "bonuses.dat");
    folder.WriteFile("BONUSES.DAT", {1});
    EXPECT_EQ(ResolveFileNoCase(folder.Path(), "bonuses.dat"), folder / "BONUSES.DAT");
}

}  // namespace
}  // namespace ovanta
