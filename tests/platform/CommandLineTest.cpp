#include <gtest/gtest.h>

#include "platform/CommandLine.h"

namespace ovanta {
namespace {

struct CommandLineCase {
    QStringList arguments;
    std::filesystem::path dataFolder;
    bool fails;
};

TEST(CommandLine, ReadsTheDataFolderAndIgnoresTheRest) {
    const CommandLineCase cases[] = {
        {{"ovanta"}, "", false},
        {{"ovanta", "--data", "/tmp/ov"}, "/tmp/ov", false},
        {{"ovanta", "--data=/tmp/ov two"}, "/tmp/ov two", false},
        {{"ovanta", "/DR", "-x", "--data", "rel/dir", "/JR"}, "rel/dir", false},
        {{"ovanta", "--data", "first", "--data", "second"}, "second", false},
        {{"ovanta", "--DATA", "ignored"}, "", false},
        {{"ovanta", "--data"}, "", true},
        {{"ovanta", "--data="}, "", true},
        {{"ovanta", "--data", ""}, "", true},
    };
    for (const auto& c : cases) {
        const CommandLine commandLine = CommandLine::Parse(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(commandLine.Error().empty(), !c.fails);
        if (!c.fails) {
            EXPECT_EQ(commandLine.DataFolder(), c.dataFolder);
        }
    }
}

TEST(CommandLine, TheProgramNameIsNotAnOption) {
    EXPECT_EQ(CommandLine::Parse({"--data"}).Error(), "");
}

}  // namespace
}  // namespace ovanta
