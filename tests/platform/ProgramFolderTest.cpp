/*
 * Checks where the program looks for its assets: the "assets" folder beside the executable, or the
 * folder that OVANTA_ASSETS names. The fixture saves the variable before each test and puts it
 * back afterwards, since the environment is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ProgramFolder.h"

namespace ovanta {
namespace {

class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // qgetenv gives an empty array both for an unset and for an empty variable, so the
        // difference is kept apart.
        m_wasSet = qEnvironmentVariableIsSet("OVANTA_ASSETS");
        m_saved = qgetenv("OVANTA_ASSETS");
    }
    void TearDown() override {
        if (m_wasSet) {
            qputenv("OVANTA_ASSETS", m_saved);
        } else {
            qunsetenv("OVANTA_ASSETS");
        }
    }

  private:
    bool m_wasSet = false;
    QByteArray m_saved;
};

TEST_F(ProgramFolderTest, IsTheAssetFolderBesideTheProgram) {
    qunsetenv("OVANTA_ASSETS");
    const std::filesystem::path expected =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "assets";
    EXPECT_EQ(ProgramFolder::Locate(), expected);
    EXPECT_EQ(ProgramFolder::StarterData(expected), expected / "data");
}

TEST_F(ProgramFolderTest, TheEnvironmentNamesAnotherFolder) {
    qputenv("OVANTA_ASSETS", "/opt/ovanta assets");
    EXPECT_EQ(ProgramFolder::Locate(), std::filesystem::path("/opt/ovanta assets"));
    // These bytes are not valid UTF-8. Going through QString would replace them, so the path must
    // take them over raw.
    qputenv("OVANTA_ASSETS", "/opt/ovanta d\xE9j\xE0");
    EXPECT_EQ(ProgramFolder::Locate().native(), "/opt/ovanta d\xE9j\xE0");
}

}  // namespace
}  // namespace ovanta
