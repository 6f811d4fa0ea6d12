/*
 * Writes three bytes through the folder helper, reads them back, then tries a file in a missing
 * subfolder.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/TempFolder.h"

namespace ovanta {
namespace {

TEST(TempFolder, WrittenFileReadsBackAndAFailedWriteNamesTheFile) {
    const testing::TempFolder folder;
    folder.WriteFile("kept.bin", {1, 2, 3});
    EXPECT_EQ(folder.ReadFile("kept.bin"), (std::vector<std::uint8_t>{1, 2, 3}));
    try {
        // The helper creates only its own folder, so this file's parent does not exist.
        folder.WriteFile("no-such-folder/lost.bin", {1});
        ADD_FAILURE() << "a write into a missing folder went unnoticed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("lost.bin"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ovanta
