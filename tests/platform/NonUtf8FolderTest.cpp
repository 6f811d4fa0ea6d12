#include <gtest/gtest.h>

#include "engine/LogRow.h"
#include "platform/JournalDatabase.h"
#include "platform/LogDatabase.h"
#include "platform/OnlineSettings.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

namespace fs = std::filesystem;

// A data folder named in Latin-1, as an older system may have made it: the log, the journal and
// the settings open in that very folder, and nothing lands in a folder of another name.
TEST(NonUtf8Folder, TheLogTheJournalAndTheSettingsUseTheFolderTheSystemNamed) {
    testing::TempFolder root;
    const fs::path folder = root.Path() / std::string("d\xE9j\xE0");
    ASSERT_TRUE(fs::create_directory(folder));
    {
        LogDatabase log;
        ASSERT_TRUE(log.Open(folder / "logo.mdb")) << log.LastError();
        LogRow row;
        row.loguser = 2;
        ASSERT_TRUE(log.AppendRow(row)) << log.LastError();
    }
    {
        LogDatabase log;
        ASSERT_TRUE(log.Open(folder / "logo.mdb")) << log.LastError();
        bool any = false;
        ASSERT_TRUE(log.HasRows(any));
        EXPECT_TRUE(any);
    }
    {
        JournalDatabase journal;
        ASSERT_TRUE(journal.Open(folder / "jrn.mdb", true)) << journal.LastError();
    }
    SaveOnlineSettings(folder, {QStringLiteral("https://example.test"), 7});
    EXPECT_EQ(LoadOnlineSettings(folder).TimeoutSeconds, 7);

    EXPECT_TRUE(fs::is_regular_file(folder / "logo.mdb"));
    EXPECT_TRUE(fs::is_regular_file(folder / "jrn.mdb"));
    EXPECT_TRUE(fs::is_regular_file(folder / "ovanta.ini"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root.Path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace ovanta
