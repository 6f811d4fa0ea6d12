/*
 * Checks how DataFolder picks, creates and fills the folder for the user's files. Each test gets
 * its own temporary root holding a small set of starter files, opens a data folder below it, and
 * then compares the files on disk by content. The tests cover the choice of folder, the rule that
 * the user's files and deletions are respected, the messages on failure, and the removal of
 * half-written files at the next start.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <fstream>
#include <sstream>

#include "platform/DataFolder.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace ovanta {
namespace {

// Creates the missing folders above the file first, since a stream does not. The stream is a
// temporary, so the text is written out and the file closed by the end of the statement, before a
// test goes on to open the folder.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file exists.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DataFolderTest : public ::testing::Test {
  protected:
    // The starter set has two files at the top and one in a subfolder, so that seeding has to
    // create folders too. The data folder itself is not made here; a test that needs it beforehand
    // creates it by writing into it.
    void SetUp() override {
        m_root = m_temp.Path();
        m_starter = m_root / "assets" / "data";
        WriteText(m_starter / "back3b.rle", "casinos");
        WriteText(m_starter / "defush.dat", "shuffle");
        WriteText(m_starter / "help" / "index.htm", "<html></html>");
    }

    fs::path Data() const { return m_root / "user data"; }

    testing::TempFolder m_temp;
    fs::path m_root;
    fs::path m_starter;
};

TEST_F(DataFolderTest, CreatesTheNamedFolderAndSeedsIt) {
    DataFolder folder;
    ASSERT_TRUE(folder.Open(Data() / "nested", m_starter)) << folder.LastError();
    EXPECT_EQ(folder.Path(), Data() / "nested");
    // File joins a name to the folder without needing the file to exist: names.dat is not among
    // the starter files.
    EXPECT_EQ(folder.File("names.dat"), Data() / "nested" / "names.dat");
    EXPECT_EQ(ReadText(Data() / "nested" / "back3b.rle"), "casinos");
    EXPECT_EQ(ReadText(Data() / "nested" / "defush.dat"), "shuffle");
    EXPECT_EQ(ReadText(Data() / "nested" / "help" / "index.htm"), "<html></html>");
    EXPECT_FALSE(fs::exists(Data() / "nested" / "back3b.rle.new"));
}

TEST_F(DataFolderTest, ARelativeFolderIsTakenFromTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(m_root);
    DataFolder folder;
    const bool opened = folder.Open("relative", m_starter);
    // The current folder belongs to the whole process, and a failed ASSERT leaves the test at
    // once. It is therefore restored before the result is checked. The path must be absolute by
    // then, or it would no longer lead to the folder that was opened.
    fs::current_path(before);
    ASSERT_TRUE(opened) << folder.LastError();
    EXPECT_EQ(folder.Path(), m_root / "relative");
    EXPECT_TRUE(fs::exists(m_root / "relative" / "back3b.rle"));

    // "." names the current folder itself, as a relaunch into a folder named in Latin-1 gives it.
    const fs::path latin1 = m_root / std::string("d\xE9j\xE0");
    fs::create_directory(latin1);
    fs::current_path(latin1);
    DataFolder here;
    const bool hereOpened = here.Prepare(".");
    fs::current_path(before);
    ASSERT_TRUE(hereOpened) << here.LastError();
    EXPECT_EQ(here.Path().native(), latin1.native());
}

// Also under a data home whose name is not UTF-8: the very folder the system named.
TEST_F(DataFolderTest, WithoutAFolderUsesThePerUserApplicationFolder) {
    for (const std::string home : {"xdg", "xd\xE9g"}) {
        SCOPED_TRACE(home);
        // qgetenv gives an empty array both for an unset variable and for an empty one, so whether
        // it was set has to be remembered separately to restore it properly.
        const bool homeWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
        const QString savedName = QCoreApplication::applicationName();
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((m_root / home).string()));
        QCoreApplication::setApplicationName(QStringLiteral("Casino Ovanta"));

        DataFolder folder;
        // An empty path asks for the default folder, which comes from XDG_DATA_HOME and the
        // application name set above. Both are put back before the ASSERT, which could otherwise
        // leave them changed for later tests.
        const bool opened = folder.Open({}, m_starter);

        QCoreApplication::setApplicationName(savedName);
        if (homeWasSet) {
            qputenv("XDG_DATA_HOME", savedHome);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        ASSERT_TRUE(opened) << folder.LastError();
        EXPECT_EQ(folder.Path(), m_root / home / "Casino Ovanta");
        EXPECT_TRUE(fs::exists(m_root / home / "Casino Ovanta" / "defush.dat"));
    }
}

// Names are matched without regard to case: the user's BACK3B.RLE stands in for the starter's
// back3b.rle, so no second file appears beside it. The check for that file supposes a
// case-sensitive file system. Starter files the user does not have, such as the help page, still
// arrive.
TEST_F(DataFolderTest, NeverOverwritesTheUsersFiles) {
    WriteText(Data() / "defush.dat", "mine");
    WriteText(Data() / "BACK3B.RLE", "mine too");
    DataFolder folder;
    ASSERT_TRUE(folder.Open(Data(), m_starter)) << folder.LastError();
    EXPECT_EQ(ReadText(Data() / "defush.dat"), "mine");
    EXPECT_EQ(ReadText(Data() / "BACK3B.RLE"), "mine too");
    EXPECT_FALSE(fs::exists(Data() / "back3b.rle"));
    EXPECT_EQ(ReadText(Data() / "help" / "index.htm"), "<html></html>");
}

TEST_F(DataFolderTest, ADeletedStarterFileStaysDeletedButNewOnesArrive) {
    DataFolder folder;
    ASSERT_TRUE(folder.Open(Data(), m_starter)) << folder.LastError();
    fs::remove(Data() / "defush.dat");
    WriteText(Data() / "back3b.rle", "edited");
    WriteText(m_starter / "ou.dat", "over under");

    // Before this second Open both defush.dat and ou.dat are absent from the data folder, yet only
    // ou.dat may be copied. Absence alone cannot decide it; the folder has to remember what it was
    // seeded with.
    ASSERT_TRUE(folder.Open(Data(), m_starter)) << folder.LastError();
    EXPECT_FALSE(fs::exists(Data() / "defush.dat"));
    EXPECT_EQ(ReadText(Data() / "back3b.rle"), "edited");
    EXPECT_EQ(ReadText(Data() / "ou.dat"), "over under");
}

TEST_F(DataFolderTest, AMissingStarterFolderSeedsNothing) {
    DataFolder folder;
    ASSERT_TRUE(folder.Open(Data(), m_root / "no such folder")) << folder.LastError();
    // fs::is_empty throws for a path that does not exist, so this also shows that the folder was
    // created. Nothing at all may be in it, not even a list of seeded files.
    EXPECT_TRUE(fs::is_empty(Data()));
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeGivesAMessage) {
    // A plain file in the path blocks the creation of a folder below it whatever rights the tests
    // run with. Used as the data folder itself, the same file gives a different message, which
    // replaces the first one.
    WriteText(m_root / "plain file", "x");
    DataFolder folder;
    EXPECT_FALSE(folder.Open(m_root / "plain file" / "data", m_starter));
    EXPECT_NE(folder.LastError().find("cannot be created"), std::string::npos) << folder.LastError();
    EXPECT_NE(folder.LastError().find((m_root / "plain file" / "data").string()), std::string::npos);

    EXPECT_FALSE(folder.Open(m_root / "plain file", m_starter));
    EXPECT_NE(folder.LastError().find("is not a folder"), std::string::npos) << folder.LastError();
}

TEST_F(DataFolderTest, AStarterFileThatCannotBeCopiedGivesAMessage) {
    // A file where the starter data has a folder blocks the copy.
    WriteText(Data() / "help", "not a folder");
    DataFolder folder;
    EXPECT_FALSE(folder.Open(Data(), m_starter));
    EXPECT_NE(folder.LastError().find("help/index.htm"), std::string::npos) << folder.LastError();
    // The file that stands in the way keeps its content, and the two starter files that can be
    // copied are there although Open failed.
    EXPECT_EQ(ReadText(Data() / "help"), "not a folder");
    EXPECT_EQ(ReadText(Data() / "back3b.rle"), "casinos");
    EXPECT_EQ(ReadText(Data() / "defush.dat"), "shuffle");
}

TEST_F(DataFolderTest, AFolderInPlaceOfTheSeedListIsNamedWithItsCause) {
    // A folder under the list's name lets the copying succeed but not the writing of the list.
    // Open must then fail, with the cause in its message, while the copied files stay.
    fs::create_directories(Data() / DataFolder::kSeedListName);
    DataFolder folder;
    EXPECT_FALSE(folder.Open(Data(), m_starter));
    EXPECT_NE(folder.LastError().find(std::string(DataFolder::kSeedListName) +
                                      " cannot be written: it is a folder"),
              std::string::npos)
        << folder.LastError();
    EXPECT_EQ(ReadText(Data() / "back3b.rle"), "casinos");
}

// Leftovers go when they carry the name of one of the program's files plus .tmp or .pending, in
// either case of letters and whether or not the finished file exists. The ending alone is not
// enough: notes.tmp stays, and so does the finished USH12.dat beside its removed leftover.
TEST_F(DataFolderTest, WhatAKillLeftBehindIsClearedAtTheNextStart) {
    WriteText(Data() / "USH12.dat.tmp", "half a shuffle");
    WriteText(Data() / "ust3.DAT.tmp", "half a script");
    WriteText(Data() / "ovanta.ini.tmp", "[Online]");
    WriteText(Data() / "tourown.dat.tmp", "a first save that never took");
    WriteText(Data() / "bonuses.dat.tmp", "a first save that never took");
    WriteText(Data() / "USP1000.dat.pending", "torn");
    WriteText(Data() / "USH12.dat", "the shuffle");
    WriteText(Data() / "notes.tmp", "the user's own");
    // The user's own, whatever they look like: the program never makes these names.
    WriteText(Data() / "ovanta.ini.backup", "[Online]");
    WriteText(Data() / "ovanta.ini.Ab3xQ9", "[Web]");
    WriteText(Data() / "ovanta.ini.lock", "mine");
    DataFolder folder;
    ASSERT_TRUE(folder.Open(Data(), m_starter)) << folder.LastError();
    EXPECT_FALSE(fs::exists(Data() / "USH12.dat.tmp"));
    EXPECT_FALSE(fs::exists(Data() / "ust3.DAT.tmp"));
    EXPECT_FALSE(fs::exists(Data() / "ovanta.ini.tmp"));
    EXPECT_FALSE(fs::exists(Data() / "tourown.dat.tmp"));
    EXPECT_EQ(ReadText(Data() / "ovanta.ini.backup"), "[Online]");
    EXPECT_EQ(ReadText(Data() / "ovanta.ini.Ab3xQ9"), "[Web]");
    EXPECT_EQ(ReadText(Data() / "ovanta.ini.lock"), "mine");
    EXPECT_FALSE(fs::exists(Data() / "bonuses.dat.tmp"));
    EXPECT_FALSE(fs::exists(Data() / "USP1000.dat.pending"));
    EXPECT_EQ(ReadText(Data() / "USH12.dat"), "the shuffle");
    EXPECT_EQ(ReadText(Data() / "notes.tmp"), "the user's own");
}

}  // namespace
}  // namespace ovanta
