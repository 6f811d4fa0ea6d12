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

TEST(CommandLine, StartSwitchesCountOnlyAsWholeCapitalArguments) {
    struct Case {
        QStringList arguments;
        bool drills;
        bool journal;
    };
    const Case cases[] = {
        {{"ovanta"}, false, false},
        {{"ovanta", "/DR"}, true, false},
        {{"ovanta", "/JR"}, false, true},
        {{"ovanta", "/JR", "--data", "/tmp/x", "/DR"}, true, true},
        {{"ovanta", "/dr", "/Jr"}, false, false},
        {{"ovanta", "/DRILLS", "x/DR", "/home/DR", "/JR/"}, false, false},
        {{"/DR"}, false, false},                         // the program's own name
        {{"ovanta", "--data", "/DR"}, false, false},     // a data folder named /DR
        {{"ovanta", "--data=/JR", "/DR"}, true, false},  // that form holds its value
    };
    for (const Case& c : cases) {
        const CommandLine commandLine = CommandLine::Parse(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(commandLine.Error(), "");
        EXPECT_EQ(commandLine.DrillsOnly(), c.drills);
        EXPECT_EQ(commandLine.JournalOnly(), c.journal);
    }
}

TEST(CommandLine, TheProgramNameIsNotAnOption) {
    EXPECT_EQ(CommandLine::Parse({"--data"}).Error(), "");
}

}  // namespace
}  // namespace ovanta
